#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name and its root objects, in order.
class Scene {
public:
    explicit Scene(std::string name) : m_Name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return m_Name; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return m_Roots; }

private:
    friend class GameObject;
    friend class Runtime;

    std::string m_Name;
    std::vector<std::unique_ptr<GameObject>> m_Roots;
};

} // namespace engine
