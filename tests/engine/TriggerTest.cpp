/*
 * Checks when trigger contacts begin and end, and which collider shapes overlap. The tests place
 * boxes and hexagonal prisms, then either step the runtime and read the names noted in
 * OnTriggerEnter, or ask Overlaps directly without a step. Contacts are brought up to date by a
 * step, so a move or a switch that should end one is followed by a step before it is undone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/HexPrismCollider.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

// Notes the name of every object whose collider touched this one.
class TriggerLog : public Component {
public:
    void OnTriggerEnter(Collider& other) override { entered.push_back(other.GetGameObject().Name()); }
    std::vector<std::string> entered;
};

// Removes whatever touches it, at once.
class Crusher : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Runtime::Current().DestroyImmediate(other.GetGameObject()); }
};

class TriggerTest : public ::testing::Test {
protected:
    // The box is one unit wide, so two unturned boxes overlap along an axis when their centres are
    // less than 1 apart.
    GameObject& MakeBox(const std::string& name, glm::vec3 position, bool trigger) {
        GameObject& object = runtime.CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<BoxCollider>().SetTrigger(trigger);
        return object;
    }

    static const std::vector<std::string>& Log(GameObject& object) {
        return object.GetComponent<TriggerLog>()->entered;
    }

    Runtime runtime;
};

TEST_F(TriggerTest, EnterReachesEveryComponentOfBothSidesOncePerContact) {
    GameObject& pawn = MakeBox("Pawn", {5.0f, 0.0f, 0.0f}, true);
    auto& first = pawn.AddComponent<TriggerLog>();
    auto& second = pawn.AddComponent<TriggerLog>();
    second.SetEnabled(false); // disabled components hear it too
    GameObject& rock = MakeBox("Rock", {0.0f, 0.0f, 0.0f}, false);
    rock.SetTag("Obstacle");
    rock.AddComponent<TriggerLog>();

    runtime.StepFrames(2);
    EXPECT_TRUE(first.entered.empty());

    pawn.GetTransform().SetPosition({0.5f, 0.0f, 0.0f});
    // Three frames of overlap give one entry: enter comes when the contact begins, not for each
    // frame it lasts.
    runtime.StepFrames(3);
    EXPECT_EQ(first.entered, std::vector<std::string>{"Rock"});
    EXPECT_EQ(second.entered, std::vector<std::string>{"Rock"});
    EXPECT_EQ(Log(rock), std::vector<std::string>{"Pawn"});
    EXPECT_EQ(Physics::Current().ContactCount(), 1u);

    pawn.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    // This step has to see the boxes apart; a jump straight to the rock's other side would
    // continue the old contact and add no second entry.
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(Physics::Current().ContactCount(), 0u);
    pawn.GetTransform().SetPosition({-0.5f, 0.0f, 0.0f});
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(first.entered.size(), 2u);
    EXPECT_EQ(Log(rock).size(), 2u);
}

// A and B overlap by half a unit but neither is a trigger; C is one, yet it meets A just in the
// plane x = -0.5.
TEST_F(TriggerTest, SolidPairsNeverEnterAndTouchingFacesDoNotCount) {
    GameObject& a = MakeBox("A", {0.0f, 0.0f, 0.0f}, false);
    a.AddComponent<TriggerLog>();
    MakeBox("B", {0.5f, 0.0f, 0.0f}, false);
    GameObject& c = MakeBox("C", {-1.0f, 0.0f, 0.0f}, true); // face to face with A
    c.AddComponent<TriggerLog>();
    runtime.Step(1.0f / 60.0f);
    EXPECT_TRUE(Log(a).empty());
    EXPECT_TRUE(Log(c).empty());
}

TEST_F(TriggerTest, LeavingThePhysicsWorldEndsTheContact) {
    GameObject& pawn = MakeBox("Pawn", {0.0f, 0.0f, 0.0f}, true);
    pawn.AddComponent<TriggerLog>();
    GameObject& rock = MakeBox("Rock", {0.5f, 0.0f, 0.0f}, false);
    runtime.Step(1.0f / 60.0f);
    ASSERT_EQ(Log(pawn).size(), 1u);

    pawn.GetComponent<BoxCollider>()->SetEnabled(false);
    // Neither box moves: the step with the collider off ends the contact, so the step after it
    // enters anew.
    runtime.Step(1.0f / 60.0f);
    pawn.GetComponent<BoxCollider>()->SetEnabled(true);
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(Log(pawn).size(), 2u);

    rock.SetActive(false);
    runtime.Step(1.0f / 60.0f);
    rock.SetActive(true);
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(Log(pawn).size(), 3u);
}

TEST_F(TriggerTest, TurnedBoxesOverlapOnlyWhereTheirSolidsDo) {
    // A box turned 45 degrees near another box's corner: their world bounds overlap, the boxes do not.
    GameObject& still = MakeBox("Still", {0.0f, 0.0f, 0.0f}, false);
    GameObject& turned = MakeBox("Turned", {1.2f, 0.0f, 1.2f}, true);
    turned.GetTransform().SetEulerAngles({0.0f, 45.0f, 0.0f});
    auto* stillBox = still.GetComponent<BoxCollider>();
    auto* turnedBox = turned.GetComponent<BoxCollider>();
    // Half a diagonal is 0.707, so the turned bounds begin at 1.2 - 0.707 = 0.493, just inside the
    // still box's 0.5. The turned face is 0.5 from its centre, while the still box's corner is
    // 0.99 away.
    ASSERT_TRUE(stillBox->GetBounds().Intersects(turnedBox->GetBounds()));
    EXPECT_FALSE(turnedBox->Overlaps(*stillBox));
    // Now a corner of the turned box reaches x = 0.293 at z = 0.3, inside the still one.
    turned.GetTransform().SetPosition({1.0f, 0.0f, 0.3f});
    EXPECT_TRUE(turnedBox->Overlaps(*stillBox));
    EXPECT_TRUE(stillBox->Overlaps(*turnedBox));
}

TEST_F(TriggerTest, PrismsMeetBoxesAndEachOtherExactly) {
    GameObject& cell = runtime.CreateObject("Cell");
    auto& prism = cell.AddComponent<HexPrismCollider>(); // pointy top, circumradius 1, height 0.2
    // Off the middle of the side facing 60 degrees: inside the circumcircle and the
    // prism's bounds, outside the hexagon.
    const glm::vec3 sideNormal{0.5f, 0.0f, std::sqrt(3.0f) * 0.5f};
    // The hexagon's side lies 0.866 from the centre. The pebble reaches 0.03 * (0.5 + 0.866) =
    // 0.041 along the normal, so at 0.93 its near edge is at 0.889, still outside.
    GameObject& pebble = MakeBox("Pebble", sideNormal * 0.93f, true);
    pebble.GetTransform().SetLocalScale(glm::vec3(0.06f));
    auto* pebbleBox = pebble.GetComponent<BoxCollider>();
    ASSERT_TRUE(pebbleBox->GetBounds().Intersects(prism.GetBounds()));
    EXPECT_FALSE(pebbleBox->Overlaps(prism));
    pebble.GetTransform().SetPosition(sideNormal * 0.85f);
    EXPECT_TRUE(pebbleBox->Overlaps(prism));

    // Neighbouring cells share a side and do not overlap; a cell lowered into another does.
    GameObject& neighbour = runtime.CreateObject("Neighbour");
    neighbour.GetTransform().SetPosition({std::sqrt(3.0f), 0.0f, 0.0f});
    auto& next = neighbour.AddComponent<HexPrismCollider>();
    EXPECT_FALSE(next.Overlaps(prism));
    // Centres 1.6 apart are closer than the 1.732 of cells sharing a side, so height decides: 0.1
    // is less than the prism's 0.2, and 0.25 below is more.
    neighbour.GetTransform().SetPosition({1.6f, 0.1f, 0.0f});
    EXPECT_TRUE(next.Overlaps(prism));
    neighbour.GetTransform().SetPosition({1.6f, 0.25f, 0.0f});
    EXPECT_FALSE(next.Overlaps(prism));
}

TEST_F(TriggerTest, AHandlerThatDestroysTheOtherSideIsSafe) {
    GameObject& pawn = MakeBox("Pawn", {0.0f, 0.0f, 0.0f}, true);
    pawn.AddComponent<Crusher>();
    GameObject& first = MakeBox("First", {0.3f, 0.0f, 0.0f}, false);
    first.AddComponent<TriggerLog>();
    // The handler destroys both boxes during the step, so the plain references must not be used
    // after it, while a Ref turns false. The one collider left at the end is the pawn's.
    Ref<GameObject> firstRef(&first);
    GameObject& second = MakeBox("Second", {-0.3f, 0.0f, 0.0f}, false);
    second.AddComponent<TriggerLog>();
    Ref<GameObject> secondRef(&second);
    runtime.Step(1.0f / 60.0f);
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Physics::Current().ContactCount(), 0u);
    EXPECT_EQ(Physics::Current().Colliders().size(), 1u);
}

} // namespace
} // namespace engine
