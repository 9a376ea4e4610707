#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

// A set of layers as a bit mask: bit i stands for layer i.
struct LayerMask {
    std::uint32_t value = 0;

    static constexpr LayerMask All() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask None() { return {0u}; }
    static constexpr LayerMask FromLayer(int layer) {
        return (layer >= 0 && layer < 32) ? LayerMask{1u << layer} : None();
    }

    // The mask of the named layers of the current runtime; names not seen
    // before are registered, so the mask matches objects put on them later.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static LayerMask GetMask(const Names&... names) {
        return GetMask(std::initializer_list<std::string_view>{std::string_view(names)...});
    }

    constexpr bool Contains(int layer) const { return (FromLayer(layer).value & value) != 0; }

    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.value | b.value}; }
    friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return {a.value & b.value}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

} // namespace engine
