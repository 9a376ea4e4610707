/*
 * Keeps the table of layer names, in which an empty string marks a free slot. NameToLayer searches
 * for the name before it claims the lowest free slot, so asking twice gives the same index.
 */
#include "engine/Layers.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

Layers::Layers() {
    m_Names[kDefault] = "Default";
}

Layers& Layers::Current() {
    return Runtime::Current().Get<Layers>();
}

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    if (int found = Find(name); found >= 0) return found;
    for (int layer = 0; layer < kCount; ++layer) {
        if (!m_Names[layer].empty()) continue;
        m_Names[layer] = std::string(name);
        return layer;
    }
    Log::Error("No free layer for \"" + std::string(name) + "\"");
    return -1;
}

int Layers::Find(std::string_view name) const {
    // Without this check an empty name would match the first free slot.
    if (name.empty()) return -1;
    for (int layer = 0; layer < kCount; ++layer)
        if (m_Names[layer] == name) return layer;
    return -1;
}

std::string Layers::LayerToName(int layer) const {
    if (layer < 0 || layer >= kCount) return {};
    return m_Names[layer];
}

} // namespace engine
