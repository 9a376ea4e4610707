/*
 * Lays rails on a small board and checks which neighbour each one links to, the index it takes and
 * the joints both hexes then show. A new rail joins one neighbouring rail and takes that rail's
 * index plus one, so the order of placement shapes the track. Later events act on rails already
 * laid: a transformed hex links again, an undo drops links, and a placed tile is recorded. The
 * tests read the links and the joint directions separately, since the two must agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RailBoard.h"

namespace quillmere {
namespace {

class HexRailTest : public RailBoard {
protected:
    void SetUp() override {
        RailBoard::SetUp();
        // Three rows leave room for two tracks with an empty row between them.
        MakeRows({8, 8, 8});
        BuildBoard();
    }

    // Whether from's joint handler shows a joint toward to's cell.
    static bool Joins(const HexRail& from, const HexRail& to) { return JoinsCell(from, *CellOf(to)); }
    // Takes a cell and not a rail, so it also works for a cell that is empty or has lost its rail.
    // A dot product above 0.999 means less than about 2.6 degrees apart, whereas neighbouring
    // directions give 0.5. The cell must differ from the rail's own, as a zero vector has no
    // direction.
    static bool JoinsCell(const HexRail& from, const GridSlot& to) {
        glm::vec3 way = glm::normalize(to.GetTransform().Position() - CellOf(from)->GetTransform().Position());
        const auto& joined = from.Hex()->JointHandler()->JointedDirections();
        return std::any_of(joined.begin(), joined.end(), [&](glm::vec3 d) { return glm::dot(d, way) > 0.999f; });
    }

    // Keeps order and repeats, so comparisons also check which link was made first and whether one
    // was made twice.
    static std::vector<const HexRail*> Links(const HexRail& rail) {
        std::vector<const HexRail*> links;
        for (const auto& link : rail.LinkedRails()) links.push_back(link.Get());
        return links;
    }
};

// Two tracks meet at (6, -5, -1): one ends at (5, -5, 0), its first
// neighbour in the fixed order, the other at (6, -4, -2), its third.
const std::vector<Coordinates> kLowTrack = {{0, 0, 0}, {1, -1, 0}, {2, -2, 0}, {3, -3, 0}, {4, -4, 0}, {5, -5, 0}};
// Four cells give the indexes 0 to 3, against 0 to 5 on the low track. The tracks lie two rows
// apart and touch only through the meeting cell.
const std::vector<Coordinates> kHighTrack = {{3, -1, -2}, {4, -2, -2}, {5, -3, -2}, {6, -4, -2}};
const Coordinates kMeeting{6, -5, -1};

TEST_F(HexRailTest, ARailLinksToTheNeighbourFurthestAlongItsTrack) {
    std::vector<HexRail*> low = LayTrack(kLowTrack);
    std::vector<HexRail*> high = LayTrack(kHighTrack);
    ASSERT_EQ(low.back()->RailIndex(), 5);
    ASSERT_EQ(high.back()->RailIndex(), 3);

    HexRail& joined = PlaceRail(kMeeting);
    // The low end has index 5 and the high end 3, so the new rail follows the low one and gets 5 +
    // 1 = 6. It does not join the tracks together: the high end keeps its single link.
    EXPECT_EQ(joined.RailIndex(), 6);
    EXPECT_EQ(Links(joined), (std::vector<const HexRail*>{low.back()}));
    EXPECT_EQ(Links(*low.back()), (std::vector<const HexRail*>{low[4], &joined}));
    EXPECT_TRUE(Links(*high.back()).size() == 1u);
    EXPECT_TRUE(Joins(joined, *low.back()));
    EXPECT_TRUE(Joins(*low.back(), joined));
    EXPECT_FALSE(Joins(joined, *high.back()));
    EXPECT_FALSE(Joins(*high.back(), joined));
}

TEST_F(HexRailTest, ATieGoesToTheNeighbourFirstInTheFixedOrderWhicheverWasLaidFirst) {
    // Dropping the first two cells makes the low track end at index 3 as well, which creates the
    // tie.
    const std::vector<Coordinates> lowToThree(kLowTrack.begin() + 2, kLowTrack.end());
    for (bool lowFirst : {true, false}) {
        SCOPED_TRACE(lowFirst ? "low track laid first" : "high track laid first");
        std::vector<HexRail*> low, high;
        if (lowFirst) low = LayTrack(lowToThree);
        high = LayTrack(kHighTrack);
        if (!lowFirst) low = LayTrack(lowToThree);
        ASSERT_EQ(low.back()->RailIndex(), high.back()->RailIndex());

        HexRail& joined = PlaceRail(kMeeting);
        EXPECT_EQ(Links(joined), (std::vector<const HexRail*>{low.back()}));
        EXPECT_EQ(joined.RailIndex(), 4);
        // Empties the cells so that the second round can lay the same tracks in the other order.
        // The rail pointers of this round are not used after it.
        for (const auto& cell : GridManager::Instance()->Grid())
            if (Hexagon* hex = cell.second->Hex()) runtime.DestroyImmediate(hex->GetGameObject());
    }
}

TEST_F(HexRailTest, ARailWithThreeLinksTakesNoMore) {
    std::vector<HexRail*> track = LayTrack({{1, -1, 0}, {2, -1, -1}});
    HexRail& junction = *track.back();
    // A re-dressed rail links again and keeps the earlier link too.
    EventsManager::HexTransformed.Raise(*junction.Hex());
    // The junction started with one link to its only rail neighbour, and each event adds that same
    // link again, so repeats count towards the limit of three.
    EventsManager::HexTransformed.Raise(*junction.Hex());
    ASSERT_EQ(Links(junction), (std::vector<const HexRail*>(3, track.front())));

    // The full junction is the only rail beside this cell, so the new rail finds no partner and
    // begins at index 0 like the first of a track.
    HexRail& lone = PlaceRail({3, -1, -2});
    EXPECT_TRUE(lone.LinkedRails().empty());
    EXPECT_EQ(lone.RailIndex(), 0);
    EXPECT_EQ(junction.LinkedRails().size(), 3u);
    EXPECT_TRUE(lone.Hex()->JointHandler()->JointedDirections().empty());
    EXPECT_FALSE(JoinsCell(junction, At({3, -1, -2})));
}

TEST_F(HexRailTest, ARailWithoutRailNeighboursStaysUnlinked) {
    Put(At({0, 0, 0}), grass);
    HexRail& lone = PlaceRail({1, -1, 0});
    EXPECT_TRUE(lone.LinkedRails().empty());
    EXPECT_EQ(lone.RailIndex(), 0);
    EXPECT_TRUE(lone.Hex()->JointHandler()->JointedDirections().empty());
}

TEST_F(HexRailTest, EveryRailRecordsEveryPlacement) {
    std::vector<HexRail*> track = LayTrack({{0, 0, 0}, {1, -1, 0}});
    // Far from both rails and filled with grass, so the placement gives them nothing to link to
    // and only the record may change.
    GridSlot& far = At({6, -6, 0});
    Put(far, grass);
    std::vector<GridSlot*> tile{&far};
    EventsManager::TilePlaced.Raise(tile);
    for (HexRail* rail : track) EXPECT_EQ(rail->LastPlacedTile(), tile);
    EXPECT_EQ(track.back()->LinkedRails().size(), 1u);
}

// Stands in for the tile supply's undo: it destroys the last tile's pieces.
struct Supply {
    engine::Runtime& runtime;
    engine::Ref<engine::GameObject> lastTile;
    void OnUndo() {
        // Nothing is destroyed when the reference no longer yields an object.
        if (engine::GameObject* tile = lastTile.Get()) runtime.DestroyImmediate(*tile);
    }
};

TEST_F(HexRailTest, UndoDropsTheLinkAndItsJointButNotTheIndex) {
    // The track belongs to the board; the supply adds its handler later, as
    // services of the level scene do when they are enabled.
    std::vector<HexRail*> track = LayTrack({{0, 0, 0}, {1, -1, 0}, {2, -2, 0}});
    Supply supply{runtime, &track.back()->Hex()->GetGameObject()};
    EventsManager::Undo.Add(&supply, &Supply::OnUndo);
    runtime.Step(1.0f / 60.0f);
    HexRail& middle = *track[1];
    ASSERT_TRUE(Joins(middle, *track[2]));

    EventsManager::Undo.Raise();
    EXPECT_EQ(Links(middle), (std::vector<const HexRail*>{track[0]}));
    EXPECT_EQ(middle.RailIndex(), 1);
    // Asked by cell because the rail that stood there has been destroyed and its pointer in the
    // track must not be used.
    EXPECT_FALSE(JoinsCell(middle, At({2, -2, 0})));
    EXPECT_TRUE(Joins(middle, *track[0]));
    EXPECT_EQ(Links(*track[0]), (std::vector<const HexRail*>{&middle}));

    // The next rail there links to the middle one again, one further along.
    HexRail& again = PlaceRail({2, -2, 0});
    // The middle rail kept index 1 through the undo, so its new neighbour gets 2 again.
    EXPECT_EQ(again.RailIndex(), 2);
    EXPECT_TRUE(Joins(middle, again));
    // The supply is a local object, so its handler must leave the shared event before the test
    // returns.
    EventsManager::Undo.Remove(&supply, &Supply::OnUndo);
}

TEST_F(HexRailTest, ATerraformOfAnotherHexLinksNothing) {
    std::vector<HexRail*> track = LayTrack({{0, 0, 0}, {1, -1, 0}});
    // The cell is next to the end of the track, so only the hex named in the event, not its
    // position, keeps the rails from linking again.
    Hexagon& other = Put(At({2, -2, 0}), grass);
    EventsManager::HexTransformed.Raise(other);
    EXPECT_EQ(track.front()->LinkedRails().size(), 1u);
    EXPECT_EQ(track.back()->LinkedRails().size(), 1u);
}

} // namespace
} // namespace quillmere
