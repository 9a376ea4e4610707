/*
 * Plays hexes onto shipped levels in a running scene and checks how neighbouring pieces react,
 * both in the joints they show and in the height they rise to. The fixture loads a level, steps
 * the runtime until the grid manager reports that it is set up, and keeps that manager in a member
 * which the placing helper and the tests share. Each placement ends with a grid update, so joints
 * and elevation can be read right after it, while heights are read after more frames have run.
 */
#include <gtest/gtest.h>

#include "TemplatesFixture.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/HexJointHandler.h"
#include "board/Hexagon.h"
#include "content/ContentLoader.h"
#include "content/GameTemplates.h"
#include "content/LevelScene.h"
#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Runtime.h"

namespace quillmere {
namespace {

// A shipped level built with the game's own templates, with hexes put on it
// the way the tile controller puts them: a piece instanced on the cell,
// dressed for its type, set on the cell, then the board updated.
class BoardInPlayTest : public testing::TemplatesFixture {
protected:
    void SetUp() override {
        TemplatesFixture::SetUp();
        // A fatal failure in the base SetUp leaves that function alone, so it has to be checked
        // here before the catalogue is used.
        if (HasFatalFailure()) return;
        LevelScene::RegisterAll(runtime, *loaded.catalogue);
        runtime.LoadScene(loaded.catalogue->Worlds().Worlds()[0]->Levels()[0]->SceneInfo().SceneName());
        // The scene needs frames before its grid is ready. The assertion stops the test here if
        // that never happens, so the tests can use grid without a null check.
        ASSERT_TRUE(
            runtime.StepUntil([] { return GridManager::Instance() && GridManager::Instance()->IsSetUp(); }, 30));
        grid = GridManager::Instance();
    }

    // The name must exist in the catalogue, because the lookup result is dereferenced straight
    // away.
    const HexagonData& Type(const char* name) const { return *loaded.catalogue->FindHex(name); }

    // The coordinates must name a cell of the loaded level: EXPECT_NE records a missing one but
    // does not leave the function, and the ASSERT forms cannot be used where a value is returned.
    Hexagon& Place(Coordinates at, const HexagonData& type) {
        GridSlot* cell = grid->SlotAt(at);
        EXPECT_NE(cell, nullptr) << at.ToString();
        const engine::Template* piece = loaded.catalogue->HexPieceTemplate().Resolve(runtime.Templates());
        EXPECT_NE(piece, nullptr);
        Hexagon& hex = *runtime.Instantiate(*piece, &cell->GetTransform()).GetComponentInChildren<Hexagon>();
        std::vector<int> tile;
        hex.Init(&type, tile);
        cell->SetHex(&hex);
        hex.OnPlacement();
        grid->UpdateGrid({cell}, true, false);
        return hex;
    }

