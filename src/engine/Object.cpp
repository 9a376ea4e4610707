/*
 * Marks the shared token dead on destruction, for references that outlive the object.
 */
#include "engine/Object.h"

namespace engine {

Object::~Object() { m_Token->alive = false; }

} // namespace engine
