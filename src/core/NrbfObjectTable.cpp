/*
 * Stores each object unmarked under its id, keeping the first on a duplicate, and finds the lowest
 * id still unmarked.
 */
#include "core/NrbfObjectTable.h"

#include <utility>

namespace quillmere {

bool NrbfObjectTable::Add(std::int32_t id, NrbfObject object) {
    return m_Slots.emplace(id, Slot{std::move(object), false}).second;
}

std::optional<std::int32_t> NrbfObjectTable::FirstUnused() const {
    for (const auto& [id, slot] : m_Slots) {
        if (!slot.used) return id;
    }
    return std::nullopt;
}

} // namespace quillmere
