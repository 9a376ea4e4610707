/*
 * Drives the game frame by frame and owns the lifetime of objects and components. Objects hang
 * from scene roots, while m_Components is a flat list of raw pointers that the Start, Update and
 * LateUpdate passes walk. Destruction goes in stages: a request is queued, FlushDestroys runs the
 * callbacks and marks things dead, the graveyard keeps the memory, and FlushGraveyard frees it.
 * Raw pointers to dead components must leave m_Components before that last stage. m_InFrame and
 * m_LifecycleDepth decide whether these stages run at once or wait.
 */
#include "engine/Runtime.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"

namespace engine {

namespace {
Runtime* g_Current = nullptr;
}

// The persistent scene is kept apart from m_Scenes, so the loops that tear down loaded scenes do
// not reach it.
Runtime::Runtime() : m_PersistentScene(std::make_unique<Scene>("DontDestroyOnLoad")) {
    m_Previous = g_Current;
    g_Current = this;
    // ActiveScene takes the front of m_Scenes without a check, so there has to be a scene before
    // the first load.
    m_Scenes.push_back(std::make_unique<Scene>("Untitled"));
}

Runtime::~Runtime() {
    Runtime* outer = g_Current;
    // Callbacks run during teardown may ask for the current runtime, so it must be this one even
    // if another was current.
    g_Current = this;
    // Each loop ends because DestroyTree detaches the root from its scene. Reading back() afresh
    // also catches roots that an OnDestroy adds.
    for (auto& scene : m_Scenes)
        while (!scene->m_Roots.empty()) DestroyTree(*scene->m_Roots.back());
    while (!m_PersistentScene->m_Roots.empty()) DestroyTree(*m_PersistentScene->m_Roots.back());
    m_Routines.Clear();
    // The raw pointers go before the graveyard frees what they point to. In the same way m_Systems
    // is cleared before m_Services, which owns the systems.
    m_Components.clear();
    FlushGraveyard();
    m_Systems.clear();
    m_Services.clear();
    // If this runtime was current, the one it displaced comes back; otherwise whichever was
    // current stays so.
    g_Current = (outer == this) ? m_Previous : outer;
}

Runtime& Runtime::Current() {
    // There is no null check: where a runtime may not exist, ask HasCurrent first.
    return *g_Current;
}
bool Runtime::HasCurrent() {
    return g_Current != nullptr;
}

void Runtime::Step(float unscaledDeltaSeconds) {
    Runtime* outer = g_Current;
    g_Current = this;
    m_InFrame = true;
    m_Clock.unscaledDeltaTime = unscaledDeltaSeconds;
    // Only deltaTime and time follow timeScale. With a scale of 0.5, a step of 0.02 gives a
    // deltaTime of 0.01 while unscaledTime still grows by 0.02.
    m_Clock.deltaTime = unscaledDeltaSeconds * m_Clock.timeScale;
    m_Clock.time += m_Clock.deltaTime;
    m_Clock.unscaledTime += unscaledDeltaSeconds;
    ++m_Clock.frameCount;

    // Indexed loops that read the size each time, because a callback may create a service through
    // Get and so append to m_Systems. Iterators could dangle then.
    for (std::size_t i = 0; i < m_Systems.size(); ++i) m_Systems[i]->BeginFrame(*this);
    for (std::size_t i = 0; i < m_Systems.size(); ++i) m_Systems[i]->BeforeUpdate(*this);
    RunStarts();
    RunUpdates();
    m_Routines.Step(m_Clock);
    RunLateUpdates();
    for (std::size_t i = 0; i < m_Systems.size(); ++i) m_Systems[i]->AfterLateUpdate(*this);

    FlushDestroys();
    AdvanceSceneLoad();
    for (std::size_t i = 0; i < m_Systems.size(); ++i) m_Systems[i]->EndFrame(*this);
    // The scene switch and the EndFrame calls may have queued more destroys; they are carried out
    // before this frame's memory is freed.
    FlushDestroys();
    if (m_NeedsCompaction) {
        std::erase_if(m_Components, [](Component* c) { return !c->IsAlive(); });
        m_NeedsCompaction = false;
    }
    FlushGraveyard();
    m_InFrame = false;
    // Puts back the runtime that was current before, so one runtime can be stepped while another
    // is in use.
    g_Current = outer;
}

bool Runtime::StepUntil(const std::function<bool()>& done, int maxFrames, float frameSeconds) {
    // The predicate is tested before each frame and once after the last. With maxFrames 3 it is
    // asked at most four times, and no frame runs if it already holds.
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step(frameSeconds);
    }
    return done();
}

