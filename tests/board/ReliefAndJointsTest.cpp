/*
 * Checks what a board update does to the pieces around a placed or undone tile: regions of one
 * type rise or sink, and joints are made or removed. Both follow the same order. The hexes are set
 * or destroyed first, then UpdateGrid is called once with the tile's cells, its last argument
 * telling an undo from a placement. Elevation is read here in steps, not in units of height.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawnBoard.h"
#include "TestPieces.h"
#include "board/HexJointDatabase.h"
#include "board/HexJointHandler.h"
#include "tween/CollectionUtils.h"

namespace quillmere {
namespace {

using testing::TestPieces;

class ReliefAndJointsTest : public testing::DrawnBoard {
protected:
    ReliefAndJointsTest() {
        TestPieces::RegisterPiece(runtime);
        pieceTemplate = TestPieces::kPiece;
        grass.elevationRate = 0.1f;
        road.elevationRate = 0.1f;
    }

    // A placement as the level flow handles it: hexes set, then the board updated.
    std::vector<GridSlot*> Place(const std::vector<Coordinates>& cells, const HexagonData& type) {
        // The whole tile is on the board before the single update, so its hexes are judged
        // together and not one after another.
        std::vector<GridSlot*> placed;
        for (Coordinates at : cells) {
            Put(at, type);
            placed.push_back(&At(at));
        }
        grid->UpdateGrid(placed, true, false);
        return placed;
    }

    // An undo: the tile's hexes are destroyed, then the board is told.
    void Undo(const std::vector<GridSlot*>& cells) {
        // Cells that hold no hex are passed over here but still go to the update, which then finds
        // the whole tile empty.
        for (GridSlot* cell : cells)
            if (Hexagon* hex = cell->Hex()) runtime.DestroyImmediate(hex->GetGameObject());
        grid->UpdateGrid(cells, true, true);
    }

    std::vector<float> Reliefs(const std::vector<Coordinates>& cells) {
        std::vector<float> reliefs;
        // An empty cell reads as -99, a value no relief in these tests takes, so it cannot be
        // confused with a hex at height zero.
        for (Coordinates at : cells) reliefs.push_back(At(at).Hex() ? At(at).Hex()->Elevation() : -99.0f);
        return reliefs;
    }
};

const std::vector<Coordinates> kRow{{0, 0, 0}, {1, -1, 0}, {2, -2, 0}, {3, -3, 0}, {4, -4, 0}};

TEST_F(ReliefAndJointsTest, ARegionRisesOneStepForEachHexAddedToIt) {
    Build("g g g . . w\n");
    Place({{3, -3, 0}}, grass);
    EXPECT_EQ(Reliefs(kRow), (std::vector<float>{1, 1, 1, 0, -99}));
    Place({{4, -4, 0}}, grass);
    // The fourth hex joined at zero and rises to 1 when the fifth arrives, while the first three
    // reach 2. Older hexes thus stand higher.
    EXPECT_EQ(Reliefs(kRow), (std::vector<float>{2, 2, 2, 1, 0}));
    EXPECT_EQ(At({5, -5, 0}).Hex()->Elevation(), 0.0f) << "another type";
}

TEST_F(ReliefAndJointsTest, ATileTouchingARegionTwiceRaisesItOnceAndItsUndoLowersTheSameHexes) {
    Build(" . . . .\n"
          "g g g w g\n");
    const std::vector<Coordinates> older{{0, 0, 0}, {1, -1, 0}, {2, -2, 0}, {4, -4, 0}};
    std::vector<GridSlot*> tile = Place({{1, 0, -1}, {2, -1, -1}}, grass);
    // The tile touches the region at three cells yet raises it by one step, not by one for each
    // hex or contact. The grass at (4, -4, 0) lies behind water and stays at zero.
    EXPECT_EQ(Reliefs(older), (std::vector<float>{1, 1, 1, 0}));
    EXPECT_EQ(Reliefs({{1, 0, -1}, {2, -1, -1}}), (std::vector<float>{0, 0}));
    Undo(tile);
    EXPECT_EQ(Reliefs(older), (std::vector<float>{0, 0, 0, 0}));
}

TEST_F(ReliefAndJointsTest, TwoTypesOfOneTileRaiseTheirOwnRegionsInOneUpdate) {
    Build("g . . r\n");
    std::vector<std::pair<Coordinates, const HexagonData*>> hexes{{{1, -1, 0}, &grass}, {{2, -2, 0}, &road}};
    std::vector<GridSlot*> cells;
    for (auto [at, type] : hexes) {
        Put(at, *type);
        cells.push_back(&At(at));
    }
    grid->UpdateGrid(cells, true, false);
    // The two new hexes lie side by side but differ in type, so neither raises the other; each
    // lifts the old hex of its own type.
    EXPECT_EQ(Reliefs({{0, 0, 0}, {1, -1, 0}, {2, -2, 0}, {3, -3, 0}}), (std::vector<float>{1, 0, 0, 1}));
}

class JointUpdateTest : public ReliefAndJointsTest {
protected:
    // Six joint prefabs are listed, but templates are registered for the first three and the
    // standalone one. A test that brings up another has to register it.
    JointUpdateTest() {
        for (int k = 0; k < 6; ++k) database.jointPrefabs.push_back({"Joint_" + std::to_string(k)});
        database.standaloneJointPrefab = {"Joint_Alone"};
        for (const char* name : {"Joint_0", "Joint_1", "Joint_2", "Joint_Alone"})
            runtime.Templates().Register(name, [](engine::GameObject&) {});
    }

    // The cell must already hold a piece, since the handler is added to it. The handler keeps a
    // pointer to the fixture's database, so that has to outlive the update.
    HexJointHandler& GiveHandler(Coordinates at, std::vector<const HexagonData*> jointables, bool automatic) {
        HexJointHandler& handler = At(at).Hex()->GetGameObject().AddComponent<HexJointHandler>();
        handler.jointables = std::move(jointables);
        handler.jointsAutomaticallyOnPlacement = automatic;
        handler.hexJointDatabases = {&database};
        return handler;
    }

    glm::vec3 Towards(Coordinates from, Coordinates to) {
        return glm::normalize(At(to).GetTransform().Position() - At(from).GetTransform().Position());
    }

    HexJointDatabase database;
};

TEST_F(JointUpdateTest, AHexThatJoinsAutomaticallyJoinsTheNewNeighbourWhichJoinsItAtOnce) {
    Build("r . .\n");
    HexJointHandler& old = GiveHandler({0, 0, 0}, {&road}, true);
    Put({1, -1, 0}, road);
    HexJointHandler& fresh = GiveHandler({1, -1, 0}, {&road}, true);
    // The update is called directly and not through Place, which would run it before the new hex
    // could be given its handler.
    grid->UpdateGrid({&At({1, -1, 0})}, true, false);
    ASSERT_EQ(old.JointedDirections().size(), 1u);
    EXPECT_LT(CollectionUtils::Angle(old.JointedDirections()[0], Towards({0, 0, 0}, {1, -1, 0})), 0.5f);
    EXPECT_EQ(old.InstantiatedJoints().size(), 1u);
    ASSERT_EQ(fresh.JointedDirections().size(), 1u) << "the new hex is told of its neighbours with them";
    EXPECT_LT(CollectionUtils::Angle(fresh.JointedDirections()[0], Towards({1, -1, 0}, {0, 0, 0})), 0.5f);
    // A hex placed beside it tells it again; only the road neighbour is joined.
    Place({{2, -2, 0}}, grass);
    EXPECT_EQ(fresh.JointedDirections().size(), 1u);
}

TEST_F(JointUpdateTest, AnUndoRemovesEveryJointTowardTheEmptiedCell) {
    // Also from a hex that joins its own type: a road keeps no stub toward an undone road.
    Build("r . r\n");
    HexJointHandler& automatic = GiveHandler({0, 0, 0}, {&road}, true);
    HexJointHandler& byHand = GiveHandler({2, -2, 0}, {&road}, false);
    std::vector<GridSlot*> tile = Place({{1, -1, 0}}, road);
    EXPECT_EQ(automatic.JointedDirections().size(), 1u);
    EXPECT_TRUE(byHand.JointedDirections().empty()) << "it does not join automatically";
    // This joint is made by hand toward the cell about to be emptied. The undo has to remove it
    // too, although this handler does not join automatically.
    byHand.SetJoint(Towards({2, -2, 0}, {1, -1, 0}), &road);
    Undo(tile);
    EXPECT_TRUE(automatic.JointedDirections().empty());
    EXPECT_TRUE(automatic.InstantiatedJoints().empty());
    EXPECT_TRUE(byHand.JointedDirections().empty());
}

} // namespace
} // namespace quillmere
