/*
 * Stores meshes by name; both Register overloads end in the shared_ptr one, so each mesh passes
 * the Problem check before it is stored.
 */
#include "engine/MeshRegistry.h"

#include "engine/Log.h"

namespace engine {

std::shared_ptr<const Mesh> MeshRegistry::Register(Mesh mesh) {
    return Register(std::make_shared<const Mesh>(std::move(mesh)));
}

std::shared_ptr<const Mesh> MeshRegistry::Register(std::shared_ptr<const Mesh> mesh) {
    if (!mesh) return nullptr;
    if (std::string problem = mesh->Problem(); !problem.empty()) {
        Log::Error("Mesh \"" + mesh->name + "\" was not registered: " + problem + ".");
        return nullptr;
    }
    // Holders of a replaced mesh keep it alive through their own pointers.
    m_Meshes[mesh->name] = mesh;
    return mesh;
}

std::shared_ptr<const Mesh> MeshRegistry::Find(const std::string& name) const {
    auto found = m_Meshes.find(name);
    return found == m_Meshes.end() ? nullptr : found->second;
}

} // namespace engine
