/*
 * Compares the sentence that Quest::QuestDescription writes for each kind of quest record with the
 * exact text expected. No board or runtime is needed: each test fills in a record, wraps it in a
 * Quest with a size, and reads the text. The sentence is put together from optional parts, so the
 * early tests vary one part at a time and a later one switches on every part to fix their order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/HexagonData.h"
#include "core/Quest.h"
#include "core/QuestData_Pathfinder.h"
#include "core/QuestData_Placement.h"
#include "core/QuestData_Terraformer.h"
#include "core/QuestData_Terraformer_Transform.h"

namespace quillmere {
namespace {

// The four types live as long as the test, since the records only point at them. The hexName set
// here is what appears inside the sprite tags.
class QuestDescriptionTest : public ::testing::Test {
protected:
    QuestDescriptionTest() {
        grass.hexName = "Grass";
        water.hexName = "Water";
        sand.hexName = "Sand";
        road.hexName = "Road";
    }

    HexagonData grass, water, sand, road;
};

TEST_F(QuestDescriptionTest, AQuestWithoutARecordIsAFullStop) {
    EXPECT_EQ(Quest(nullptr, 3, false).QuestDescription(), ".");
}

// The base QuestData has no sentence of its own, so it reads the same as having no record at all.
TEST_F(QuestDescriptionTest, AnUnknownKindOfRecordIsAFullStop) {
    QuestData plain("plain");
    EXPECT_EQ(Quest(&plain, 3, false).QuestDescription(), ".");
}

// With fillAll set, neither the size nor the hex type reaches the text, and a size of 0 is fine.
TEST_F(QuestDescriptionTest, FillingTheGridIgnoresTheSize) {
    QuestData_Placement fill("fill");
    fill.fillAll = true;
    fill.hexType = &grass;
    EXPECT_EQ(Quest(&fill, 0, false).QuestDescription(), "Fill the grid.");
    EXPECT_EQ(Quest(&fill, 12, false).QuestDescription(), "Fill the grid.");
}

TEST_F(QuestDescriptionTest, APlacementCountsItsType) {
    QuestData_Placement placement("count");
    placement.hexType = &water;
    EXPECT_EQ(Quest(&placement, 6, false).QuestDescription(), "Have at least 6 <sprite name=Water>.");
}

// The size picks the ending: 1 drops "next to each other", 2 brings it back.
TEST_F(QuestDescriptionTest, ASingleHexIsNotNextToAnything) {
    QuestData_Terraformer single("single");
    single.contiguousRequired = {&grass};
    EXPECT_EQ(Quest(&single, 1, false).QuestDescription(), "Place at least 1 <sprite name=Grass>.");
    EXPECT_EQ(Quest(&single, 2, false).QuestDescription(), "Place at least 2 <sprite name=Grass> next to each other.");
}

// A transforming record opens with "Have" where a plain group opens with "Place". The line wording
// takes the place of "next to each other" instead of being added to it.
TEST_F(QuestDescriptionTest, ATransformInALineSurroundedByTwoTypes) {
    QuestData_Terraformer_Transform lake("lake");
    lake.contiguousRequired = {&water};
    lake.surroundedRequired = {&grass, &sand};
    lake.inLine = true;
    EXPECT_EQ(Quest(&lake, 3, false).QuestDescription(),
              "Have at least 3 <sprite name=Water> in a line surrounded by <sprite name=Grass> or <sprite name=Sand>.");
}

TEST_F(QuestDescriptionTest, AChainOfThreeTypesUsesCommasAndAFinalOr) {
    QuestData_Terraformer group("group");
    group.contiguousRequired = {&grass, &water, &sand};
    EXPECT_EQ(Quest(&group, 4, false).QuestDescription(),
              "Place at least 4 <sprite name=Grass>, <sprite name=Water> or <sprite name=Sand> next to each other.");
}

// IGNORE and NONE both add nothing, so the text does not tell a player that a group must stay off
// the edge. The other sentences begin with their own full stop and leave the last one to the end
// of the description.
TEST_F(QuestDescriptionTest, EveryEdgeTypeHasItsSentence) {
    const std::pair<EdgeTerraformerTypes, std::string> cases[] = {
        {EdgeTerraformerTypes::IGNORE, ""},
        {EdgeTerraformerTypes::NONE, ""},
        {EdgeTerraformerTypes::MIN_ONE, ". One must be on the edge"},
        {EdgeTerraformerTypes::MAJORITY, ". Most must be on the edge"},
        {EdgeTerraformerTypes::ALL, ". All must be on the edge"},
    };
    for (const auto& [edge, sentence] : cases) {
        QuestData_Terraformer shore("shore");
        shore.contiguousRequired = {&sand};
        shore.edgeType = edge;
        EXPECT_EQ(Quest(&shore, 3, false).QuestDescription(),
                  "Place at least 3 <sprite name=Sand> next to each other" + sentence + ".")
            << static_cast<int>(edge);
    }
}

// The order is count, group types, line, surround, edge, adjacency. The adjacency part follows the
// edge sentence without a stop between them.
TEST_F(QuestDescriptionTest, EveryPartInItsOrder) {
    QuestData_Terraformer everything("everything");
    everything.contiguousRequired = {&grass, &sand};
    everything.surroundedRequired = {&water};
    everything.adjacentsRequired = {&road, &water, &sand};
    everything.edgeType = EdgeTerraformerTypes::MIN_ONE;
    everything.inLine = true;
    EXPECT_EQ(Quest(&everything, 2, false).QuestDescription(),
              "Place at least 2 <sprite name=Grass> or <sprite name=Sand> in a line surrounded by <sprite name=Water>"
              ". One must be on the edge all adjacent to <sprite name=Road>, <sprite name=Water> or "
              "<sprite name=Sand>.");
}

TEST_F(QuestDescriptionTest, AnEmptyGroupListAddsNothing) {
    QuestData_Terraformer empty("empty");
    EXPECT_EQ(Quest(&empty, 1, false).QuestDescription(), "Place at least 1.");
}

// The size of 5 does not show up, because a path is described by its type and its two ends.
TEST_F(QuestDescriptionTest, APathNamesItsPlaces) {
    QuestData_Pathfinder path("path");
    path.hexType = &road;
    path.startName = "the mill";
    path.endName = "the harbour";
    EXPECT_EQ(Quest(&path, 5, false).QuestDescription(),
              "Create a path of <sprite name=Road> from the mill to the harbour.");
}

} // namespace
} // namespace quillmere
