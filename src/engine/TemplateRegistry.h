#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Template.h"

namespace engine {

// Templates registered by name so content can refer to them.
class TemplateRegistry {
public:
    // Registers or replaces a template; returns the stored one.
    const Template& Register(std::string name, std::function<void(GameObject&)> build);
    const Template* Find(const std::string& name) const;
    bool Has(const std::string& name) const { return Find(name) != nullptr; }
    std::vector<std::string> Names() const;
    void Clear() { m_Templates.clear(); }

private:
    std::map<std::string, Template> m_Templates;
};

} // namespace engine
