#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/Object.h"

namespace engine {

// A non-owning reference to a scene object or component. Once the target is
// destroyed the reference reads as empty, so code can keep references to
// pieces that an undo removes and simply find them absent later.
// Equality and hashing follow the target's identity (its life token), so a
// Ref can be a map or set key and stays a stable key after its target dies.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            m_Token = target->Token();
            m_Target = target;
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : m_Token(other.TokenPtr()), m_Target(other.Raw()) {}

    T* Get() const { return (m_Token && m_Token->alive) ? m_Target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // True when this reference was ever set, even if the target is gone.
    bool WasSet() const { return m_Token != nullptr; }

    const std::shared_ptr<LifeToken>& TokenPtr() const { return m_Token; }
    T* Raw() const { return m_Target; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.m_Token == b.m_Token; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b && (b != nullptr || !a); }
    friend bool operator<(const Ref& a, const Ref& b) { return std::less<const void*>()(a.m_Token.get(), b.m_Token.get()); }

private:
    std::shared_ptr<LifeToken> m_Token;
    T* m_Target = nullptr;
};

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept { return std::hash<const void*>()(ref.TokenPtr().get()); }
};