void Runtime::StepFrames(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) Step(frameSeconds);
}

void Runtime::RunStarts() {
    // The count is fixed up front, so a component created by a Start waits for the next frame.
    // Access is by index because RegisterComponent may reallocate the vector.
    std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = m_Components[i];
        if (!component->IsAlive() || component->m_Started || !component->IsActiveAndEnabled()) continue;
        // Set before the call, so Start runs once per component. One that is inactive now is
        // skipped and gets its Start in the first frame that finds it active.
        component->m_Started = true;
        component->Start();
    }
}

void Runtime::RunUpdates() {
    std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = m_Components[i];
        // A component registered after RunStarts took its count has m_Started false, so it gets no
        // Update before its Start.
        if (component->IsAlive() && component->m_Started && component->IsActiveAndEnabled()) component->Update();
    }
}

void Runtime::RunLateUpdates() {
    std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = m_Components[i];
        if (component->IsAlive() && component->m_Started && component->IsActiveAndEnabled()) component->LateUpdate();
    }
}

void Runtime::RegisterComponent(Component& component) {
    m_Components.push_back(&component);
}

std::size_t Runtime::ComponentCount() const {
    // Dead components stay in the list until the next compaction, so the vector's size could be
    // too high.
    return static_cast<std::size_t>(
        std::count_if(m_Components.begin(), m_Components.end(), [](Component* c) { return c->IsAlive(); }));
}

std::unique_ptr<GameObject> Runtime::MakeRoot(std::string name) {
    return std::make_unique<GameObject>(std::move(name));
}

GameObject& Runtime::CreateObject(std::string name, Transform* parent) {
    if (parent) return parent->GameObjectRef().CreateChild(std::move(name));
    auto root = MakeRoot(std::move(name));
    // Taken before the move: the unique_ptr changes hands but the object stays at its address.
    GameObject& result = *root;
    AddRoot(std::move(root));
    return result;
}

void Runtime::AddRoot(std::unique_ptr<GameObject> root) {
    GameObject& object = *root;
    Scene& scene = ActiveScene();
    root->m_Scene = &scene;
    scene.m_Roots.push_back(std::move(root));
    // While a scene is being built its objects wait until all of it exists.
    if (!m_BuildingScene) object.GoLive(&scene);
}

GameObject& Runtime::Instantiate(const Template& source, Transform* parent) {
    auto root = MakeRoot(source.name);
    GameObject& result = *root;
    // The template fills the object while it is still detached and not live, so all its components
    // exist before any is woken.
    if (source.build) source.build(result);
    if (parent) {
        GameObject& owner = parent->GameObjectRef();
        owner.AdoptChild(std::move(root));
        // Under an owner that is not live, the new tree stays dormant too.
        if (owner.IsLive()) result.GoLive(nullptr);
    } else {
        AddRoot(std::move(root));
    }
    return result;
}

GameObject& Runtime::Instantiate(const Template& source, glm::vec3 position, glm::quat rotation, Transform* parent) {
    auto root = MakeRoot(source.name);
    GameObject& result = *root;
    if (source.build) source.build(result);
    // Place the tree before it goes live, so Awake sees its final position.
    if (parent) {
        GameObject& owner = parent->GameObjectRef();
        owner.AdoptChild(std::move(root));
        result.GetTransform().SetPosition(position);
        result.GetTransform().SetRotation(rotation);
        if (owner.IsLive()) result.GoLive(nullptr);
    } else {
        result.GetTransform().SetLocalPosition(position);
        result.GetTransform().SetLocalRotation(rotation);
        AddRoot(std::move(root));
    }
    return result;
}

