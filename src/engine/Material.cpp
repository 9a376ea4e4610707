/*
 * Looks properties up with find rather than operator[], so reading one that was never set gives
 * the fallback and adds no entry.
 */
#include "engine/Material.h"

namespace engine {

Color Material::GetColor(const std::string& property, Color fallback) const {
    auto found = m_Colors.find(property);
    return found == m_Colors.end() ? fallback : found->second;
}

float Material::GetFloat(const std::string& property, float fallback) const {
    auto found = m_Floats.find(property);
    return found == m_Floats.end() ? fallback : found->second;
}

} // namespace engine
