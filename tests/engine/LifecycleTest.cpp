/*
 * Checks the order in which components get their lifecycle calls, and when objects wake, are freed
 * or survive a scene load. Recorder writes each call into a Log that the tests compare, order
 * included. Instantiate, LoadScene and SetActive wake objects at once, while Start, Update and
 * LateUpdate run inside Step; tests clear the log in between to look at one phase at a time. The
 * Transform tests check the angles and poses that objects carry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"

using namespace engine;

namespace {

// Records every lifecycle moment as "name:Moment".
class Recorder : public Component {
public:
    // The log is held by reference and written even in OnDestroy, so it must outlive the
    // component.
    Recorder(std::vector<std::string>& log, std::string name) : m_Log(log), m_Tag(std::move(name)) {}
    void Awake() override { m_Log.push_back(m_Tag + ":Awake"); }
    void OnEnable() override { m_Log.push_back(m_Tag + ":OnEnable"); }
    void Start() override { m_Log.push_back(m_Tag + ":Start"); }
    void Update() override { m_Log.push_back(m_Tag + ":Update"); }
    void LateUpdate() override { m_Log.push_back(m_Tag + ":LateUpdate"); }
    void OnDisable() override { m_Log.push_back(m_Tag + ":OnDisable"); }
    void OnDestroy() override { m_Log.push_back(m_Tag + ":OnDestroy"); }

private:
    std::vector<std::string>& m_Log;
    std::string m_Tag;
};

using Log = std::vector<std::string>;

// Destroys its own object as soon as it wakes, like a second instance of a service.
class SelfDestroyer : public Component {
public:
    void Awake() override { Runtime::Current().Destroy(GetGameObject()); }
};

// Keeps its object across scene loads as soon as it wakes, like a persistent service.
class Keeper : public Component {
public:
    void Awake() override { Runtime::Current().DontDestroyOnLoad(GetGameObject()); }
};

// The builder keeps a reference to log, so the template may be used only while that log lives.
Template TwoLevelTree(Log& log) {
    return {"Tree", [&log](GameObject& root) {
                root.AddComponent<Recorder>(log, "root");
                root.CreateChild("child").AddComponent<Recorder>(log, "child");
            }};
}

} // namespace

TEST(Lifecycle, InstancingRunsCreatedThenEnabledThenFirstFrameBeforeUpdates) {
    Log log; // outlives the runtime, whose teardown still reports
    Runtime runtime;
    runtime.Instantiate(TwoLevelTree(log));
    // Each object finishes Awake and OnEnable before the next one begins, parent first. The frame
    // below goes by phase instead: both objects get Start before either gets Update, and both
    // Updates come before the first LateUpdate.
    EXPECT_EQ(log, (Log{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
    log.clear();
    runtime.Step(0.016f);
    EXPECT_EQ(log,
              (Log{"root:Start", "child:Start", "root:Update", "child:Update", "root:LateUpdate", "child:LateUpdate"}));
}

TEST(Lifecycle, DeactivatingAParentDisablesDescendantsAndReactivatingEnablesThem) {
    Log log; // outlives the runtime, whose teardown still reports
    Runtime runtime;
    GameObject& root = runtime.Instantiate(TwoLevelTree(log));
    // Uses up Start, so the last list can show that reactivation does not call it again.
    runtime.Step(0.016f);
    log.clear();
    root.SetActive(false);
    EXPECT_EQ(log, (Log{"root:OnDisable", "child:OnDisable"}));
    log.clear();
    runtime.Step(0.016f);
    EXPECT_TRUE(log.empty());
    root.SetActive(true);
    runtime.Step(0.016f);
    EXPECT_EQ(log, (Log{"root:OnEnable", "child:OnEnable", "root:Update", "child:Update", "root:LateUpdate",
                        "child:LateUpdate"}));
}

TEST(Lifecycle, AnInactiveChildWakesOnlyWhenFirstActivated) {
    Log log; // outlives the runtime, whose teardown still reports
    Runtime runtime;
    Template tree{"Tree", [&log](GameObject& root) {
                      GameObject& child = root.CreateChild("child");
                      child.AddComponent<Recorder>(log, "child");
                      child.SetActive(false);
                  }};
    GameObject& root = runtime.Instantiate(tree);
    runtime.Step(0.016f);
    EXPECT_TRUE(log.empty());
    // Awake was held back while the child was inactive and now comes within SetActive itself;
    // Start still waits for the next frame.
    root.Children()[0]->SetActive(true);
    EXPECT_EQ(log, (Log{"child:Awake", "child:OnEnable"}));
    log.clear();
    runtime.Step(0.016f);
    EXPECT_EQ(log, (Log{"child:Start", "child:Update", "child:LateUpdate"}));
}

TEST(Lifecycle, DeferredDestroyWaitsForTheEndOfTheFrameImmediateDoesNot) {
    Log log; // outlives the runtime, whose teardown still reports
    Runtime runtime;
    GameObject& deferred = runtime.Instantiate(TwoLevelTree(log));
    Ref<GameObject> deferredRef(&deferred);
    Ref<Recorder> childRecorder(deferred.Children()[0]->GetComponent<Recorder>());
    runtime.Step(0.016f);

    class Destroyer : public Component {
    public:
        Ref<GameObject> target;
        bool sawTargetAlive = false;
        void Update() override {
            // A Ref tests false once its target is freed, so a later frame would stop here instead
            // of following a dead object.
            if (!target) return;
            Runtime::Current().Destroy(*target);
            sawTargetAlive = static_cast<bool>(target); // still there until the frame ends
        }
    };
    Destroyer& destroyer = runtime.CreateObject("destroyer").AddComponent<Destroyer>();
    destroyer.target = deferredRef;
    log.clear();
    runtime.Step(0.016f);
    EXPECT_TRUE(destroyer.sawTargetAlive);
    EXPECT_FALSE(deferredRef);
    EXPECT_FALSE(childRecorder);
    // The doomed tree still gets its LateUpdate in that frame. Both OnDisable calls come before
    // the first OnDestroy, so neither object is destroyed while the other is still enabled.
    EXPECT_EQ(log, (Log{"root:Update", "child:Update", "root:LateUpdate", "child:LateUpdate", "root:OnDisable",
                        "child:OnDisable", "root:OnDestroy", "child:OnDestroy"}));

    GameObject& immediate = runtime.Instantiate(TwoLevelTree(log));
    Ref<GameObject> immediateRef(&immediate);
    log.clear();
    // No Step is needed. The plain reference dangles from here on; only the Ref may still be
    // asked.
    runtime.DestroyImmediate(immediate);
    EXPECT_FALSE(immediateRef);
    EXPECT_EQ(log, (Log{"root:OnDisable", "child:OnDisable", "root:OnDestroy", "child:OnDestroy"}));
}

TEST(Lifecycle, ReferencesStayUsableAsKeysAfterTheirTargetDies) {
    Runtime runtime;
    GameObject& a = runtime.CreateObject("a");
    GameObject& b = runtime.CreateObject("b");
    std::unordered_map<Ref<GameObject>, int> map{{Ref<GameObject>(&a), 1}, {Ref<GameObject>(&b), 2}};
    Ref<GameObject> aRef(&a);
    runtime.DestroyImmediate(a);
    EXPECT_FALSE(aRef);
    EXPECT_TRUE(aRef.WasSet());
    // A Ref must keep its hash and equality after the target dies, or this look-up would throw and
    // the entry could not be found again.
    EXPECT_EQ(map.at(aRef), 1);
    EXPECT_EQ(map.at(Ref<GameObject>(&b)), 2);
}

TEST(Lifecycle, ComponentAddedToALiveObjectWakesAtOnceAndStartsNextFrame) {
    Log log; // outlives the runtime, whose teardown still reports
    Runtime runtime;
    GameObject& object = runtime.CreateObject("object");
    object.AddComponent<Recorder>(log, "late");
    EXPECT_EQ(log, (Log{"late:Awake", "late:OnEnable"}));
    Recorder* found = runtime.FindObjectOfType<Recorder>();
    EXPECT_NE(found, nullptr);
    log.clear();
    runtime.Step(0.016f);
    // Start opens the next frame, ahead of the component's first Update.
    EXPECT_EQ(log.front(), "late:Start");
}

TEST(Lifecycle, DisablingAComponentDuringUpdateSkipsItsLateUpdate) {
    Log log; // outlives the runtime, whose teardown still reports
    Runtime runtime;
    GameObject& object = runtime.CreateObject("object");
    Recorder& recorder = object.AddComponent<Recorder>(log, "r");
    class Disabler : public Component {
    public:
        Component* target = nullptr;
        void Update() override { target->SetEnabled(false); }
    };
    // Created after the recorder, and the expected order relies on it: r gets its Update, then is
    // disabled, with OnDisable called at once and before the LateUpdate phase.
    runtime.CreateObject("disabler").AddComponent<Disabler>().target = &recorder;
    log.clear();
    runtime.Step(0.016f);
    EXPECT_EQ(log, (Log{"r:Start", "r:Update", "r:OnDisable"}));
}

TEST(Lifecycle, SceneLoadKeepsPersistentObjectsAndReportsItsName) {
    Log log; // outlives the runtime, whose teardown still reports
    Runtime runtime;
    std::vector<std::string> loaded;
    runtime.AddSceneLoadedListener([&](const std::string& name) { loaded.push_back(name); });
    runtime.RegisterScene("Menu", [&log](Runtime& rt, Scene&) {
        std::size_t before = log.size();
        GameObject& a = rt.CreateObject("a");
        a.AddComponent<Recorder>(log, "a");
        // Built scenes wake only once all their objects exist.
        EXPECT_EQ(log.size(), before);
        rt.CreateObject("b").AddComponent<Recorder>(log, "b");
    });
    runtime.LoadScene("Menu");
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
    EXPECT_EQ(runtime.ActiveScene().Name(), "Menu");
    log.clear();
    GameObject* keep = runtime.Find("a");
    ASSERT_NE(keep, nullptr);
    runtime.DontDestroyOnLoad(*keep);
    // The Refs follow these two objects, not the new a and b that the reload builds under the same
    // names.
    Ref<GameObject> keepRef(keep);
    Ref<GameObject> dropRef(runtime.Find("b"));

    auto operation = runtime.LoadSceneAsync("Menu");
    // Holding back activation parks the load at 0.9, even after ten frames; the first Step after
    // the release finishes it.
    operation->allowSceneActivation = false;
    runtime.StepFrames(10);
    EXPECT_FLOAT_EQ(operation->progress, 0.9f);
    EXPECT_FALSE(operation->isDone);
    operation->allowSceneActivation = true;
    runtime.Step(0.016f);
    EXPECT_TRUE(operation->isDone);
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(dropRef);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Menu", "Menu"}));
}

TEST(Lifecycle, EveryObjectOfASceneWakesWhenAnEarlierOneMovesItselfOutOfIt) {
    Log log;
    Runtime runtime;
    runtime.RegisterScene("Menu", [&log](Runtime& rt, Scene&) {
        for (const char* name : {"first", "second", "third"}) {
            GameObject& object = rt.CreateObject(name);
            // Keeper comes first, so the object has left the scene's list before its Recorder
            // wakes. A wake that walked the live list by index would skip second: with first gone,
            // second slides into slot 0 while the walk moves on to slot 1.
            object.AddComponent<Keeper>();
            object.AddComponent<Recorder>(log, name);
        }
    });
    runtime.LoadScene("Menu");
    EXPECT_EQ(log, (Log{"first:Awake", "first:OnEnable", "second:Awake", "second:OnEnable", "third:Awake",
                        "third:OnEnable"}));
    EXPECT_EQ(runtime.PersistentScene().Roots().size(), 3u);
}

TEST(Transform, EulerAnglesRoundTripAndPositiveYawTurnsForwardTowardRight) {
    Runtime runtime;
    Transform& t = runtime.CreateObject("t").GetTransform();
    // Forward without rotation is +z; a yaw of 90 degrees turns it to +x.
    t.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    glm::vec3 forward = t.Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
    // Angles are read back as 0 to 360, so the samples are not negative. They also stay away from
    // a pitch of 90, where yaw and roll cannot be told apart.
    for (glm::vec3 angles : {glm::vec3(10, 20, 30), glm::vec3(0, 300, 0), glm::vec3(45, 0, 350)}) {
        t.SetLocalEulerAngles(angles);
        glm::vec3 back = t.LocalEulerAngles();
        EXPECT_NEAR(back.x, angles.x, 1e-3f);
        EXPECT_NEAR(back.y, angles.y, 1e-3f);
        EXPECT_NEAR(back.z, angles.z, 1e-3f);
    }
    t.SetLocalEulerAngles({0.0f, -60.0f, 0.0f});
    EXPECT_NEAR(t.LocalEulerAngles().y, 300.0f, 1e-3f);
}

TEST(Transform, ReparentingKeepsTheWorldPose) {
    Runtime runtime;
    Transform& parent = runtime.CreateObject("parent").GetTransform();
    parent.SetPosition({10.0f, 0.0f, 0.0f});
    parent.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    parent.SetLocalScale(glm::vec3(2.0f));
    Transform& child = runtime.CreateObject("child").GetTransform();
    child.SetPosition({12.0f, 1.0f, 0.0f});
    // The world pose stays, so the local values must change: under a parent scaled by 2 the
    // child's local scale becomes 0.5, and 2 * 0.5 = 1.
    child.SetParent(&parent);
    glm::vec3 world = child.Position();
    EXPECT_NEAR(world.x, 12.0f, 1e-4f);
    EXPECT_NEAR(world.y, 1.0f, 1e-4f);
    EXPECT_NEAR(child.LossyScale().x, 1.0f, 1e-4f);
    child.SetParent(&parent, false);
    child.SetLocalPosition({0.0f, 0.0f, 1.0f});
    // One unit forward of a parent turned 90 degrees and scaled by two.
    EXPECT_NEAR(child.Position().x, 12.0f, 1e-4f);
    // A quarter turn about the y axis takes +x to -z, so (12, 0, 0) lands on (0, 0, -12).
    child.RotateAround({0, 0, 0}, {0, 1, 0}, 90.0f);
    EXPECT_NEAR(child.Position().z, -12.0f, 1e-4f);
}

TEST(Lifecycle, AnObjectDestroyedWhileItsSceneWakesOutsideAFrameGoesAfterTheWake) {
    Log log;
    Runtime runtime;
    runtime.RegisterScene("Busy", [&log](Runtime& rt, Scene&) {
        GameObject& doomed = rt.CreateObject("doomed");
        // Added before the Recorder, so Destroy is called before doomed:Awake is logged. Freeing
        // the object at that moment would take the Recorder away before its turn.
        doomed.AddComponent<SelfDestroyer>();
        doomed.AddComponent<Recorder>(log, "doomed");
        rt.CreateObject("after").AddComponent<Recorder>(log, "after");
    });
    runtime.LoadScene("Busy");
    // The doomed object finished waking before it was freed; the next one woke too.
    EXPECT_EQ(log, (Log{"doomed:Awake", "doomed:OnEnable", "after:Awake", "after:OnEnable", "doomed:OnDisable",
                        "doomed:OnDestroy"}));
    // No Step has run: outside a frame the destruction is carried out before LoadScene returns.
    EXPECT_EQ(runtime.Find("doomed"), nullptr);
    GameObject& late = runtime.CreateObject("late");
    // Awake runs inside AddComponent, with no scene waking and no frame to wait for. The object is
    // gone without a Step, so late must not be used afterwards.
    late.AddComponent<SelfDestroyer>();
    EXPECT_EQ(runtime.Find("late"), nullptr);
}
