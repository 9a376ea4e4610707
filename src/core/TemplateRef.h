#pragma once

#include <string>

namespace engine {
class TemplateRegistry;
struct Template;
} // namespace engine

namespace quillmere {

// A record's reference to a template, by the name it is registered under.
// Empty means "none authored".
struct TemplateRef {
    std::string name;

    bool IsEmpty() const { return name.empty(); }
    // The registered template, or null when the reference is empty or the name
    // is not registered.
    const engine::Template* Resolve(const engine::TemplateRegistry& registry) const;
    // Resolves against the current runtime's templates.
    const engine::Template* Resolve() const;

    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

} // namespace quillmere
