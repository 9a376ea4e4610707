/*
 * Exercises the event slots of EventsManager: adding, removing and raising handlers, and changes
 * made while a raise is running. The slots are static and outlive each test, so the fixture
 * empties them before and after. Most handlers append to one log owned by the fixture, which lets
 * a test compare the exact order of calls and not just their number. The listeners are locals
 * whose addresses go into the slots, so they have to stay in place for as long as a raise can
 * reach them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventsManager.h"
#include "engine/Component.h"
#include "engine/Runtime.h"

namespace quillmere {
namespace {

using Log = std::vector<std::string>;

// Both methods have the same signature and write different text, so the log shows which receiver
// ran and which of its methods. The log is held by reference and has to outlive the listener.
struct Listener {
    Log& log;
    std::string name;
    void OnValue(std::int32_t value) { log.push_back(name + ":" + std::to_string(value)); }
    void OnOther(std::int32_t value) { log.push_back(name + " other:" + std::to_string(value)); }
};

// A plain function has no receiver to carry the log, so the test has to set this pointer before it
// raises a slot that holds StaticHandler.
Log* g_StaticLog = nullptr;
void StaticHandler(std::int32_t value) {
    g_StaticLog->push_back("static:" + std::to_string(value));
}

class EventsManagerTest : public ::testing::Test {
protected:
    void SetUp() override { EventsManager::ClearAllForTests(); }
    // The listeners of the test body are already destroyed when this runs, so handlers still in
    // the slots would point at dead objects in the next raise.
    void TearDown() override { EventsManager::ClearAllForTests(); }
    Log log;
};

TEST_F(EventsManagerTest, DeclaresThirtyEightEventsInOrder) {
    const auto& names = EventsManager::EventNames();
    ASSERT_EQ(names.size(), 38u);
    EXPECT_EQ(names.front(), "TileRefreshed");
    EXPECT_EQ(names[22], "TilePlaced");
    EXPECT_EQ(names[27], "PawnDestroyed");
    EXPECT_EQ(names.back(), "SFX_StarGained");
    // The slots are visited in the same order as the names: a handler on the
    // last slot shows in the last count.
    Listener listener{log, "a"};
    // One handler on the last declared slot must raise only the last count, which ties the order
    // of HandlerCounts to that of EventNames.
    EventsManager::SFX_StarGained.Add(&listener, &Listener::OnValue);
    auto counts = EventsManager::HandlerCounts();
    EXPECT_EQ(counts.back(), 1u);
    EXPECT_EQ(counts.front(), 0u);
}

TEST_F(EventsManagerTest, RaisingAnEmptySlotDoesNothing) {
    EXPECT_TRUE(EventsManager::WorldUnlocked.IsEmpty());
    EXPECT_FALSE(EventsManager::WorldUnlocked);
    EventsManager::WorldUnlocked.Raise(3);
    EventsManager::GridSetup.Raise();
}

TEST_F(EventsManagerTest, HandlersRunInTheOrderTheyWereAdded) {
    Listener a{log, "a"}, b{log, "b"};
    g_StaticLog = &log;
    EventsManager::WorldUnlocked.Add(&a, &Listener::OnValue);
    EventsManager::WorldUnlocked.Add(&StaticHandler);
    EventsManager::WorldUnlocked.Add(&b, &Listener::OnValue);
    EventsManager::WorldUnlocked.Raise(1);
    EXPECT_EQ(log, (Log{"a:1", "static:1", "b:1"}));
}

TEST_F(EventsManagerTest, ADuplicateSubscriptionRunsTwiceAndOneRemovalLeavesOneCopy) {
    Listener a{log, "a"}, b{log, "b"};
    auto& slot = EventsManager::WorldUnlocked;
    slot.Add(&a, &Listener::OnValue);
    slot.Add(&b, &Listener::OnValue);
    slot.Add(&a, &Listener::OnValue);
    slot.Raise(1);
    EXPECT_EQ(log, (Log{"a:1", "b:1", "a:1"}));
    log.clear();
    // The most recently added occurrence goes.
    slot.Remove(&a, &Listener::OnValue);
    slot.Raise(2);
    // From a, b, a the removal leaves a, b. Had the first copy gone, the log would read b:2, a:2.
    EXPECT_EQ(log, (Log{"a:2", "b:2"}));
}

TEST_F(EventsManagerTest, AHandlerIsItsReceiverAndMethod) {
    Listener a{log, "a"}, b{log, "b"};
    auto& slot = EventsManager::WorldUnlocked;
    // The three subscriptions overlap on purpose: the first two share a receiver, the first and
    // third share a method. A removal that compared only one half of the pair would take the wrong
    // one.
    slot.Add(&a, &Listener::OnValue);
    slot.Add(&a, &Listener::OnOther);
    slot.Add(&b, &Listener::OnValue);
    slot.Remove(&a, &Listener::OnOther); // not a's other method, not b's
    slot.Remove(&b, &Listener::OnOther); // never added: nothing changes
    slot.Raise(5);
    EXPECT_EQ(log, (Log{"a:5", "b:5"}));
    slot.Remove(&a, &Listener::OnValue);
    slot.Remove(&b, &Listener::OnValue);
    EXPECT_TRUE(slot.IsEmpty());
}

TEST_F(EventsManagerTest, HandlersRemovedInTheOrderTheyCameLeaveTheRestInTheirOrder) {
    std::vector<Listener> listeners;
    // The vector is filled completely before an address is taken, because growing it may move the
    // listeners and leave the slot with dangling pointers.
    for (int i = 0; i < 8; ++i) listeners.push_back({log, std::to_string(i)});
    auto& slot = EventsManager::WorldUnlocked;
    for (Listener& listener : listeners) slot.Add(&listener, &Listener::OnValue);
    slot.Add(&listeners[6], &Listener::OnValue);
    // Removing 0 to 4 always takes the front of the list. What stays is 5, 6, 7 and the second 6,
    // four handlers in their old order.
    for (int i = 0; i < 5; ++i) slot.Remove(&listeners[static_cast<std::size_t>(i)], &Listener::OnValue);
    EXPECT_EQ(slot.Count(), 4u);
    slot.Raise(1);
    EXPECT_EQ(log, (Log{"5:1", "6:1", "7:1", "6:1"}));
    log.clear();
    // Still the most recently added occurrence goes, after the gaps are closed.
    slot.Remove(&listeners[6], &Listener::OnValue);
    slot.Add(&listeners[0], &Listener::OnValue);
    slot.Raise(2);
    // Listener 0 was first in the original list but now runs last: a handler added again after its
    // removal joins at the end.
    EXPECT_EQ(log, (Log{"5:2", "6:2", "7:2", "0:2"}));
    for (int i : {0, 5, 6, 7}) slot.Remove(&listeners[static_cast<std::size_t>(i)], &Listener::OnValue);
    EXPECT_TRUE(slot.IsEmpty());
}

// Unsubscribes itself and subscribes a newcomer while being invoked.
struct SelfRemover {
    Log& log;
    Listener& newcomer;
    void OnValue(std::int32_t value) {
        log.push_back("remover:" + std::to_string(value));
        EventsManager::WorldUnlocked.Remove(this, &SelfRemover::OnValue);
        EventsManager::WorldUnlocked.Add(&newcomer, &Listener::OnValue);
    }
};

TEST_F(EventsManagerTest, ChangesDuringARaiseShowFromTheNextRaiseOn) {
    Listener later{log, "later"}, newcomer{log, "new"};
    SelfRemover remover{log, newcomer};
    EventsManager::WorldUnlocked.Add(&remover, &SelfRemover::OnValue);
    EventsManager::WorldUnlocked.Add(&later, &Listener::OnValue);
    EventsManager::WorldUnlocked.Raise(1);
    // The raise works on the handlers present when it began: the removal does not make it skip the
    // next one, and the newcomer waits for the second raise.
    EXPECT_EQ(log, (Log{"remover:1", "later:1"}));
    log.clear();
    EventsManager::WorldUnlocked.Raise(2);
    EXPECT_EQ(log, (Log{"later:2", "new:2"}));
}

class Counter : public engine::Component {
public:
    // The count lives outside the component, so the test can still read it after the component is
    // destroyed.
    int* calls = nullptr;
    void OnUndo() { ++*calls; }
};

// Destroys the counter's object at once when the undo comes.
struct Destroyer {
    engine::GameObject* target = nullptr;
    void OnUndo() { engine::Runtime::Current().DestroyImmediate(*target); }
};

TEST_F(EventsManagerTest, AHandlerOfADestroyedComponentIsSkipped) {
    engine::Runtime runtime;
    int calls = 0;
    engine::GameObject& object = runtime.CreateObject("counter");
    Counter& counter = object.AddComponent<Counter>();
    counter.calls = &calls;
    Destroyer destroyer{&object};
    // The destroyer has to be added first. In the other order the counter would run while still
    // alive and the count would be 1.
    EventsManager::Undo.Add(&destroyer, &Destroyer::OnUndo);
    EventsManager::Undo.Add(&counter, &Counter::OnUndo);
    // The running list still names the counter, which is gone by its turn.
    EventsManager::Undo.Raise();
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace quillmere
