/*
 * Looks a template up by name, answering null for an empty name without asking the registry; the
 * shorter overload supplies the current runtime's registry.
 */
#include "core/TemplateRef.h"

#include "engine/Runtime.h"
#include "engine/TemplateRegistry.h"

namespace quillmere {

const engine::Template* TemplateRef::Resolve(const engine::TemplateRegistry& registry) const {
    return IsEmpty() ? nullptr : registry.Find(name);
}

const engine::Template* TemplateRef::Resolve() const {
    return Resolve(engine::Runtime::Current().Templates());
}

} // namespace quillmere
