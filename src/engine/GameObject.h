#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class RectTransform;

class Scene;
class Runtime;

// A node of a scene: a name, an active flag, ordered children, a transform and
// a list of components. Parents own their children; scenes own their roots.
// An object is active in the hierarchy when it and all its parents are active.
class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }

    GameObject* Parent() const { return m_Parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return m_Children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    Scene* GetScene() const;

    // Creates a child at the end of the children; it is born active and, once
    // this object is live, its components follow the usual lifecycle.
    GameObject& CreateChild(std::string name = "GameObject");
    // Moves this object under another parent (or to the scene root with null).
    void Reparent(GameObject* parent);

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return m_Tag == tag; }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    // True while the object belongs to a loaded scene and its components have
    // entered their lifecycle (false while a template is still being built).
    bool IsLive() const { return m_Live; }
    bool IsDestroying() const { return m_Destroying; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        AttachComponent(std::move(component));
        return result;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_Components)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && component->IsAlive()) return typed;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : m_Components)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && component->IsAlive()) result.push_back(typed);
        return result;
    }

    // Depth first in hierarchy order, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : m_Children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }

    // This object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* node = this; node; node = node->m_Parent)
            if (T* found = node->GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    // GetComponent<RectTransform>, kept at hand: the interface's layout and
    // drawing ask every element for it every frame.
    RectTransform* GetRectTransform() const;

private:
    friend class Runtime;
    friend class Scene;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto* found : GetComponents<T>()) out.push_back(found);
        for (const auto& child : m_Children) child->CollectInChildren(out, includeInactive);
    }

    void AttachComponent(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> DetachFromOwner();
    void AdoptChild(std::unique_ptr<GameObject> child);

    // Lifecycle walks, run by the runtime.
    void GoLive(Scene* scene);
    void PropagateActivation(bool nowActive);
    void BeginDestroy();
    void FinishDestroy();

    Transform m_Transform;
    GameObject* m_Parent = nullptr;
    Scene* m_Scene = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    // The first rectangle attached, until it is destroyed.
    RectTransform* m_RectTransform = nullptr;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_Live = false;
    bool m_Destroying = false;
};

} // namespace engine
