#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Mesh.h"

namespace engine {

// The shared meshes by name, an engine service (Runtime::Get<MeshRegistry>()):
// the art code builds each piece of geometry once and every renderer that
// shows it holds the same mesh.
class MeshRegistry {
public:
    // Stores the mesh under its name, replacing one of the same name, and
    // returns it; an unsound mesh is refused with an error in the log and
    // null is returned, so a backend never reads past its arrays.
    std::shared_ptr<const Mesh> Register(Mesh mesh);
    std::shared_ptr<const Mesh> Register(std::shared_ptr<const Mesh> mesh);

    // Null when no mesh of that name is registered.
    std::shared_ptr<const Mesh> Find(const std::string& name) const;
    bool Has(const std::string& name) const { return m_Meshes.count(name) != 0; }
    void Remove(const std::string& name) { m_Meshes.erase(name); }
    void Clear() { m_Meshes.clear(); }
    std::size_t Count() const { return m_Meshes.size(); }

private:
    std::map<std::string, std::shared_ptr<const Mesh>> m_Meshes;
};

} // namespace engine
