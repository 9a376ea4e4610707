#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/Object.h"

namespace quillmere {

// One multicast slot of the event bus. A handler is identified by its
// receiving object and method (or by a plain function), so a component can
// remove exactly the handler it added:
//
//     EventsManager::TilePlaced.Add(this, &TileManager::OnTilePlaced);
//     EventsManager::TilePlaced.Remove(this, &TileManager::OnTilePlaced);
//
// Handlers run in the order they were added; adding one twice runs it twice.
// A raise runs the list the slot held when the raise began: the list is an
// immutable value that Add and Remove replace, so changes made by a running
// handler show from the next raise on. A handler whose receiver is a scene
// object that has been destroyed is skipped, as a destroyed object reads as
// absent everywhere.
template <class... Args>
class Event {
public:
    template <class R>
    void Add(R* receiver, void (R::*method)(Args...)) {
        Append(Bind<R, decltype(method)>(receiver, method));
    }
    template <class R>
    void Add(R* receiver, void (R::*method)(Args...) const) {
        Append(Bind<R, decltype(method)>(receiver, method));
    }
    void Add(void (*function)(Args...)) { Append(BindFunction(function)); }

    // Removes the most recently added occurrence; nothing happens when the
    // handler is not in the slot.
    template <class R>
    void Remove(R* receiver, void (R::*method)(Args...)) {
        Erase(Bind<R, decltype(method)>(receiver, method).key);
    }
    template <class R>
    void Remove(R* receiver, void (R::*method)(Args...) const) {
        Erase(Bind<R, decltype(method)>(receiver, method).key);
    }
    void Remove(void (*function)(Args...)) { Erase(BindFunction(function).key); }

    bool IsEmpty() const { return !m_Handlers || m_Handlers->empty(); }
    explicit operator bool() const { return !IsEmpty(); }
    std::size_t Count() const { return m_Handlers ? m_Handlers->size() : 0; }

    void Raise(Args... args) const {
        std::shared_ptr<const List> running = m_Handlers;
        if (!running) return;
        for (const Handler& handler : *running) {
            if (handler.life && !handler.life->alive) continue;
            handler.call(handler.key, args...);
        }
    }

    // Empties the slot. The game never does this; tests do between cases.
    void Clear() { m_Handlers.reset(); }

private:
    static constexpr std::size_t kCallableSize = 2 * sizeof(void*);

    struct Key {
        const void* receiver = nullptr;
        std::type_index type = typeid(void);
        std::array<unsigned char, kCallableSize> callable{};

        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Handler {
        Key key;
        std::shared_ptr<engine::LifeToken> life;
        void (*call)(const Key&, Args...) = nullptr;
    };
    using List = std::vector<Handler>;

    template <class R, class M>
    static Handler Bind(R* receiver, M method) {
        static_assert(sizeof(M) <= kCallableSize);
        Handler handler;
        handler.key.receiver = receiver;
        handler.key.type = typeid(R);
        std::memcpy(handler.key.callable.data(), &method, sizeof(M));
        if constexpr (std::is_base_of_v<engine::Object, R>)
            if (receiver) handler.life = receiver->Token();
        handler.call = [](const Key& key, Args... args) {
            M bound;
            std::memcpy(&bound, key.callable.data(), sizeof(M));
            (static_cast<R*>(const_cast<void*>(key.receiver))->*bound)(args...);
        };
        return handler;
    }

    static Handler BindFunction(void (*function)(Args...)) {
        using F = void (*)(Args...);
        Handler handler;
        std::memcpy(handler.key.callable.data(), &function, sizeof(F));
        handler.call = [](const Key& key, Args... args) {
            F bound;
            std::memcpy(&bound, key.callable.data(), sizeof(F));
            bound(args...);
        };
        return handler;
    }

    void Append(Handler handler) {
        auto next = m_Handlers ? std::make_shared<List>(*m_Handlers) : std::make_shared<List>();
        next->push_back(std::move(handler));
        m_Handlers = std::move(next);
    }

    void Erase(const Key& key) {
        if (!m_Handlers) return;
        for (std::size_t i = m_Handlers->size(); i-- > 0;) {
            if (!((*m_Handlers)[i].key == key)) continue;
            auto next = std::make_shared<List>(*m_Handlers);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            if (next->empty()) next.reset();
            m_Handlers = std::move(next);
            return;
        }
    }

    std::shared_ptr<const List> m_Handlers;
};

} // namespace quillmere
