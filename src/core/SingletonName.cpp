/*
 * Turns a type's runtime name into a bare class name by demangling it, then trimming both ends.
 */
#include "core/SingletonName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace quillmere {

std::string PlainTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Arguments go before scopes, since they may hold "::" too: a::Box<b::Item> becomes a::Box,
    // then Box.
    if (auto bracket = name.find('<'); bracket != std::string::npos) name.erase(bracket);
    if (auto scope = name.rfind("::"); scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

} // namespace quillmere
