/*
 * Tries the content's rail and station pieces on a small track board with the game's look
 * registered. The first test makes the caps on their own and checks the components they carry,
 * among them the inactive spawner that a station keeps. The second stands a station on the board
 * and places rails beside it through the same TilePlaced event that the board's listeners answer
 * to. It then waits for the cart, checks the joints that the links show and measures how high the
 * cart rides.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "../board/TrackBoard.h"
#include "art/HexMetrics.h"
#include "board/Cart.h"
#include "board/CartSpawner.h"
#include "board/HexJointHandler.h"
#include "board/HexRail.h"
#include "board/RailStation.h"
#include "content/ContentLoader.h"
#include "content/GameTemplates.h"
#include "engine/MeshRenderer.h"

namespace quillmere {
namespace {

// The shipped rails on a small board, with the game's look registered.
class RailTemplatesTest : public TrackBoard {
protected:
    void SetUp() override {
        TrackBoard::SetUp();
        loaded = ContentLoader::Load(std::filesystem::path(QUILLMERE_SOURCE_DIR) / "data");
        // The message is put together only when the assertion fails, so the empty list of a good
        // load is not touched.
        ASSERT_TRUE(loaded.Ok()) << loaded.problems.front().ToString();
        GameTemplates::Register(runtime, *loaded.catalogue);
        rail = loaded.catalogue->FindHex("Rail");
        station = loaded.catalogue->FindHex("Station");
        ASSERT_TRUE(rail && station);
    }

    // A piece of the content dressed for the type, standing on the cell.
    Hexagon& Dressed(GridSlot& cell, const HexagonData& type) {
        // The piece is made as a child of the cell, then dressed by Init, and only then handed to
        // the cell, so the cell never holds a hex without its type.
        const engine::Template* piece = loaded.catalogue->HexPieceTemplate().Resolve(runtime.Templates());
        Hexagon& hex = *runtime.Instantiate(*piece, &cell.GetTransform()).GetComponent<Hexagon>();
        std::vector<int> spawned;
        hex.Init(&type, spawned);
        cell.SetHex(&hex);
        return hex;
    }

    void PlaceRail(Coordinates at) {
        GridSlot& cell = At(at);
        Dressed(cell, *rail);
        std::vector<GridSlot*> tile{&cell};
        // Raised after the cell holds its rail, because listeners are given only the cell and have
        // to find the hex through it.
        EventsManager::TilePlaced.Raise(tile);
    }

    ContentLoadResult loaded;
    const HexagonData* rail = nullptr;
    const HexagonData* station = nullptr;
};

TEST_F(RailTemplatesTest, RailCapsCarryARailBesideTheirJointsAndAStationKeepsItsCartWaiting) {
    engine::GameObject& track = *runtime.InstantiateNamed(rail->Prefabs().front().hexCap.name);
    HexRail* trackRail = track.GetComponent<HexRail>();
    ASSERT_NE(trackRail, nullptr);
    EXPECT_FALSE(trackRail->isRailStart);
    // Compared by address: the cap must point at the catalogue's own Grass record, not at an equal
    // copy.
    EXPECT_EQ(trackRail->nonJointableData, loaded.catalogue->FindHex("Grass"));
    ASSERT_NE(track.GetComponent<HexJointHandler>(), nullptr);
    EXPECT_FALSE(track.GetComponent<HexJointHandler>()->JointsAutomaticallyOnPlacement());
    EXPECT_EQ(track.GetComponent<RailStation>(), nullptr);

    engine::GameObject& stop = *runtime.InstantiateNamed(station->Prefabs().front().hexCap.name);
    ASSERT_NE(stop.GetComponent<HexRail>(), nullptr);
    EXPECT_TRUE(stop.GetComponent<HexRail>()->isRailStart);
    ASSERT_NE(stop.GetComponent<RailStation>(), nullptr);
    engine::GameObject* waiting = stop.GetComponent<RailStation>()->spawner.Get();
    ASSERT_NE(waiting, nullptr);
    // The spawner is there but switched off, so making a station on its own brings no cart into
    // the world.
    EXPECT_FALSE(waiting->ActiveSelf());
    EXPECT_EQ(waiting->GetComponent<CartSpawner>()->cartPrefab.name, "Cart_0");
    EXPECT_EQ(runtime.FindObjectOfType<Cart>(), nullptr);

    engine::GameObject& cart = *runtime.InstantiateNamed("Cart_0");
    EXPECT_NE(cart.GetComponent<Cart>(), nullptr);
}

TEST_F(RailTemplatesTest, TheCartSetsOffOnceTheStationHasItsFirstLinkAndTheTrackShowsItsJoints) {
    MakeRows({6});
    // The station stands on its cell before the board is built, so it belongs to the starting
    // board and no TilePlaced is raised for it. The first cell found is the one at (0, 0, 0)
    // below.
    Dressed(*GridManager::Instance()->GetGameObject().GetComponentInChildren<GridSlot>(), *station);
    BuildBoard();
    runtime.StepFrames(3);
    // With no rail beside it the station has no link, and the cart must not have appeared.
    EXPECT_EQ(runtime.FindObjectOfType<Cart>(), nullptr);

    PlaceRail({1, -1, 0});
    PlaceRail({2, -2, 0});
    runtime.StepFrames(3);
    std::vector<Cart*> carts = runtime.FindObjectsOfType<Cart>();
    ASSERT_EQ(carts.size(), 1u);
    Cart& cart = *carts.front();
    EXPECT_EQ(cart.Mine(), At({0, 0, 0}).Hex());
    EXPECT_EQ(cart.CurrentPath().front(), &At({0, 0, 0}));
    EXPECT_TRUE(cart.IsMoving());

    // The station and the rails show the joints of their links.
    EXPECT_EQ(At({0, 0, 0}).Hex()->JointHandler()->JointedDirections().size(), 1u);
    EXPECT_EQ(At({1, -1, 0}).Hex()->JointHandler()->JointedDirections().size(), 2u);
    EXPECT_FALSE(At({1, -1, 0}).Hex()->JointHandler()->InstantiatedJoints().empty());

    // Waits until the cart has gone over to the first rail's cell, for at most 600 frames, so that
    // the height is read during the ride and not at the start.
    ASSERT_TRUE(runtime.StepUntil([&] { return cart.GetTransform().Parent() == &At({1, -1, 0}).GetTransform(); }, 600));
    // Riding, the cart's root is on the cells' ground and its body on the caps' top, as a pawn's.
    runtime.StepFrames(10);
    glm::vec3 at = cart.GetTransform().Position();
    // The row is flat, so the station cell's height serves for the neighbouring cell as well.
    EXPECT_NEAR(at.y, At({0, 0, 0}).GetTransform().Position().y, 1e-4f);
    glm::vec3 body = cart.GetGameObject().GetComponentInChildren<engine::MeshRenderer>()->GetTransform().Position();
    EXPECT_NEAR(body.y - at.y, art::HexMetrics::CapTop * cart.GetTransform().LossyScale().y, 1e-4f);
}

} // namespace
} // namespace quillmere
