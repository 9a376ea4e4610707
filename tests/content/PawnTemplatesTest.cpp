/*
 * Checks the pawn templates the content names, first that each one makes an object with a Pawn on
 * it, then that a real level's pawn walks. The second test builds the board of the first level
 * with a start cell, puts a matching hex beside that cell and raises PathFound by hand. It then
 * follows the pawn out and back, reading its height in the middle of a step.
 */
#include <gtest/gtest.h>

#include "TemplatesFixture.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "art/HexMetrics.h"
#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "board/Pawn.h"
#include "content/ContentLoader.h"
#include "content/GameTemplates.h"
#include "content/LevelScene.h"
#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Runtime.h"

namespace quillmere {
namespace {

class PawnTemplatesTest : public testing::TemplatesFixture {};

TEST_F(PawnTemplatesTest, EveryPawnTemplateWalks) {
    for (const HexagonData& hex : loaded.catalogue->hexes) {
        for (const TemplateRef& pawn : hex.PathfinderPawnPrefabs()) {
            engine::GameObject* made = runtime.InstantiateNamed(pawn.name);
            ASSERT_NE(made, nullptr) << pawn.name;
            EXPECT_NE(made->GetComponent<Pawn>(), nullptr) << pawn.name;
        }
    }
}

TEST_F(PawnTemplatesTest, ThePawnOfALevelsStartCellWalksAFoundPathOnTheGround) {
    // The first level of the content with a pawn's start cell.
    const LevelBoard* board = nullptr;
    const BoardCell* start = nullptr;
    for (const LevelData& level : loaded.catalogue->Levels()) {
        const LevelBoard* drawn = loaded.catalogue->BoardOf(level);
        // Once a start cell is found the remaining levels are passed over, so the first in
        // catalogue order wins. Levels without a board are skipped as well.
        if (!drawn || start) continue;
        for (const BoardCell& cell : drawn->cells)
            if (cell.pathfinderType == PathfinderTypes::Start && !start) start = &cell, board = drawn;
    }
    ASSERT_NE(start, nullptr) << "no level has a start cell";

    LevelScene::BuildBoard(runtime, *board, loaded.catalogue->HexPieceTemplate());
    ASSERT_TRUE(runtime.StepUntil([] { return GridManager::Instance()->IsSetUp(); }, 30));
    std::vector<Pawn*> pawns = runtime.FindObjectsOfType<Pawn>();
    ASSERT_EQ(pawns.size(), 1u);
    Pawn& pawn = *pawns.front();
    const HexagonData& type = *pawn.StartHex()->Data();

    // A second hex of the start's type next to it, and a path between them.
    GridSlot& from = *GridManager::Instance()->SlotAt(start->coords);
    GridSlot* to = nullptr;
    // Takes the first neighbour that is neither an obstacle nor already holds a hex, so that the
    // new piece replaces nothing.
    for (GridSlot* cell : GridManager::Instance()->GetNeighbors(start->coords))
        if (!cell->IsObstable() && !cell->Hex() && !to) to = cell;
    ASSERT_NE(to, nullptr);
    const engine::Template* piece = loaded.catalogue->HexPieceTemplate().Resolve(runtime.Templates());
    ASSERT_NE(piece, nullptr);
    Hexagon& hex = *runtime.Instantiate(*piece, &to->GetTransform()).GetComponent<Hexagon>();
    std::vector<int> spawned;
    hex.Init(&type, spawned);
    // The cell must hold its hex before the path is announced, as the path's cells are expected to
    // be covered; the ground height further down is also read from it.
    to->SetHex(&hex);

    std::vector<GridSlot*> path{&from, to};
    EventsManager::PathFound.Raise(type, path);
    // There, and on the way back.
    ASSERT_EQ(pawn.GetTransform().Parent(), &to->GetTransform());
    // The parent changes when the way back begins, not when it ends, which is why the pawn is
    // still moving afterwards.
    ASSERT_TRUE(runtime.StepUntil([&] { return pawn.GetTransform().Parent() == &from.GetTransform(); }, 600));
    // Half of the walk: duration * 30 frames of 1/60 second is half the duration, so a step of 1
    // second is read after 30 frames, at 0.5 seconds.
    runtime.StepFrames(static_cast<int>(pawn.lerpDuration * 30.0f), 1.0f / 60.0f);
    ASSERT_TRUE(pawn.IsMoving());
    glm::vec3 at = pawn.GetTransform().Position();
    float fromGround = from.GetTransform().Position().y + from.Hex()->Height();
    float toGround = to->GetTransform().Position().y + to->Hex()->Height();
    // The two cells may differ in height, so between them the pawn has to be within the range of
    // both grounds, give or take rounding.
    EXPECT_GE(at.y, std::min(fromGround, toGround) - 1e-4f);
    EXPECT_LE(at.y, std::max(fromGround, toGround) + 1e-4f);
    glm::vec3 figure = pawn.GetGameObject().GetComponentInChildren<engine::MeshRenderer>()->GetTransform().Position();
    // The figure stands above the pawn's root by the height of a cap's top, scaled as the pawn is
    // in the world.
    EXPECT_NEAR(figure.y - at.y, art::HexMetrics::CapTop * pawn.GetTransform().LossyScale().y, 1e-4f);
}

} // namespace
} // namespace quillmere
