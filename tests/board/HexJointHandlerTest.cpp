/*
 * Drives a hex's joint handler through requests by direction and checks which pieces it shows,
 * where they face and which directions it keeps. Each test gets a fresh runtime, one hex and a
 * database whose templates are named after their role, so an expected picture is simply a list of
 * piece names. A run of n adjacent directions normally shows Run_(n-1), while lone joints and some
 * combinations take special pieces. A parameterised table covers the arrangements; the single
 * tests cover facing, removal, fallbacks, several databases and the wait for rail links.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "board/HexJointDatabase.h"
#include "board/HexJointHandler.h"
#include "board/HexLayout.h"
#include "board/HexRail.h"
#include "core/HexagonData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "rules/Coordinates.h"
#include "tween/CollectionUtils.h"

namespace quillmere {
namespace {

// The six directions of a pointy-topped board, clockwise from the lower-left
// one: 0 lower left, 1 left, 2 upper left, 3 upper right, 4 right, 5 lower right.
glm::vec3 Dir(int i) {
    HexLayout layout;
    // The index must be 0 to 5, since the cast would turn a negative one into a huge subscript.
    // Normalising leaves only the direction, whatever the cell spacing.
    return glm::normalize(layout.ToWorld(Coordinates{}.Neighbours()[static_cast<std::size_t>(i)]));
}

class HexJointHandlerTest : public ::testing::Test {
protected:
    // Every template name put in the database is also registered with the runtime, with an empty
    // setup function, because the tests recognise a piece by its object's name. Only road is
    // listed as jointable, which leaves grass as the type that must not join.
    HexJointHandlerTest() {
        for (int k = 0; k < 6; ++k) database.jointPrefabs.push_back({"Run_" + std::to_string(k)});
        database.standaloneJointPrefab = {"Standalone"};
        database.oneToOneWayJointPrefab = {"OneToOne"};
        database.oneToOneWayJointPrefab_Flipped = {"OneToOne_Flipped"};
        database.oneToTwoWayJointPrefab = {"OneToTwo"};
        database.oneToTwoWayJointPrefab_Flipped = {"OneToTwo_Flipped"};
        database.oneToThreeWayJointPrefab = {"OneToThree"};
        for (const char* name : {"Run_0", "Run_1", "Run_2", "Run_3", "Run_4", "Run_5", "Standalone", "OneToOne",
                                 "OneToOne_Flipped", "OneToTwo", "OneToTwo_Flipped", "OneToThree"})
            runtime.Templates().Register(name, [](engine::GameObject&) {});
        road.hexName = "Road";
        grass.hexName = "Grass";
        engine::GameObject& hex = runtime.CreateObject("Hex");
        hex.GetTransform().SetPosition({2.0f, 0.0f, 1.0f});
        handler = &hex.AddComponent<HexJointHandler>();
        handler->jointables = {&road};
        handler->hexJointDatabases = {&database};
    }

    void Join(const std::vector<int>& directions) {
        for (int d : directions) handler->SetJoint(Dir(d), &road);
    }

    // Sorting makes comparisons independent of the order in which pieces were created, while
    // duplicates stay, so two Run_0 pieces count as two. Empty entries are skipped.
    std::vector<std::string> Pieces() const {
        std::vector<std::string> names;
        for (const auto& piece : handler->InstantiatedJoints())
            if (piece) names.push_back(piece->Name());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The direction the piece of that template faces.
    glm::vec3 Facing(const std::string& name) const {
        for (const auto& piece : handler->InstantiatedJoints())
            if (piece && piece->Name() == name) return piece->GetTransform().Forward();
        // The failure is recorded without ending the test, so a value still has to be returned.
        ADD_FAILURE() << "no piece " << name;
        return {};
    }

    // The tolerance absorbs rounding and is far below the sixty degrees between neighbouring
    // directions.
    static bool Same(glm::vec3 a, glm::vec3 b) { return CollectionUtils::Angle(a, b) < 0.5f; }

    engine::Runtime runtime;
    HexJointDatabase database;
    HexagonData road, grass;
    HexJointHandler* handler = nullptr;
};

struct Arrangement {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* label;
    std::vector<int> joined; // in the order the joints are asked for
    std::vector<std::string> pieces;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Arrangement; without it a failure would print the raw bytes of the struct.
void PrintTo(const Arrangement& arrangement, std::ostream* out) {
    *out << arrangement.label;
}

// Adding only the parameter interface lets the table reuse the fixture of the plain tests.
class JointArrangement : public HexJointHandlerTest, public ::testing::WithParamInterface<Arrangement> {};

TEST_P(JointArrangement, GivesItsPieces) {
    Join(GetParam().joined);
    std::vector<std::string> expected = GetParam().pieces;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Pieces(), expected);
}

// Directions wrap, so 5 and 0 are adjacent and {5, 0, 1, 2} is a single run of four, Run_3. For a
// pair and a single, the side matters: with {0, 1, 3} the single is opposite 0 and gives OneToTwo,
// with {0, 1, 4} it is opposite 1 and gives the flipped piece. In {0, 1, 2, 4} the single faces
// the middle of the three. Opposite singles and two pairs need no special piece.
INSTANTIATE_TEST_SUITE_P(
    Table, JointArrangement,
    ::testing::Values(Arrangement{"one", {4}, {"Standalone"}}, Arrangement{"two_adjacent", {4, 3}, {"Run_1"}},
                      Arrangement{"two_adjacent_across_the_list_start", {0, 5}, {"Run_1"}},
                      Arrangement{"two_apart_clockwise", {0, 2}, {"OneToOne", "Run_0"}},
                      Arrangement{"two_apart_counter_clockwise", {0, 4}, {"OneToOne_Flipped", "Run_0"}},
                      Arrangement{"two_opposite", {1, 4}, {"Run_0", "Run_0"}},
                      Arrangement{"three_adjacent", {2, 0, 1}, {"Run_2"}},
                      Arrangement{"pair_and_single_opposite_its_first", {0, 1, 3}, {"Run_1", "OneToTwo"}},
                      Arrangement{"pair_and_single_asked_first", {3, 0, 1}, {"Run_1", "OneToTwo"}},
                      Arrangement{"pair_and_other_single", {0, 1, 4}, {"Run_1", "OneToTwo_Flipped"}},
                      Arrangement{"three_singles", {0, 2, 4}, {"Run_0", "Run_0", "Run_0"}},
                      Arrangement{"three_and_single", {0, 1, 2, 4}, {"Run_2", "OneToThree"}},
                      Arrangement{"two_pairs", {0, 1, 3, 4}, {"Run_1", "Run_1"}},
                      Arrangement{"four_adjacent", {5, 0, 1, 2}, {"Run_3"}},
                      Arrangement{"five_adjacent", {0, 1, 2, 3, 4}, {"Run_4"}},
                      Arrangement{"six", {0, 3, 1, 4, 2, 5}, {"Run_5"}}),
    [](const ::testing::TestParamInfo<Arrangement>& info) { return std::string(info.param.label); });

TEST_F(HexJointHandlerTest, APairFacesItsCounterClockwiseEndAndTheDirectionsAreKeptClockwise) {
    Join({4, 3}); // east, then north-east
    EXPECT_TRUE(Same(Facing("Run_1"), Dir(3)));
    // Asserted, not just expected, because the next checks index both entries.
    ASSERT_EQ(handler->JointedDirections().size(), 2u);
    EXPECT_TRUE(Same(handler->JointedDirections()[0], Dir(3)));
    EXPECT_TRUE(Same(handler->JointedDirections()[1], Dir(4)));
    // The fixture puts the hex away from the origin, so a piece left at the origin would fail
    // here.
    EXPECT_NEAR(glm::distance(handler->InstantiatedJoints().front()->GetTransform().Position(),
                              handler->GetTransform().Position()),
                0.0f, 1e-5f);
}

TEST_F(HexJointHandlerTest, APieceFacesTheFirstDirectionOfItsRun) {
    Join({0, 1, 3});
    EXPECT_TRUE(Same(Facing("Run_1"), Dir(0)));
    EXPECT_TRUE(Same(Facing("OneToTwo"), Dir(3)));
}

TEST_F(HexJointHandlerTest, ANearbyRequestChangesNothingUnlessItsTypeIsNotJoinable) {
    Join({4});
    engine::GameObject* shown = handler->InstantiatedJoints().front().Get();
    // An offset of 0.05 across a unit vector turns it by about 2.9 degrees, close enough to count
    // as the direction already joined.
    glm::vec3 nearby = glm::normalize(Dir(4) + glm::vec3(0.0f, 0.0f, 0.05f));
    ASSERT_LT(CollectionUtils::Angle(nearby, Dir(4)), 5.0f);
    handler->SetJoint(nearby, &road);
    EXPECT_EQ(handler->JointedDirections().size(), 1u);
    // The same object still being shown proves that the pieces were not destroyed and built anew.
    EXPECT_EQ(handler->InstantiatedJoints().front().Get(), shown) << "no redraw";
    handler->SetJoint(Dir(1), &grass);
    EXPECT_EQ(handler->JointedDirections().size(), 1u) << "a type we do not join with adds nothing";
    // The same grass request that did nothing at a free direction removes the joint when the
    // direction is taken.
    handler->SetJoint(Dir(4), &grass);
    EXPECT_TRUE(handler->JointedDirections().empty());
    EXPECT_TRUE(Pieces().empty());
}

TEST_F(HexJointHandlerTest, AMissingSpecialPieceFallsBackToTheRunPieces) {
    // In the table, 0 and 2 use the plain OneToOne, yet clearing only its flipped partner is
    // enough to bring back two Run_0 pieces.
    database.oneToOneWayJointPrefab_Flipped = {};
    Join({0, 2});
    EXPECT_EQ(Pieces(), (std::vector<std::string>{"Run_0", "Run_0"}));
}

TEST_F(HexJointHandlerTest, ARemovalKeepsTheOrderSoAWrappingRunShowsAsTwoUntilTheNextAddition) {
    Join({0, 1, 2, 3, 4, 5});
    handler->RemoveJointAtDirection(Dir(3));
    // Kept as listed, the remaining five split where the list begins.
    EXPECT_EQ(Pieces().size(), 2u);
    // With 3 gone, the directions 4, 5, 0, 1, 2 form one run around the hex. Taking 1 out and
    // asking for it again makes an addition, which puts the list in order from the start of that
    // run, so all five show as Run_4.
    handler->RemoveJointAtDirection(Dir(1));
    handler->SetJoint(Dir(1), &road);
    EXPECT_EQ(Pieces(), (std::vector<std::string>{"Run_4"}));
    handler->RemoveJoints();
    EXPECT_TRUE(handler->JointedDirections().empty());
    EXPECT_TRUE(Pieces().empty());
}

TEST_F(HexJointHandlerTest, EachLookUpDrawsOneOfTheDatabases) {
    HexJointDatabase other;
    for (int k = 0; k < 6; ++k) other.jointPrefabs.push_back({"Other_" + std::to_string(k)});
    // Opposite joints are runs of one, so no longer piece of this database is needed.
    runtime.Templates().Register("Other_0", [](engine::GameObject&) {});
    handler->hexJointDatabases = {&database, &other};
    std::vector<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        handler->SetJoint(Dir(0), &road);
        handler->SetJoint(Dir(3), &road);
        for (const std::string& name : Pieces()) seen.push_back(name);
        // Without clearing, the next round would ask for directions already joined and draw
        // nothing new. Forty rounds make it very unlikely that an even draw misses either
        // database.
        handler->RemoveJoints();
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Run_0"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Other_0"), seen.end());
}

TEST_F(HexJointHandlerTest, ARailHoldsTheRedrawBackUntilItHasAsManyLinksAsJoins) {
    HexRail& rail = handler->GetGameObject().AddComponent<HexRail>();
    HexRail& first = runtime.CreateObject("first").AddComponent<HexRail>();
    rail.LinkRail(&first);
    Join({0});
    EXPECT_EQ(Pieces(), (std::vector<std::string>{"Standalone"}));
    Join({3});
    EXPECT_EQ(handler->JointedDirections().size(), 2u);
    EXPECT_EQ(Pieces(), (std::vector<std::string>{"Standalone"})) << "one link, two joins: not yet";
    HexRail& second = runtime.CreateObject("second").AddComponent<HexRail>();
    HexRail& third = runtime.CreateObject("third").AddComponent<HexRail>();
    rail.LinkRail(&second);
    rail.LinkRail(&third);
    // This third join meets three links, so the pieces held back so far appear together: 0 and 1
    // as a pair, 3 as the single opposite 0.
    Join({1});
    EXPECT_EQ(Pieces(), (std::vector<std::string>{"OneToTwo", "Run_1"}));
}

TEST(HexJointDatabaseLookUp, ARunLengthOutsideTheListHasNoPiece) {
    HexJointDatabase database;
    database.jointPrefabs = {{"A"}, {"B"}};
    database.jointsAmount = 2;
    // The argument is a zero-based index, so a list of two accepts 0 and 1, and 2 is the first
    // value past its end.
    EXPECT_EQ(database.GetJointPrefab(1).name, "B");
    EXPECT_TRUE(database.GetJointPrefab(2).IsEmpty());
    EXPECT_TRUE(database.GetJointPrefab(-1).IsEmpty());
}

} // namespace
} // namespace quillmere
