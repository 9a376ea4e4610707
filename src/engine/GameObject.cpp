/*
 * Keeps the object tree and carries activity changes to components. Each object is owned by a
 * unique_ptr in its parent's m_Children or its scene's m_Roots, so moving one means taking that
 * pointer out and putting it in elsewhere. Components attached before the object is live wait for
 * GoLive; later ones are registered at once and woken if the object is active. Afterwards
 * SetActive and Reparent call PropagateActivation when the effective state changes.
 */
#include "engine/GameObject.h"

#include "engine/RectTransform.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)), m_Transform(*this) {}

GameObject::~GameObject() = default;

int GameObject::SiblingIndex() const {
    // An object with neither parent nor scene searches its own children, where it cannot be found,
    // and so gets 0.
    const auto& siblings = m_Parent ? m_Parent->m_Children : (m_Scene ? m_Scene->m_Roots : m_Children);
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* siblings = m_Parent ? &m_Parent->m_Children : (m_Scene ? &m_Scene->m_Roots : nullptr);
    if (!siblings) return;
    auto current = std::find_if(siblings->begin(), siblings->end(), [this](const auto& p) { return p.get() == this; });
    if (current == siblings->end()) return;
    // Ownership is taken out first, because erasing a filled slot would delete this object.
    std::unique_ptr<GameObject> self = std::move(*current);
    siblings->erase(current);
    // The limit is the size after removal: in A, B, C, moving A to 5 clamps to 2 and gives B, C,
    // A.
    std::size_t target = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), 0, siblings->size());
    siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(target), std::move(self));
}

Scene* GameObject::GetScene() const {
    // Adopted and newly created children hold no scene pointer of their own, so the root has to be
    // asked.
    const GameObject* root = this;
    while (root->m_Parent) root = root->m_Parent;
    return root->m_Scene;
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name));
    GameObject& result = *child;
    child->m_Parent = this;
    m_Children.push_back(std::move(child));
    if (m_Live) result.GoLive(nullptr);
    return result;
}

// Hands ownership to the caller, who must store it or the object is destroyed; null when no owner
// holds it.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto* siblings = m_Parent ? &m_Parent->m_Children : (m_Scene ? &m_Scene->m_Roots : nullptr);
    if (!siblings) return nullptr;
    auto found = std::find_if(siblings->begin(), siblings->end(), [this](const auto& p) { return p.get() == this; });
    if (found == siblings->end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*found);
    siblings->erase(found);
    m_Parent = nullptr;
    m_Scene = nullptr;
    return self;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    child->m_Parent = this;
    child->m_Scene = nullptr;
    m_Children.push_back(std::move(child));
}

void GameObject::Reparent(GameObject* parent) {
    if (parent == m_Parent) return;
    for (GameObject* node = parent; node; node = node->m_Parent)
        if (node == this) return; // never under its own descendant
    // Both are read before detaching, which clears the parent and scene they depend on.
    bool wasActive = ActiveInHierarchy();
    Scene* scene = GetScene();
    std::unique_ptr<GameObject> self = DetachFromOwner();
    if (!self) return;
    if (parent) {
        parent->AdoptChild(std::move(self));
    } else {
        Scene* target = scene ? scene : &Runtime::Current().ActiveScene();
        m_Scene = target;
        target->m_Roots.push_back(std::move(self));
    }
    // The object's own flag is untouched by the move, so components hear of it only if the new
    // ancestors change the effective state.
    if (m_Live && wasActive != ActiveInHierarchy()) PropagateActivation(!wasActive);
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* node = this; node; node = node->m_Parent)
        if (!node->m_ActiveSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    // Under an inactive ancestor the flag is stored but nothing else happens, as the effective
    // state stays off.
    bool parentActive = !m_Parent || m_Parent->ActiveInHierarchy();
    m_ActiveSelf = active;
    if (!m_Live || !parentActive || m_Destroying) return;
    Runtime::LifecycleCall call(Runtime::Current());
    PropagateActivation(active);
}

RectTransform* GameObject::GetRectTransform() const {
    if (m_RectTransform && m_RectTransform->IsAlive()) return m_RectTransform;
    return GetComponent<RectTransform>();
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.m_GameObject = this;
    if (!m_RectTransform) m_RectTransform = dynamic_cast<RectTransform*>(&added);
    m_Components.push_back(std::move(component));
    if (!m_Live) return;
    Runtime::LifecycleCall call(Runtime::Current());
    Runtime::Current().RegisterComponent(added);
    if (ActiveInHierarchy()) {
        // Set before the call, so that a deactivation and reactivation from inside Awake cannot
        // wake the component twice.
        added.m_Awoken = true;
        added.Awake();
        added.RefreshEnabledState();
    }
}

void GameObject::GoLive(Scene* scene) {
    if (scene) m_Scene = scene;
    // Set before any Awake runs, so components added from there take the live path in
    // AttachComponent.
    m_Live = true;
    Runtime& runtime = Runtime::Current();
    Runtime::LifecycleCall call(runtime);
    for (std::size_t i = 0; i < m_Components.size(); ++i) runtime.RegisterComponent(*m_Components[i]);
    if (ActiveInHierarchy()) {
        // Indexed because Awake may add components and reallocate the vector; the additions have
        // already been woken and are skipped here.
        for (std::size_t i = 0; i < m_Components.size(); ++i) {
            Component& component = *m_Components[i];
            if (!component.IsAlive() || component.m_Awoken) continue;
            component.m_Awoken = true;
            component.Awake();
            component.RefreshEnabledState();
        }
    }
    for (std::size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->GoLive(nullptr);
}

void GameObject::PropagateActivation(bool nowActive) {
    Runtime& runtime = Runtime::Current();
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component& component = *m_Components[i];
        if (!component.IsAlive() || component.m_Destroyed) continue;
        // A component whose object was inactive at GoLive gets its Awake here, on first
        // activation.
        if (nowActive && !component.m_Awoken) {
            component.m_Awoken = true;
            component.Awake();
        }
        if (!nowActive) runtime.Routines().StopAll(component);
        component.RefreshEnabledState();
    }
    // A child switched off itself stays inactive either way, so its whole subtree is left out.
    for (std::size_t i = 0; i < m_Children.size(); ++i)
        if (m_Children[i]->m_ActiveSelf) m_Children[i]->PropagateActivation(nowActive);
}

} // namespace engine