GameObject* Runtime::InstantiateNamed(const std::string& name, Transform* parent) {
    const Template* found = m_Templates.Find(name);
    if (!found) {
        Log::Error("Unknown template \"" + name + "\"");
        return nullptr;
    }
    return &Instantiate(*found, parent);
}

void Runtime::Destroy(GameObject& object) {
    if (object.m_Destroying || !object.IsAlive()) return;
    // Marks the object as queued, so a second Destroy in the same frame returns early.
    object.m_Destroying = true;
    m_PendingObjectDestroys.push_back(Ref<GameObject>(&object));
    if (DestroysAtOnce()) FlushDestroys();
}

void Runtime::Destroy(Component& component) {
    if (component.m_Destroyed || !component.IsAlive()) return;
    // A queued component gets no mark, so it can be in the list twice. The later entry is dropped
    // by its Ref or by the check in DestroyImmediate.
    m_PendingComponentDestroys.push_back(Ref<Component>(&component));
    if (DestroysAtOnce()) FlushDestroys();
}

void Runtime::FlushDestroys() {
    while (!m_PendingObjectDestroys.empty() || !m_PendingComponentDestroys.empty()) {
        // The batch is moved out first because callbacks may queue more while it is walked. The
        // outer loop repeats until both queues stay empty.
        auto objects = std::move(m_PendingObjectDestroys);
        m_PendingObjectDestroys.clear();
        for (auto& ref : objects)
            if (GameObject* object = ref.Get()) DestroyTree(*object);
        auto components = std::move(m_PendingComponentDestroys);
        m_PendingComponentDestroys.clear();
        for (auto& ref : components)
            if (Component* component = ref.Get()) DestroyImmediate(*component);
    }
}

void Runtime::DestroyImmediate(GameObject& object) {
    if (!object.IsAlive()) return;
    DestroyTree(object);
}

void Runtime::DestroyImmediate(Component& component) {
    if (!component.IsAlive() || component.m_Destroyed) return;
    GameObject* owner = component.m_GameObject;
    if (component.m_EnableCalled) {
        // Cleared before the callback, so a nested destroy or disable does not lead to a second
        // OnDisable from here.
        component.m_EnableCalled = false;
        component.OnDisable();
    }
    m_Routines.StopAll(component);
    m_Routines.CancelInvokes(component);
    component.m_Destroyed = true;
    // A component that never had its Awake gets no OnDestroy either.
    if (component.m_Awoken) component.OnDestroy();
    component.MarkDead();
    m_NeedsCompaction = true;
    if (owner->m_RectTransform == &component) owner->m_RectTransform = nullptr;
    auto& list = owner->m_Components;
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (found != list.end()) {
        // Ownership moves to the graveyard instead of ending here, since one of the component's
        // own methods may still be on the stack.
        m_GraveyardComponents.push_back(std::move(*found));
        list.erase(found);
    }
    if (DestroysAtOnce()) FlushGraveyard();
}