    GridManager* grid = nullptr;
};

TEST_F(BoardInPlayTest, RoadsPlacedSideBySideShowJointPiecesTowardEachOther) {
    // Along the bottom row of the first level: (0, 0, 0), (1, -1, 0), (2, -2, 0).
    Hexagon& first = Place({0, 0, 0}, Type("Road"));
    Hexagon& second = Place({1, -1, 0}, Type("Road"));
    ASSERT_NE(first.JointHandler(), nullptr) << "the road's caps carry a joint handler";
    // The first road was placed with no neighbour, so its one joint must come from the update made
    // when the second road was placed.
    EXPECT_EQ(first.JointHandler()->JointedDirections().size(), 1u);
    ASSERT_EQ(first.JointHandler()->InstantiatedJoints().size(), 1u);
    EXPECT_TRUE(first.JointHandler()->InstantiatedJoints().front());
    EXPECT_EQ(second.JointHandler()->JointedDirections().size(), 1u) << "the newer road joins the older at once";
    Place({2, -2, 0}, Type("Road"));
    EXPECT_EQ(second.JointHandler()->JointedDirections().size(), 2u);
    EXPECT_EQ(second.JointHandler()->InstantiatedJoints().size(), 2u) << "two opposite directions: two singles";
}

TEST_F(BoardInPlayTest, TheMiddlePieceOfAThreeCellRoadLaidLastJoinsBothNeighbours) {
    Hexagon& left = Place({0, 0, 0}, Type("Road"));
    Hexagon& right = Place({2, -2, 0}, Type("Road"));
    Hexagon& middle = Place({1, -1, 0}, Type("Road"));
    // The outer roads are two cells apart and do not touch. Laying the middle one has to give it
    // two joints and each outer road one, all in the same update.
    EXPECT_EQ(middle.JointHandler()->JointedDirections().size(), 2u);
    EXPECT_EQ(middle.JointHandler()->InstantiatedJoints().size(), 2u);
    EXPECT_EQ(left.JointHandler()->JointedDirections().size(), 1u);
    EXPECT_EQ(right.JointHandler()->JointedDirections().size(), 1u);
}

// The coast drawn along the top of the first level of world 2, and the ash
// that covers the hills of world 6, join their kind before any tile is laid.
TEST_F(BoardInPlayTest, StartingHexesJoinTheirKindFromTheFirstFrame) {
    for (auto [world, level] : {std::pair{2, 0}, {6, 0}}) {
        SCOPED_TRACE("w" + std::to_string(world) + "_l" + std::to_string(level));
        runtime.LoadScene(loaded.catalogue->Worlds().Worlds()[world]->Levels()[level]->SceneInfo().SceneName());
        ASSERT_TRUE(
            runtime.StepUntil([] { return GridManager::Instance() && GridManager::Instance()->IsSetUp(); }, 30));
        // Another level has been loaded since SetUp, so the pointer is fetched again.
        grid = GridManager::Instance();
        int joinedPairs = 0;
        for (GridSlot* cell : grid->Cells()) {
            const HexJointHandler* handler = cell->Hex() ? cell->Hex()->JointHandler() : nullptr;
            if (!handler) continue;
            // The expected number of joints is worked out from the neighbours themselves: one for
            // each occupied neighbouring cell whose hex type appears in this handler's jointables,
            // however often it is listed there.
            std::size_t alike = 0;
            for (GridSlot* next : grid->GetNotEmptyNeighbors(cell->coords))
                if (std::count(handler->jointables.begin(), handler->jointables.end(), next->Hex()->Data())) ++alike;
            EXPECT_EQ(handler->JointedDirections().size(), alike) << cell->coords.ToString();
            joinedPairs += static_cast<int>(alike);
        }
        // Without this check the loop would also pass on a board where nothing joins, since zero
        // directions would match zero neighbours. Two hexes that join each other add two to the
        // sum, which does no harm to a test for more than zero.
        EXPECT_GT(joinedPairs, 0) << "the board starts with hexes side by side that join";
    }
}

TEST_F(BoardInPlayTest, AGrowingMeadowRisesStepByStep) {
    const HexagonData& grass = Type("Grass");
    // With a rate of zero the height checks below would hold even if nothing rose.
    ASSERT_GT(grass.ElevationRate(), 0.0f);
    Hexagon& oldest = Place({0, 0, 0}, grass);
    Place({1, -1, 0}, grass);
    Place({2, -2, 0}, grass);
    // Elevation counts steps and already reads 2 after the third placement; the frames run next
    // give the height time to follow.
    EXPECT_EQ(oldest.Elevation(), 2.0f);
    runtime.StepFrames(120);
    EXPECT_NEAR(oldest.Height(), 2.0f * grass.ElevationRate(), 1e-6f);
    // Subtracting the newest cap's position cancels any base offset the two caps share, leaving
    // two steps of the elevation rate.
    EXPECT_NEAR(oldest.HexCapMesh()->GetTransform().LocalPosition().y -
                    grid->SlotAt({2, -2, 0})->Hex()->HexCapMesh()->GetTransform().LocalPosition().y,
                2.0f * grass.ElevationRate(), 1e-4f)
        << "the oldest cap stands two steps above the newest";
}

} // namespace
} // namespace quillmere
