#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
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

    bool IsEmpty() const { return !m_Handlers; }
    explicit operator bool() const { return !IsEmpty(); }
    std::size_t Count() const { return m_Handlers ? m_Handlers->handlers.size() - m_Handlers->removed : 0; }

    void Raise(Args... args) const {
        std::shared_ptr<const List> running = m_Handlers;
        if (!running) return;
        for (const Handler& handler : running->handlers) {
            if (handler.removed || (handler.life && !handler.life->alive)) continue;
            handler.call(handler.key, args...);
        }
    }

    // Empties the slot. The game never does this; tests do between cases.
    void Clear() {
        m_Handlers.reset();
        m_Places.clear();
    }

private:
    static constexpr std::size_t kCallableSize = 2 * sizeof(void*);

    struct Key {
        const void* receiver = nullptr;
        std::type_index type = typeid(void);
        std::array<unsigned char, kCallableSize> callable{};

        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            const std::string_view bytes(reinterpret_cast<const char*>(key.callable.data()), key.callable.size());
            std::size_t hash = std::hash<const void*>{}(key.receiver);
            for (std::size_t part : {key.type.hash_code(), std::hash<std::string_view>{}(bytes)})
                hash ^= part + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
            return hash;
        }
    };
    struct Handler {
        Key key;
        std::shared_ptr<engine::LifeToken> life;
        void (*call)(const Key&, Args...) = nullptr;
        bool removed = false;
    };
    // A removed handler leaves a gap until the gaps are half the list, so a
    // board's thousands of cells come and go in time that grows with their
    // number rather than its square.
    struct List {
        std::vector<Handler> handlers;
        std::size_t removed = 0;
    };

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

    // The list to change: the slot's own, or a copy while a raise runs it.
    List& Writable() {
        if (!m_Handlers)
            m_Handlers = std::make_shared<List>();
        else if (m_Handlers.use_count() > 1)
            m_Handlers = std::make_shared<List>(*m_Handlers);
        return *m_Handlers;
    }

    void Append(Handler handler) {
        List& list = Writable();
        m_Places[handler.key].push_back(list.handlers.size());
        list.handlers.push_back(std::move(handler));
    }

    void Erase(const Key& key) {
        auto found = m_Places.find(key);
        if (found == m_Places.end()) return;
        const std::size_t place = found->second.back();
        found->second.pop_back();
        if (found->second.empty()) m_Places.erase(found);
        List& list = Writable();
        list.handlers[place].removed = true;
        if (++list.removed == list.handlers.size()) {
            m_Handlers.reset();
        } else if (list.removed * 2 > list.handlers.size()) {
            Compact(list);
        }
    }

    void Compact(List& list) {
        std::erase_if(list.handlers, [](const Handler& handler) { return handler.removed; });
        list.removed = 0;
        m_Places.clear();
        for (std::size_t i = 0; i < list.handlers.size(); ++i) m_Places[list.handlers[i].key].push_back(i);
    }

    std::shared_ptr<List> m_Handlers;
    // Where each handler stands in the list, oldest first.
    std::unordered_map<Key, std::vector<std::size_t>, KeyHash> m_Places;
};

} // namespace quillmere