void Runtime::DestroyTree(GameObject& root) {
    // Lists the tree with parents before children. Children are pushed in reverse so they pop in
    // order: A with children B and D, and C under B, gives A, B, C, D.
    std::vector<GameObject*> nodes;
    std::vector<GameObject*> pending{&root};
    while (!pending.empty()) {
        GameObject* node = pending.back();
        pending.pop_back();
        node->m_Destroying = true;
        nodes.push_back(node);
        for (auto it = node->m_Children.rbegin(); it != node->m_Children.rend(); ++it) pending.push_back(it->get());
    }
    // Held as Refs because a callback may destroy other components of the tree before their turn.
    std::vector<Ref<Component>> components;
    for (GameObject* node : nodes)
        for (auto& component : node->m_Components) components.emplace_back(component.get());
    // Every OnDisable in the tree runs before the first OnDestroy.
    for (auto& ref : components)
        if (Component* component = ref.Get(); component && component->m_EnableCalled) {
            component->m_EnableCalled = false;
            component->OnDisable();
        }
    for (auto& ref : components)
        if (Component* component = ref.Get(); component && !component->m_Destroyed) {
            m_Routines.StopAll(*component);
            m_Routines.CancelInvokes(*component);
            component->m_Destroyed = true;
            if (component->m_Awoken) component->OnDestroy();
        }
    // Nodes are marked dead only after all callbacks, so an OnDestroy can still reach its
    // neighbours in the tree.
    for (GameObject* node : nodes) {
        for (auto& component : node->m_Components) component->MarkDead();
        node->MarkDead();
    }
    m_NeedsCompaction = true;
    if (std::unique_ptr<GameObject> owned = root.DetachFromOwner()) m_GraveyardObjects.push_back(std::move(owned));
    if (DestroysAtOnce()) {
        // The test reads each component's memory, so it has to run before the graveyard frees it.
        std::erase_if(m_Components, [](Component* c) { return !c->IsAlive(); });
        m_NeedsCompaction = false;
        FlushGraveyard();
    }
}

Runtime::LifecycleCall::LifecycleCall(Runtime& runtime) : m_Runtime(runtime) {
    ++m_Runtime.m_LifecycleDepth;
}

Runtime::LifecycleCall::~LifecycleCall() {
    // The depth drops first, so the flush below already counts as outside any lifecycle call.
    // Inside a frame nothing is done here, as Step flushes at its end.
    if (--m_Runtime.m_LifecycleDepth > 0 || m_Runtime.m_InFrame) return;
    m_Runtime.FlushDestroys();
    m_Runtime.FlushGraveyard();
}

void Runtime::FlushGraveyard() {
    if (m_NeedsCompaction) {
        std::erase_if(m_Components, [](Component* c) { return !c->IsAlive(); });
        m_NeedsCompaction = false;
    }
    // Freeing may run destructors that queue nothing new; loop to be safe.
    while (!m_GraveyardObjects.empty() || !m_GraveyardComponents.empty()) {
        // The locals are freed at the end of each round, after the members were emptied, so
        // anything a destructor adds lands in the members for the next round.
        auto objects = std::move(m_GraveyardObjects);
        auto components = std::move(m_GraveyardComponents);
        m_GraveyardObjects.clear();
        m_GraveyardComponents.clear();
    }
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    if (object.Parent()) {
        // Only this object and what hangs below it are kept; its former parent stays with its own
        // scene.
        object.GetTransform().SetParent(nullptr, true);
    }
    if (root->m_Scene == m_PersistentScene.get()) return;
    std::unique_ptr<GameObject> owned = root->DetachFromOwner();
    if (!owned) return;
    root->m_Scene = m_PersistentScene.get();
    m_PersistentScene->m_Roots.push_back(std::move(owned));
}

GameObject* Runtime::Find(const std::string& name) const {
    std::vector<const GameObject*> pending;
    auto visit = [&](const Scene& scene) {
        for (auto it = scene.Roots().rbegin(); it != scene.Roots().rend(); ++it) pending.push_back(it->get());
        while (!pending.empty()) {
            const GameObject* node = pending.back();
            pending.pop_back();
            // Skipping an inactive node also skips everything below it, so an active child of an
            // inactive parent is not found.
            if (!node->ActiveSelf() || !node->IsAlive()) continue;
            if (node->Name() == name) return const_cast<GameObject*>(node);
            for (auto it = node->Children().rbegin(); it != node->Children().rend(); ++it) pending.push_back(it->get());
        }
        return static_cast<GameObject*>(nullptr);
    };
    // Loaded scenes are searched before the persistent one, so their object wins when a name
    // occurs in both.
    for (const auto& scene : m_Scenes)
        if (GameObject* found = visit(*scene)) return found;
    return visit(*m_PersistentScene);
}

