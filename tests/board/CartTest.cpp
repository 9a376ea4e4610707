/*
 * Rides a Cart along rails on a board of hexes and checks its path, its position and what it does
 * when an undo removes a hex. The usual flow is to lay a track, switch on a spawner on its first
 * hex and step the runtime in quarter-second frames, four to a segment. Neighbouring cells are one
 * unit apart in x, so positions can be worked out from the frame count. Tests with an undo
 * register a Supply on the Undo event before the cart is spawned and remove it at the end, because
 * the event holds the address of a local.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "RailBoard.h"
#include "board/Cart.h"
#include "board/CartSpawner.h"
#include "board/RailStation.h"
#include "engine/BoxCollider.h"
#include "engine/MeshRenderer.h"

namespace quillmere {
namespace {

// A quarter is exact in binary, so the frames add up to whole segments without rounding drift.
constexpr float kFrame = 0.25f;

class CartTest : public RailBoard {
protected:
    void SetUp() override {
        RailBoard::SetUp();
        // Spawners find the cart by this template name, so it has to be registered before one is
        // switched on. The renderer is there because the tests read the cart's visibility from it.
        runtime.Templates().Register("Cart_Test", [](engine::GameObject& root) {
            Cart& cart = root.AddComponent<Cart>();
            cart.slerpEnabled = false;
            root.AddComponent<engine::MeshRenderer>();
            auto& body = root.AddComponent<engine::BoxCollider>();
            body.SetSize(glm::vec3(0.1f));
            body.SetTrigger(true);
        });
        MakeRows({8, 8, 8});
        BuildBoard();
    }

    // Switches on a spawner on the track's start hex, as the content does
    // once the track is there.
    Cart& SpawnCart(const HexRail& start) {
        engine::GameObject& spawner = start.Hex()->GetGameObject().CreateChild("Spawner");
        // Switching the spawner on is what makes the cart, so the prefab has to be set while it is
        // still off.
        spawner.SetActive(false);
        spawner.AddComponent<CartSpawner>().cartPrefab = TemplateRef{"Cart_Test"};
        spawner.SetActive(true);
        Cart* cart = spawner.GetComponentInChildren<Cart>();
        EXPECT_NE(cart, nullptr);
        return *cart;
    }

    // Turns coordinates into the board's own slots, so that a path compares by identity and order.
    std::vector<GridSlot*> Cells(const std::vector<Coordinates>& at) {
        std::vector<GridSlot*> cells;
        for (const Coordinates& c : at) cells.push_back(&At(c));
        return cells;
    }
};

const std::vector<Coordinates> kStraight = {{0, 0, 0}, {1, -1, 0}, {2, -2, 0}, {3, -3, 0}};

TEST_F(CartTest, AStraightTrackIsRiddenInOrderAndBackAfterTheTurn) {
    std::vector<HexRail*> track = LayTrack(kStraight);
    // Stands in the cart's way on the start hex. The first step is expected to switch it off, but
    // not the cart's own collider, which is in the same place.
    engine::GameObject& bumper = track.front()->Hex()->GetGameObject().CreateChild("Bumper");
    bumper.AddComponent<engine::BoxCollider>();
    Cart& cart = SpawnCart(*track.front());
    EXPECT_EQ(cart.StartHex(), track.front()->Hex());

    runtime.Step(kFrame);
    EXPECT_EQ(cart.Mine(), track.front()->Hex());
    EXPECT_EQ(cart.StartRail(), track.front());
    EXPECT_EQ(cart.CurrentPath(), Cells(kStraight));
    EXPECT_FALSE(bumper.ActiveSelf());
    EXPECT_TRUE(cart.GetGameObject().GetComponent<engine::BoxCollider>()->GetGameObject().ActiveSelf());

    // With the step above this makes twelve frames, or 3 seconds. The path is already reversed on
    // the frame of arrival, so four more frames bring x from 3 back to 2.
    runtime.StepFrames(11, kFrame); // three segments: at the far end, turned round
    EXPECT_NEAR(cart.GetTransform().Position().x, 3.0f, 1e-4f);
    EXPECT_EQ(cart.StartHex(), track.back()->Hex());
    EXPECT_EQ(cart.CurrentPath(), Cells({kStraight.rbegin(), kStraight.rend()}));
    EXPECT_NEAR(cart.GetTransform().Forward().z, -1.0f, 1e-4f);
    runtime.StepFrames(4, kFrame);
    EXPECT_NEAR(cart.GetTransform().Position().x, 2.0f, 1e-4f);
}

// The junction at (2, -2, 0) leads on to (3, -3, 0) or up a branch of two.
const std::vector<Coordinates> kTrunk = {{0, 0, 0}, {1, -1, 0}, {2, -2, 0}, {3, -3, 0}};
const std::vector<Coordinates> kBranch = {{2, -1, -1}, {2, 0, -2}};

TEST_F(CartTest, RidesOverAJunctionTakeEitherBranchAndNeverEnterACellTwice) {
    std::vector<HexRail*> track = LayTrack(kTrunk);
    for (const Coordinates& at : kBranch) PlaceRail(at);
    // The cell before it, the cell after it on the trunk and the first cell of the branch.
    ASSERT_EQ(At({2, -2, 0}).Hex()->Rail()->LinkedRails().size(), 3u);

    std::set<std::vector<GridSlot*>> rides;
    // Fixed seeds give the same rides on each run, and forty of them are enough to meet both
    // branches.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        runtime.GetRandom().SetSeed(seed);
        Pawn::Path ride = Cart::CreateCartPath(*track.front()->Hex());
        // The set drops repeats, so equal sizes mean that no cell was entered twice.
        std::set<GridSlot*> seen(ride.begin(), ride.end());
        EXPECT_EQ(seen.size(), ride.size());
        ASSERT_FALSE(ride.empty());
        EXPECT_EQ(ride.front(), &At({0, 0, 0}));
        for (std::size_t i = 1; i < ride.size(); ++i) {
            const auto& links = ride[i - 1]->Hex()->Rail()->LinkedRails();
            HexRail* next = ride[i]->Hex()->Rail();
            EXPECT_TRUE(std::any_of(links.begin(), links.end(), [&](const auto& link) { return link.Get() == next; }));
        }
        rides.insert(ride);
    }
    // Comparing whole sets shows both that the two rides occur and that no third one does, such as
    // a ride that stops at the junction.
    EXPECT_EQ(rides, (std::set<std::vector<GridSlot*>>{
                         Cells(kTrunk), Cells({{0, 0, 0}, {1, -1, 0}, {2, -2, 0}, {2, -1, -1}, {2, 0, -2}})}));
}

TEST_F(CartTest, ARideEndsOnTheHundredAndFirstDrawOfAStep) {
    std::vector<HexRail*> track = LayTrack({{0, 0, 0}, {1, -1, 0}});
    runtime.GetRandom().SetSeed(7);
    // A copy of the generator in the same state, to be advanced by hand and compared afterwards.
    engine::Random expected = runtime.GetRandom();
    EXPECT_EQ(Cart::CreateCartPath(*track.front()->Hex()), Cells({{0, 0, 0}, {1, -1, 0}}));
    // One draw finds the second cell; from there every draw leads back.
    for (int i = 0; i < 1 + Cart::kMaxDraws; ++i) expected.Range(0, 1);
    // The next numbers agree only if the path used as many draws as the loop above. The second
    // cell links back to the first alone, so its draws run until kMaxDraws ends the ride.
    EXPECT_EQ(runtime.GetRandom().NextUInt(), expected.NextUInt());
}

TEST_F(CartTest, ARailWithoutLinksGivesARideOfItsOwnCellAndTheCartStands) {
    std::vector<HexRail*> track = LayTrack({{0, 0, 0}});
    EXPECT_EQ(Cart::CreateCartPath(*track.front()->Hex()), Cells({{0, 0, 0}}));
    Cart& cart = SpawnCart(*track.front());
    // Time enough for two segments, had there been anywhere to go.
    runtime.StepFrames(8, kFrame);
    EXPECT_FALSE(cart.IsMoving());
    EXPECT_NEAR(cart.GetTransform().Position().x, 0.0f, 1e-5f);
}

// The tile supply's undo as far as the cart sees it.
struct Supply {
    engine::Runtime& runtime;
    engine::Ref<engine::GameObject> lastTile;
    // The hex goes first, so listeners to TileRemoved already see the board without it. The event
    // is raised even when there is no tile left to destroy.
    void OnUndo() {
        if (engine::GameObject* tile = lastTile.Get()) runtime.DestroyImmediate(*tile);
        EventsManager::TileRemoved.Raise();
    }
};

TEST_F(CartTest, AfterAnUndoTakesTheHexUnderItTheCartRespawnsOnItsStart) {
    std::vector<HexRail*> track = LayTrack(kStraight);
    Supply supply{runtime, &track[2]->Hex()->GetGameObject()};
    EventsManager::Undo.Add(&supply, &Supply::OnUndo);
    Cart& cart = SpawnCart(*track.front());
    runtime.StepFrames(8, kFrame); // two segments: on the third cell
    ASSERT_NEAR(cart.GetTransform().Position().x, 2.0f, 1e-4f);

    EventsManager::Undo.Raise();
    auto* look = cart.GetGameObject().GetComponent<engine::MeshRenderer>();
    // Hidden within the event itself: no step has run since the undo.
    EXPECT_FALSE(look->Enabled());
    EXPECT_NEAR(cart.GetTransform().Position().x, 0.0f, 1e-5f);
    EXPECT_EQ(cart.StartHex(), track.front()->Hex());
    // The third cell lost its hex, so the new path ends at the second, whose rail is left with its
    // link back only.
    EXPECT_EQ(cart.CurrentPath(), Cells({{0, 0, 0}, {1, -1, 0}}));
    EXPECT_EQ(track[1]->LinkedRails().size(), 1u);

    runtime.Step(kFrame);
    EXPECT_FALSE(look->Enabled());
    runtime.StepFrames(2, kFrame);
    EXPECT_TRUE(look->Enabled());
    EXPECT_NEAR(cart.GetTransform().Position().x, 0.0f, 1e-5f); // stands one segment long
    // Five frames since the undo: four standing still, then one of movement, a quarter of a
    // segment.
    runtime.StepFrames(2, kFrame);
    EXPECT_NEAR(cart.GetTransform().Position().x, 0.25f, 1e-4f);
    EventsManager::Undo.Remove(&supply, &Supply::OnUndo);
}

TEST_F(CartTest, ARideOntoACellAnUndoEmptiedOnTheWayEndsBackAtTheStart) {
    std::vector<HexRail*> track = LayTrack(kStraight);
    Supply supply{runtime, &track.back()->Hex()->GetGameObject()};
    EventsManager::Undo.Add(&supply, &Supply::OnUndo);
    Cart& cart = SpawnCart(*track.front());
    runtime.StepFrames(2, kFrame); // on the way to the second cell
    EventsManager::Undo.Raise();
    auto* look = cart.GetGameObject().GetComponent<engine::MeshRenderer>();
    // The lost hex is not the one under the cart, so the ride goes on unchanged, old path
    // included, until the cart gets there.
    EXPECT_TRUE(look->Enabled());
    EXPECT_EQ(cart.CurrentPath(), Cells(kStraight));

    // Twelve frames in all are three segments, which is the moment the cart reaches the missing
    // hex and is sent back to its start.
    runtime.StepFrames(10, kFrame); // arrived on the emptied cell
    EXPECT_FALSE(look->Enabled());
    EXPECT_NEAR(cart.GetTransform().Position().x, 0.0f, 1e-5f);
    EXPECT_EQ(cart.CurrentPath(), Cells({kStraight.begin(), kStraight.end() - 1}));
    runtime.StepFrames(4, kFrame);
    EXPECT_TRUE(look->Enabled());
    EXPECT_TRUE(cart.IsMoving());
    EventsManager::Undo.Remove(&supply, &Supply::OnUndo);
}

TEST_F(CartTest, AStationSendsItsCartOffAtTheFirstLinkAndAgainOnceAnUndoneTrackIsLaidAgain) {
    // The vector is a temporary, but the rail it points to belongs to the board and outlives it.
    HexRail& start = *LayTrack({{0, 0, 0}}).front();
    engine::GameObject& waiting = start.GetGameObject().CreateChild("Spawner");
    waiting.SetActive(false);
    waiting.AddComponent<CartSpawner>().cartPrefab = TemplateRef{"Cart_Test"};
    RailStation& station = start.GetGameObject().AddComponent<RailStation>();
    station.spawner = &waiting;
    // A lone rail has no link, so the station keeps its spawner switched off and no cart appears.
    runtime.StepFrames(3, kFrame);
    EXPECT_EQ(runtime.FindObjectOfType<Cart>(), nullptr);

    HexRail& first = PlaceRail({1, -1, 0});
    Supply supply{runtime, &first.Hex()->GetGameObject()};
    EventsManager::Undo.Add(&supply, &Supply::OnUndo);
    runtime.StepFrames(2, kFrame);
    Cart* cart = station.SpawnedCart();
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(cart->CurrentPath(), Cells({{0, 0, 0}, {1, -1, 0}}));
    runtime.StepFrames(3, kFrame); // over the second cell
    // Beyond the midpoint at 0.5, so the second hex is the one the undo takes from under the cart.
    ASSERT_GT(cart->GetTransform().Position().x, 0.6f);

    // The undo takes the hex under the cart and with it the station's only link.
    EventsManager::Undo.Raise();
    runtime.StepFrames(4, kFrame);
    // The cart is back on its start but has no link to ride, so it stands there for longer than
    // the usual wait.
    EXPECT_FALSE(cart->IsMoving());
    EXPECT_NEAR(cart->GetTransform().Position().x, 0.0f, 1e-5f);

    PlaceRail({1, -1, 0});
    // One step is enough for the station to see the new link and send off the cart it already has.
    runtime.Step(kFrame);
    EXPECT_TRUE(cart->IsMoving());
    EXPECT_EQ(cart->CurrentPath(), Cells({{0, 0, 0}, {1, -1, 0}}));
    runtime.StepFrames(2, kFrame);
    EXPECT_GT(cart->GetTransform().Position().x, 0.0f);
    EventsManager::Undo.Remove(&supply, &Supply::OnUndo);
}

TEST_F(CartTest, AnUndoElsewhereLeavesTheCartRiding) {
    std::vector<HexRail*> track = LayTrack(kStraight);
    Hexagon& elsewhere = Put(At({6, -6, 0}), grass);
    Supply supply{runtime, &elsewhere.GetGameObject()};
    EventsManager::Undo.Add(&supply, &Supply::OnUndo);
    Cart& cart = SpawnCart(*track.front());
    // One and a half segments. With the two frames after the undo that makes eight, so x = 2 shows
    // the cart lost no time.
    runtime.StepFrames(6, kFrame);
    EventsManager::Undo.Raise();
    EXPECT_TRUE(cart.GetGameObject().GetComponent<engine::MeshRenderer>()->Enabled());
    EXPECT_EQ(cart.CurrentPath(), Cells(kStraight));
    runtime.StepFrames(2, kFrame);
    EXPECT_NEAR(cart.GetTransform().Position().x, 2.0f, 1e-4f);
    EventsManager::Undo.Remove(&supply, &Supply::OnUndo);
}

} // namespace
} // namespace quillmere
