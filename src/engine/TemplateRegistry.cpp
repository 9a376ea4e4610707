/*
 * Stores builders in a map sorted by name, which is also the order Names returns.
 */
#include "engine/TemplateRegistry.h"

namespace engine {

const Template& TemplateRegistry::Register(std::string name, std::function<void(GameObject&)> build) {
    // The key is a copy of the name, so moving the name afterwards is fine. Registering it again
    // changes the entry in place, and references or pointers handed out earlier see the new
    // builder.
    Template& stored = m_Templates[name];
    stored.name = std::move(name);
    stored.build = std::move(build);
    return stored;
}

const Template* TemplateRegistry::Find(const std::string& name) const {
    auto found = m_Templates.find(name);
    return found == m_Templates.end() ? nullptr : &found->second;
}

std::vector<std::string> TemplateRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(m_Templates.size());
    for (const auto& [name, _] : m_Templates) names.push_back(name);
    return names;
}

} // namespace engine