void Runtime::RegisterScene(std::string name, SceneBuilder builder) {
    m_SceneBuilders[std::move(name)] = std::move(builder);
}

Scene& Runtime::ActiveScene() {
    return *m_Scenes.front();
}

void Runtime::LoadScene(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    // The high frame count makes the load ready at once. Inside a frame, AdvanceSceneLoad caps the
    // progress at 0.9 and can switch at the end of that same frame.
    m_PendingLoad = std::make_unique<PendingLoad>(PendingLoad{name, operation, 1000});
    operation->progress = 0.9f;
    if (!m_InFrame) PerformSceneSwitch();
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    m_PendingLoad = std::make_unique<PendingLoad>(PendingLoad{name, operation, 0});
    return operation;
}

void Runtime::AdvanceSceneLoad() {
    if (!m_PendingLoad) return;
    PendingLoad& load = *m_PendingLoad;
    // Preparing takes a few frames, so callers see the progress rise.
    ++load.framesPrepared;
    // An async load starting from 0 shows 0.3, 0.6 and 0.9, so it can switch in the third frame.
    // If allowSceneActivation is false it waits at 0.9.
    load.operation->progress = std::min(0.9f, 0.3f * static_cast<float>(load.framesPrepared));
    if (load.operation->progress >= 0.9f && load.operation->allowSceneActivation) PerformSceneSwitch();
}

void Runtime::PerformSceneSwitch() {
    LifecycleCall call(*this);
    // Taken out of the member first, so a load requested during the switch is stored separately
    // and not overwritten by this one.
    std::unique_ptr<PendingLoad> load = std::move(m_PendingLoad);
    auto builder = m_SceneBuilders.find(load->name);
    // With an unknown name the loaded scenes stay as they are, yet the operation is finished so
    // that nobody waits on it forever.
    if (builder == m_SceneBuilders.end()) {
        Log::Error("Scene \"" + load->name + "\" is not registered");
        load->operation->isDone = true;
        load->operation->progress = 1.0f;
        return;
    }
    for (auto& scene : m_Scenes)
        while (!scene->m_Roots.empty()) DestroyTree(*scene->m_Roots.back());
    m_Scenes.clear();
    m_Scenes.push_back(std::make_unique<Scene>(load->name));
    Scene& scene = *m_Scenes.front();
    // Build the whole scene first, then bring it to life in order, so every
    // object exists before any Awake runs.
    m_BuildingScene = true;
    builder->second(*this, scene);
    m_BuildingScene = false;
    // An Awake may move a root out of the scene (a persistent service) or
    // destroy one, so walk the roots as they were built.
    std::vector<Ref<GameObject>> built;
    for (const auto& root : scene.m_Roots) built.emplace_back(root.get());
    for (const Ref<GameObject>& root : built)
        if (root && !root->IsLive()) root->GoLive(&scene);
    load->operation->progress = 1.0f;
    load->operation->isDone = true;
    // Works on a copy because listeners may add or remove listeners. One removed earlier in this
    // pass is skipped, and one added now waits for the next load.
    auto listeners = m_SceneLoadedListeners;
    for (auto& [id, listener] : listeners)
        if (m_SceneLoadedListeners.count(id)) listener(scene.Name());
}

int Runtime::AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
    int id = m_NextListener++;
    m_SceneLoadedListeners[id] = std::move(listener);
    return id;
}

void Runtime::RemoveSceneLoadedListener(int id) {
    m_SceneLoadedListeners.erase(id);
}

void Runtime::Quit() {
    // Holds back destroys made in the callbacks, so m_Components does not shrink below the count
    // taken here.
    LifecycleCall call(*this);
    m_QuitRequested = true;
    std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i)
        if (m_Components[i]->IsAlive()) m_Components[i]->OnApplicationQuit();
}

} // namespace engine
