#pragma once

#include <string>
#include <typeinfo>

namespace quillmere {

// The plain name of a type, without namespaces or template arguments
// ("GameManager" for quillmere::GameManager): the name a service's own scene
// object gets when the single-instance rule has to create one.
std::string PlainTypeName(const std::type_info& type);

} // namespace quillmere
