#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Mesh.h"

namespace engine {

// Draws a shared mesh at its object's transform. The mesh is held here
// directly (there is no separate mesh-filter component): one renderer, one
// mesh. Switching the renderer off (SetEnabled(false)) hides it.
//
// Materials follow the usual two-level rule: the shared material may be used
// by many renderers, and a change to it shows on all of them; GetMaterial()
// gives this renderer its own copy on first call, from then on drawn in place
// of the shared one, so a change to it affects this object only.
class MeshRenderer : public Component {
public:
    const std::shared_ptr<const Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { m_Mesh = std::move(mesh); }

    // The material drawn: the shared one, or this renderer's own copy once made.
    const std::shared_ptr<Material>& SharedMaterial() const { return m_Material; }
    // Replaces the material drawn, dropping any own copy.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material, copied from the shared one (or a default
    // material when there is none) on the first call.
    Material& GetMaterial();
    bool HasOwnMaterial() const { return m_OwnMaterial; }

    bool castShadows = true;
    bool receiveShadows = true;

private:
    std::shared_ptr<const Mesh> m_Mesh;
    std::shared_ptr<Material> m_Material;
    bool m_OwnMaterial = false;
};

} // namespace engine
