#pragma once

#include <memory>
#include <string>

namespace engine {

// Shared between an object and every reference to it; outlives the object so
// references can tell that it is gone.
struct LifeToken {
    bool alive = true;
};

// Base of scene objects and components: a name and a liveness token. A
// destroyed object reads as absent through every Ref to it.
class Object {
public:
    explicit Object(std::string name = {}) : m_Name(std::move(name)) {}
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    bool IsAlive() const { return m_Token->alive; }
    const std::shared_ptr<LifeToken>& Token() const { return m_Token; }

private:
    friend class Runtime;
    void MarkDead() { m_Token->alive = false; }

    std::string m_Name;
    std::shared_ptr<LifeToken> m_Token = std::make_shared<LifeToken>();
};

} // namespace engine
