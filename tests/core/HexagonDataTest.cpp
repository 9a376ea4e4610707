/*
 * Checks how HexagonData picks one of its looks, the templates in its prefabs list. Round robin
 * notes the indices already used in a list that the caller keeps per tile; the other ways draw
 * without memory, either evenly or by cumulative upper bounds. GetPrefab chooses among them from
 * the type's flags. Each test builds a type with Looks and draws from a seeded generator, so its
 * results repeat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/HexagonData.h"
#include "engine/Random.h"

namespace quillmere {
namespace {

// Each pair is a template name and its upper bound. The round robin flag keeps its default, so a
// test that wants GetPrefab to take that path sets it afterwards.
HexagonData Looks(const std::vector<std::pair<const char*, float>>& looks, bool equalProbability) {
    HexagonData type;
    type.equalProbabilitySpawn = equalProbability;
    for (auto [cap, bound] : looks) type.prefabs.push_back({{cap}, bound});
    return type;
}

TEST(HexagonDataLooks, RoundRobinGivesEachLookOnceToATileThenLookZero) {
    HexagonData type = Looks({{"A", 1.0f}, {"B", 1.0f}, {"C", 1.0f}}, true);
    // The seed may change the order of the draws, but for each seed three draws must use up all
    // three looks.
    for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
        engine::Random random(seed);
        std::vector<int> tile;
        std::set<std::string> used;
        for (int i = 0; i < 3; ++i) used.insert(type.GetPrefabRoundRobin(tile, random).name);
        EXPECT_EQ(used, (std::set<std::string>{"A", "B", "C"})) << "seed " << seed;
        // The tile's list holds indices in the order drawn, so a copy is sorted for the comparison
        // and the list itself stays as the next call needs it.
        std::vector<int> sorted = tile;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2}));
        // A fourth hex of the same tile: every look is used, so look 0, and the list stays as it is.
        EXPECT_EQ(type.GetPrefabRoundRobin(tile, random).name, "A");
        EXPECT_EQ(tile.size(), 3u);
    }
}

TEST(HexagonDataLooks, RoundRobinByPercentageRecordsNothingAndOneLookIsAlwaysThatLook) {
    HexagonData type = Looks({{"A", 0.5f}, {"B", 1.0f}}, false);
    engine::Random random(7);
    std::vector<int> tile;
    for (int i = 0; i < 10; ++i) type.GetPrefabRoundRobin(tile, random);
    EXPECT_TRUE(tile.empty());
    HexagonData single = Looks({{"Only", 1.0f}}, true);
    EXPECT_EQ(single.GetPrefabRoundRobin(tile, random).name, "Only");
    EXPECT_TRUE(tile.empty());
}

TEST(HexagonDataLooks, PercentageBoundsAreCumulativeAndTheFirstMatchWinsAtASharedBound) {
    HexagonData type = Looks({{"A", 0.5f}, {"B", 0.8f}, {"C", 1.0f}}, false);
    struct Case {
        float r;
        std::size_t look;
    };
    // The chosen look is the first whose bound is not below r: 0.5 still belongs to look 0, 0.6
    // passes 0.5 and stops at 0.8 for look 1, and 0.81 passes both and gives look 2.
    for (Case c : {Case{0.0f, 0}, {0.5f, 0}, {0.6f, 1}, {0.8f, 1}, {0.81f, 2}, {1.0f, 2}})
        EXPECT_EQ(type.PercentageIndex(c.r), c.look) << "r = " << c.r;
    // Bounds that stop short of 1 leave the rest to look 0.
    HexagonData shortOfOne = Looks({{"A", 0.3f}, {"B", 0.6f}}, false);
    EXPECT_EQ(shortOfOne.PercentageIndex(0.9f), 0u);
}

TEST(HexagonDataLooks, PercentageDrawsFollowTheSpans) {
    HexagonData type = Looks({{"A", 0.5f}, {"B", 0.8f}, {"C", 1.0f}}, false);
    engine::Random random(11);
    int counts[3] = {};
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        std::string name = type.GetPrefabPercentage(random).name;
        ++counts[name[0] - 'A'];
    }
    // Each share is the bound minus the one before it: 0.5, 0.8 - 0.5 = 0.3 and 1.0 - 0.8 = 0.2.
    // Over 20000 draws the standard deviation is at most about 0.0035, so 0.02 leaves ample room.
    EXPECT_NEAR(counts[0] / double(draws), 0.5, 0.02);
    EXPECT_NEAR(counts[1] / double(draws), 0.3, 0.02);
    EXPECT_NEAR(counts[2] / double(draws), 0.2, 0.02);
}

TEST(HexagonDataLooks, GetPrefabChoosesByTheTypesFlags) {
    // Round robin: the per-tile list is used and filled.
    HexagonData roundRobin = Looks({{"A", 1.0f}, {"B", 1.0f}}, true);
    roundRobin.useRoundRobin = true;
    engine::Random random(3);
    std::vector<int> tile;
    roundRobin.GetPrefab(tile, random);
    EXPECT_EQ(tile.size(), 1u);
    // Equal probability without round robin: any look, nothing recorded.
    HexagonData uniform = Looks({{"A", 0.0f}, {"B", 0.0f}}, true);
    std::set<std::string> seen;
    std::vector<int> untouched;
    for (int i = 0; i < 50; ++i) seen.insert(uniform.GetPrefab(untouched, random).name);
    EXPECT_EQ(seen, (std::set<std::string>{"A", "B"}));
    EXPECT_TRUE(untouched.empty());
    // By percentage: a look whose span is empty is never drawn.
    HexagonData weighted = Looks({{"A", 0.0f}, {"B", 1.0f}}, false);
    // The set still holds A from the even draws, which would spoil the comparison below.
    seen.clear();
    for (int i = 0; i < 50; ++i) seen.insert(weighted.GetPrefab(untouched, random).name);
    EXPECT_EQ(seen, (std::set<std::string>{"B"}));
}

TEST(HexagonDataLooks, ATypeWithoutLooksGivesNoTemplate) {
    HexagonData bare;
    engine::Random random(1);
    std::vector<int> tile;
    // With no looks there is no index to draw, so each path has to return an empty reference
    // before it reads the list.
    EXPECT_TRUE(bare.GetPrefab(tile, random).IsEmpty());
    EXPECT_TRUE(bare.GetPrefabRoundRobin(tile, random).IsEmpty());
    EXPECT_TRUE(bare.GetRandomPrefab(random).IsEmpty());
}

} // namespace
} // namespace quillmere
