#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A named builder of an object tree. Instancing runs the builder on a fresh
// root that is not live yet, so values set on components by the builder are
// in place before any component's Awake runs.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

} // namespace engine
