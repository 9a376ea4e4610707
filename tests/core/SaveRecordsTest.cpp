/*
 * Checks the rules of the save records in memory, without files or an encoder. Level records
 * decide whether a new result beats the stored one, and worlds hold optional level entries that
 * start empty and are filled by the caller before unlocking can reach them. The string list keeps
 * a capacity and a version besides its names, because both are part of what gets saved.
 */
#include "core/LevelSaveData.h"
#include "core/PlayerSaveData.h"
#include "core/StringList.h"
#include "core/WorldSaveData.h"

#include <gtest/gtest.h>

#include <limits>

namespace quillmere {
namespace {

// A higher rank wins without platinum, an equal rank only when it adds platinum, and a lower rank
// loses even with platinum.
TEST(SaveRecordsTest, ShouldUpdateDataAgainstAStoredRankOfTwo) {
    struct Case {
        int rank;
        bool platinum;
        bool expected;
    };
    const Case cases[] = {{3, false, true}, {2, true, true}, {2, false, false}, {1, true, false}, {3, true, true}};
    const LevelSaveData stored(true, 2, false);
    for (const Case& c : cases) {
        EXPECT_EQ(stored.ShouldUpdateData(c.rank, c.platinum), c.expected) << c.rank << " " << c.platinum;
    }
}

// The largest integer and 9 count as 3, so a new rank of 3 needs platinum to win. The smallest
// integer and -4 count as 0, so rank 1 wins and rank 0 without platinum does not.
TEST(SaveRecordsTest, AStoredRankOutsideZeroToThreeComparesAsTheNearestRank) {
    struct Case {
        std::int32_t stored;
        int rank;
        bool platinum;
        bool expected;
    };
    const Case cases[] = {
        {std::numeric_limits<std::int32_t>::max(), 3, true, true},
        {std::numeric_limits<std::int32_t>::max(), 3, false, false},
        {9, 3, true, true},
        {std::numeric_limits<std::int32_t>::min(), 1, false, true},
        {-4, 0, false, false},
    };
    for (const Case& c : cases) {
        const LevelSaveData stored(true, c.stored, false);
        EXPECT_EQ(stored.ShouldUpdateData(c.rank, c.platinum), c.expected) << c.stored << " " << c.rank;
    }
}

// UpdateData does not compare: rank 3 with platinum is replaced by rank 1 without. Callers have to
// ask ShouldUpdateData first to keep the better result.
TEST(SaveRecordsTest, UpdateDataStoresBothValues) {
    LevelSaveData level(true, 3, true);
    level.UpdateData(1, false);
    EXPECT_EQ(level, LevelSaveData(true, 1, false));
}

TEST(SaveRecordsTest, ANewWorldHasEmptyEntriesToFill) {
    const WorldSaveData world(7, false);
    EXPECT_FALSE(world.isUnlocked);
    ASSERT_EQ(world.levelSaveData.size(), 7u);
    for (const auto& level : world.levelSaveData) EXPECT_FALSE(level.has_value());
}

TEST(SaveRecordsTest, UnlockWorldOpensTheWorldAndOnlyItsFirstLevel) {
    WorldSaveData world(3, false);
    // A new world's entries are empty, so they need a level before the checks below may
    // dereference them.
    for (auto& level : world.levelSaveData) level = LevelSaveData(false, 0, false);
    world.UnlockWorld();
    EXPECT_TRUE(world.isUnlocked);
    EXPECT_TRUE(world.levelSaveData[0]->isUnlocked);
    EXPECT_FALSE(world.levelSaveData[1]->isUnlocked);
    EXPECT_FALSE(world.levelSaveData[2]->isUnlocked);
}

TEST(SaveRecordsTest, UnlockWorldWithoutAFirstLevelOnlyOpensTheWorld) {
    WorldSaveData empty(0, false);
    empty.UnlockWorld();
    EXPECT_TRUE(empty.isUnlocked);

    // The first entry exists but holds no level; unlocking must leave it empty, not create one.
    WorldSaveData unfilled(2, false);
    unfilled.UnlockWorld();
    EXPECT_TRUE(unfilled.isUnlocked);
    EXPECT_FALSE(unfilled.levelSaveData[0].has_value());
}

TEST(SaveRecordsTest, AFreshPlayerHasAnEmptyListAndIsLocked) {
    const PlayerSaveData player;
    EXPECT_FALSE(player.isUnlocked);
    EXPECT_TRUE(player.encounteredQuest.Empty());
    EXPECT_EQ(player.encounteredQuest.Capacity(), 0);

    StringList names;
    names.Add("Forest");
    const PlayerSaveData given(names);
    EXPECT_EQ(given.encounteredQuest, names);
}

TEST(SaveRecordsTest, StringListGrowsLikeThePlatformList) {
    StringList list;
    // Indexed by count - 1. The storage grows on the first, fifth and ninth name, while the
    // version goes up by one with each.
    const int capacities[] = {4, 4, 4, 4, 8, 8, 8, 8, 16};
    for (int count = 1; count <= 9; ++count) {
        list.Add("quest " + std::to_string(count));
        EXPECT_EQ(list.Capacity(), capacities[count - 1]) << count;
        EXPECT_EQ(list.Version(), count);
    }
    EXPECT_EQ(list.Count(), 9u);
    EXPECT_TRUE(list.Contains("quest 9"));
    EXPECT_FALSE(list.Contains("quest 10"));
}

TEST(SaveRecordsTest, StringListKeepsAStoredCapacityAndVersion) {
    StringList list({"a", "b"}, 10, 7);
    EXPECT_EQ(list.Capacity(), 10);
    EXPECT_EQ(list.Version(), 7);
    // The third name fits into 10, so only the version moves, from 7 to 8.
    list.Add("c");
    EXPECT_EQ(list.Capacity(), 10);
    EXPECT_EQ(list.Version(), 8);

    // A capacity below the item count cannot be; it is raised to the count.
    const StringList raised({"a", "b", "c"}, 1, 0);
    EXPECT_EQ(raised.Capacity(), 3);
}

TEST(SaveRecordsTest, StringListVersionWrapsAround) {
    StringList list({}, 0, 2147483647);
    list.Add("a");
    // The smallest int, written as a subtraction because 2147483648 itself does not fit in an int.
    EXPECT_EQ(list.Version(), -2147483647 - 1);
}

} // namespace
} // namespace quillmere
