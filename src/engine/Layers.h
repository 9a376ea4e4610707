#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

// The named layers of one runtime: up to 32 names, each bound to an index
// 0..31 for the whole run. "Default" is layer 0; every other name is given
// the next free index the first time it is asked for, so content can refer
// to a layer ("GridSlot") before any object on it exists.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;

    Layers();

    // The current runtime's layers.
    static Layers& Current();

    // The layer's index, registering the name when it is new; -1 for an empty
    // name or when all 32 layers are taken (logged).
    int NameToLayer(std::string_view name);
    // The layer's index without registering it; -1 when unknown.
    int Find(std::string_view name) const;
    // The name of a layer, empty for an unused or out-of-range index.
    std::string LayerToName(int layer) const;

private:
    std::array<std::string, kCount> m_Names;
};

} // namespace engine
