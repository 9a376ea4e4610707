/*
 * Switches a renderer between a shared material and its own copy.
 */
#include "engine/MeshRenderer.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    m_Material = std::move(material);
    m_OwnMaterial = false;
}

Material& MeshRenderer::GetMaterial() {
    // Later calls return the same copy until SetSharedMaterial clears the flag.
    if (!m_OwnMaterial) {
        auto own = m_Material ? std::make_shared<Material>(*m_Material) : std::make_shared<Material>("Default");
        own->SetName(own->Name() + " (Instance)");
        m_Material = std::move(own);
        m_OwnMaterial = true;
    }
    return *m_Material;
}

} // namespace engine
