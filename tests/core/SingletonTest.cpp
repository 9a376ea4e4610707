/*
 * Checks how a service type gets, keeps and loses its single instance as objects, frames and
 * scenes come and go. Each test builds its own runtime, adds services as components and then asks
 * the static Instance() which one counts. Some effects need a frame: a surplus instance is gone
 * only after Step has run, so those tests step before they look.
 */
#include <gtest/gtest.h>

#include "board/GridManager.h"
#include "core/Singleton.h"
#include "core/SingletonName.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"

namespace quillmere {
namespace {

class TestService : public Singleton<TestService> {
public:
    int state = 0;
};

// Its own creation step replaces the base step: it registers only when enabled.
class EnabledOnlyService : public Singleton<EnabledOnlyService> {
public:
    // Does not call the base version, so a registered instance in the test below cannot come from
    // there.
    void Awake() override { ++creations; }
    int creations = 0;
};

// Creates a second service in its first frame, inside the frame loop.
class SecondMaker : public engine::Component {
public:
    // Can tell "was set, but its object is gone" from "was never set", which a plain pointer could
    // not.
    engine::Ref<engine::GameObject> made;
    void Start() override {
        engine::GameObject& object = engine::Runtime::Current().CreateObject("second");
        object.AddComponent<TestService>().state = 2;
        made = &object;
    }
};

TEST(Singleton, TheFirstInstanceRegisters) {
    engine::Runtime runtime;
    // With no service in the runtime yet, asking returns null and does not create one.
    EXPECT_EQ(TestService::Instance(), nullptr);
    TestService& first = runtime.CreateObject("first").AddComponent<TestService>();
    EXPECT_EQ(TestService::Instance(), &first);
}

TEST(Singleton, ASecondInstanceDestroysItselfAtTheEndOfTheFrame) {
    engine::Runtime runtime;
    TestService& first = runtime.CreateObject("first").AddComponent<TestService>();
    first.state = 1;
    SecondMaker& maker = runtime.CreateObject("maker").AddComponent<SecondMaker>();
    runtime.Step(0.016f);
    // WasSet proves that the second service was really made; the empty reference after it proves
    // that its object was destroyed in the same step.
    EXPECT_TRUE(maker.made.WasSet());
    EXPECT_FALSE(maker.made);
    ASSERT_EQ(TestService::Instance(), &first);
    EXPECT_EQ(TestService::Instance()->state, 1);
}

TEST(Singleton, AServiceThatFindsNoLiveInstanceCreatesOneNamedAfterItsType) {
    engine::Runtime runtime;
    runtime.RegisterScene("Level", [](engine::Runtime& rt, engine::Scene&) {
        // A disabled service is not live, so its own creation step finds nothing.
        rt.CreateObject("disabled").AddComponent<TestService>().SetEnabled(false);
    });
    runtime.LoadScene("Level");
    TestService* instance = TestService::Instance();
    ASSERT_NE(instance, nullptr);
    // The namespaces around the type are not part of the name.
    EXPECT_EQ(instance->GetGameObject().Name(), "TestService");
    EXPECT_EQ(PlainTypeName(typeid(GridManager)), "GridManager");
}

// Loading "Menu" again creates a second GameManager. The frame after it removes the newcomer, so
// the first one, with its 42, is the only one left.
TEST(Singleton, APersistentServiceKeepsItsStateAcrossLoadsOfItsScene) {
    engine::Runtime runtime;
    runtime.RegisterScene("Menu", [](engine::Runtime& rt, engine::Scene&) {
        rt.CreateObject("GameManager").AddComponent<TestService>().IsPersistent = true;
    });
    runtime.RegisterScene("Level", [](engine::Runtime&, engine::Scene&) {});
    runtime.LoadScene("Menu");
    TestService* first = TestService::Instance();
    ASSERT_NE(first, nullptr);
    first->state = 42;
    runtime.LoadScene("Level");
    runtime.LoadScene("Menu");
    runtime.Step(0.016f);
    ASSERT_EQ(TestService::Instance(), first);
    EXPECT_EQ(first->state, 42);
    EXPECT_EQ(runtime.FindObjectsOfType<TestService>().size(), 1u);
}

// The runtime is still alive at the last check, so it is Quit that clears the instance and not the
// runtime's destructor.
TEST(Singleton, QuittingClearsTheInstance) {
    engine::Runtime runtime;
    runtime.CreateObject("first").AddComponent<TestService>();
    ASSERT_NE(TestService::Instance(), nullptr);
    runtime.Quit();
    EXPECT_EQ(TestService::Instance(), nullptr);
}

TEST(Singleton, AReplacedCreationStepStillRegistersWhenEnabled) {
    engine::Runtime runtime;
    EnabledOnlyService& service = runtime.CreateObject("service").AddComponent<EnabledOnlyService>();
    // One creation shows that the replacement step did run, and exactly once.
    EXPECT_EQ(service.creations, 1);
    EXPECT_EQ(EnabledOnlyService::Instance(), &service);
}

} // namespace
} // namespace quillmere
