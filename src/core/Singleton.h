#pragma once

#include <vector>

#include "core/SingletonName.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"

namespace quillmere {

// Base of the scene-wide services: one live instance per service type T,
// reachable through Instance(), optionally kept alive across scene loads.
//
// The single-instance rule runs when the component is created (Awake) and when
// it is enabled (OnEnable). A service that adds its own creation or enabling
// work overrides the moment and calls the base first:
//
//     void Awake() override { Singleton::Awake(); ...own work... }
//
// A service whose own step replaces the base step at one moment overrides it
// without calling the base, so it runs the rule only at the other moment.
template <class T>
class Singleton : public engine::Component {
public:
    // The live instance, or null when there is none.
    static T* Instance() { return s_Instance.Get(); }

    // Authored: the instance's scene object survives the loading of another scene.
    bool IsPersistent = false;

protected:
    void Awake() override { SetSingleInstance(); }
    void OnEnable() override { SetSingleInstance(); }
    void OnApplicationQuit() override { s_Instance = nullptr; }

    void SetSingleInstance() {
        T* self = static_cast<T*>(this);
        if (s_Instance.Get() == self) return;
        engine::Runtime& runtime = engine::Runtime::Current();
        if (s_Instance) {
            // The removal waits for the end of the frame; the caller's own
            // work after this step still runs.
            runtime.Destroy(GetGameObject());
            return;
        }
        std::vector<T*> found = LiveInstances(runtime);
        if (found.empty()) {
            runtime.CreateObject(PlainTypeName(typeid(T))).template AddComponent<T>();
        } else if (found.size() == 1) {
            s_Instance = found.front();
            if (IsPersistent) runtime.DontDestroyOnLoad(GetGameObject());
        } else {
            s_Instance = self;
        }
    }

private:
    // Components of type T in the loaded scenes that are alive, enabled and on
    // active objects (a component counts during its own Awake).
    static std::vector<T*> LiveInstances(engine::Runtime& runtime) {
        std::vector<T*> live;
        for (T* candidate : runtime.FindObjectsOfType<T>(true)) {
            const engine::GameObject& object = candidate->GetGameObject();
            if (candidate->Enabled() && object.ActiveInHierarchy() && !object.IsDestroying()) live.push_back(candidate);
        }
        return live;
    }

    static inline engine::Ref<T> s_Instance;
};

} // namespace quillmere
