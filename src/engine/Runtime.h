#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RoutineScheduler.h"
#include "engine/RuntimeSystem.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/TemplateRegistry.h"
#include "engine/Time.h"

namespace engine {

// The engine instance: loaded scenes, the frame loop, the clock, the seeded
// generator, routines, templates and the engine's services. One runtime is
// current at a time (the game's, or a test's); the static helpers of the
// engine (Time, Singleton look-ups) read the current one.
//
// One frame, in order:
//   1. systems' BeginFrame (input),
//   2. systems' BeforeUpdate (trigger contacts),
//   3. Start of every component that has not started, then Update of every
//      enabled component, in creation order (over a snapshot of the frame's start),
//   4. due routines, then due delayed calls,
//   5. LateUpdate of every enabled component,
//   6. systems' AfterLateUpdate,
//   7. end of frame: deferred destroys, then a pending scene switch, then
//      systems' EndFrame.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // Runs one frame of the given unscaled length in seconds.
    void Step(float unscaledDeltaSeconds);
    // Runs frames until the predicate holds or the frame budget is spent; true when it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames, float frameSeconds = 1.0f / 60.0f);
    void StepFrames(int frames, float frameSeconds = 1.0f / 60.0f);
    bool InFrame() const { return m_InFrame; }

    // Outside a frame a destroy takes effect at once, except while the runtime
    // is calling into components (waking a scene, an Awake run by AddComponent,
    // an OnEnable run by SetActive): freeing an object whose lifecycle call is
    // still on the stack would pull it out from under its caller. Such calls
    // hold a LifecycleCall; the outermost one flushes the destroys it deferred.
    class LifecycleCall {
    public:
        explicit LifecycleCall(Runtime& runtime);
        ~LifecycleCall();
        LifecycleCall(const LifecycleCall&) = delete;
        LifecycleCall& operator=(const LifecycleCall&) = delete;

    private:
        Runtime& m_Runtime;
    };

    Clock& GetClock() { return m_Clock; }
    const Clock& GetClock() const { return m_Clock; }
    Random& GetRandom() { return m_Random; }
    RoutineScheduler& Routines() { return m_Routines; }
    TemplateRegistry& Templates() { return m_Templates; }

    // Objects.
    GameObject& CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
    GameObject& Instantiate(const Template& source, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& source, glm::vec3 position, glm::quat rotation,
                            Transform* parent = nullptr);
    // Instances the named template; null (and an error in the log) when it is not registered.
    GameObject* InstantiateNamed(const std::string& name, Transform* parent = nullptr);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    void DontDestroyOnLoad(GameObject& object);

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* component : m_Components) {
            if (!component || !component->IsAlive() || component->m_Destroyed) continue;
            auto* typed = dynamic_cast<T*>(component);
            if (!typed) continue;
            if (!includeInactive && !component->IsActiveAndEnabled()) continue;
            found.push_back(typed);
        }
        return found;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    GameObject* Find(const std::string& name) const;

    // Scenes.
    using SceneBuilder = std::function<void(Runtime&, Scene&)>;
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return m_SceneBuilders.count(name) != 0; }
    // Replaces all loaded scenes at once (at the end of the frame when called inside one).
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    Scene& ActiveScene();
    Scene& PersistentScene() { return *m_PersistentScene; }
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return m_Scenes; }
    // Called with the scene's name after each load.
    int AddSceneLoadedListener(std::function<void(const std::string&)> listener);
    void RemoveSceneLoadedListener(int id);

    // Tells every live component that the application is quitting.
    void Quit();
    bool QuitRequested() const { return m_QuitRequested; }

    // Engine services by type, created on first use. Services that are also
    // RuntimeSystems take part in the frame.
    template <class T>
    T& Get() {
        auto found = m_Services.find(std::type_index(typeid(T)));
        if (found != m_Services.end()) return *static_cast<T*>(found->second.get());
        auto service = std::make_shared<T>();
        T& result = *service;
        m_Services.emplace(std::type_index(typeid(T)), service);
        if constexpr (std::is_base_of_v<RuntimeSystem, T>) m_Systems.push_back(&result);
        return result;
    }
    template <class T>
    void Provide(std::shared_ptr<T> service) {
        auto key = std::type_index(typeid(T));
        if (auto old = m_Services.find(key); old != m_Services.end()) {
            if constexpr (std::is_base_of_v<RuntimeSystem, T>)
                std::erase(m_Systems, static_cast<RuntimeSystem*>(static_cast<T*>(old->second.get())));
        }
        m_Services[key] = service;
        if constexpr (std::is_base_of_v<RuntimeSystem, T>) m_Systems.push_back(service.get());
    }
    template <class T>
    bool Has() const {
        return m_Services.count(std::type_index(typeid(T))) != 0;
    }

    std::size_t ComponentCount() const;

private:
    friend class GameObject;
    friend class Component;

    void RegisterComponent(Component& component);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroys();
    void FlushGraveyard();
    // Destroys take effect at once: outside a frame and outside any lifecycle call.
    bool DestroysAtOnce() const { return !m_InFrame && m_LifecycleDepth == 0; }
    void PerformSceneSwitch();
    void AdvanceSceneLoad();
    void DestroyTree(GameObject& object);
    std::unique_ptr<GameObject> MakeRoot(std::string name);
    void AddRoot(std::unique_ptr<GameObject> root);

    Clock m_Clock;
    Random m_Random;
    RoutineScheduler m_Routines;
    TemplateRegistry m_Templates;

    std::vector<std::unique_ptr<Scene>> m_Scenes;
    std::unique_ptr<Scene> m_PersistentScene;
    std::map<std::string, SceneBuilder> m_SceneBuilders;
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        int framesPrepared = 0;
    };
    std::unique_ptr<PendingLoad> m_PendingLoad;
    std::map<int, std::function<void(const std::string&)>> m_SceneLoadedListeners;
    int m_NextListener = 1;

    std::vector<Component*> m_Components;
    std::vector<Ref<GameObject>> m_PendingObjectDestroys;
    std::vector<Ref<Component>> m_PendingComponentDestroys;
    std::vector<std::unique_ptr<GameObject>> m_GraveyardObjects;
    std::vector<std::unique_ptr<Component>> m_GraveyardComponents;

    std::map<std::type_index, std::shared_ptr<void>> m_Services;
    std::vector<RuntimeSystem*> m_Systems;

    Runtime* m_Previous = nullptr;
    bool m_InFrame = false;
    int m_LifecycleDepth = 0;
    bool m_QuitRequested = false;
    bool m_NeedsCompaction = false;
    bool m_BuildingScene = false;
};

} // namespace engine
