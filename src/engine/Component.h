#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

// Base of all behaviour. The runtime calls the lifecycle moments in this order:
//   Awake      once, when the component is created on a live, active object
//              (or when its object first becomes active);
//   OnEnable   whenever it becomes enabled and active in the hierarchy;
//   Start      once, on the first frame in which it is enabled, before its first Update;
//   Update     every frame while enabled and active;
//   LateUpdate every frame after all Updates, routines and delayed calls;
//   OnDisable  whenever it stops being enabled and active (also before destruction);
//   OnDestroy  once, when it or its object is destroyed (only if Awake ran).
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *m_GameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component: it runs at once up to its
    // first wait, then resumes once per frame after the updates. It ends with
    // its owner's destruction or when the owner's object is deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Runs the call once after a delay in game time, unless cancelled or the
    // component is destroyed first.
    void Invoke(std::function<void()> call, float delaySeconds);
    void CancelInvoke();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    // A trigger volume on this object (or a body entering one) touched another collider.
    virtual void OnTriggerEnter(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class Runtime;

    // Moves the enabled-and-active state, calling OnEnable/OnDisable on changes.
    void RefreshEnabledState();

    GameObject* m_GameObject = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnableCalled = false;
    bool m_Destroyed = false;
};

} // namespace engine
