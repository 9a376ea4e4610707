/*
 * Builds quests around data records kept on the stack and checks how a Quest answers for them.
 * Type checks and typed accessors go by the record's actual class, and each comparison with a
 * local's address shows that the quest hands back the very record it was given.
 */
#include <gtest/gtest.h>

#include "core/Quest.h"
#include "core/QuestData_Pathfinder.h"
#include "core/QuestData_Placement.h"
#include "core/QuestData_Terraformer.h"
#include "core/QuestData_Terraformer_Transform.h"

namespace quillmere {
namespace {

TEST(Quest, TypedAccessorsIncludeSubclasses) {
    QuestData_Terraformer plain;
    QuestData_Terraformer_Transform transform;
    QuestData_Placement placement;
    QuestData_Pathfinder path;
    Quest plainQuest(&plain, 3, false), transformQuest(&transform, 3, true), placementQuest(&placement, 5, false),
        pathQuest(&path, 6, false);

    // A transform record also passes as its base classes, while a plain terraformer record does
    // not pass as the subclass.
    EXPECT_TRUE(transformQuest.CheckQuestType<QuestData_Terraformer>());
    EXPECT_TRUE(transformQuest.CheckQuestType<QuestData_Terraformer_Transform>());
    EXPECT_TRUE(transformQuest.CheckQuestType<QuestData>());
    EXPECT_FALSE(plainQuest.CheckQuestType<QuestData_Terraformer_Transform>());
    EXPECT_FALSE(placementQuest.CheckQuestType<QuestData_Terraformer>());

    EXPECT_EQ(transformQuest.TerraformerQuestData(), &transform);
    EXPECT_EQ(transformQuest.TerraformerTransformQuestData(), &transform);
    EXPECT_EQ(plainQuest.TerraformerQuestData(), &plain);
    // A record of the wrong type gives null rather than a miscast pointer.
    EXPECT_EQ(plainQuest.TerraformerTransformQuestData(), nullptr);
    EXPECT_EQ(placementQuest.PlacementQuestData(), &placement);
    EXPECT_EQ(placementQuest.PathfinderQuestData(), nullptr);
    EXPECT_EQ(pathQuest.PathfinderQuestData(), &path);
    EXPECT_EQ(pathQuest.PlacementQuestData(), nullptr);
}

TEST(Quest, FieldsAndRecordNames) {
    QuestData_Placement placement;
    placement.questName = "Green Meadow";
    placement.questIcon = "Quest_Grass";
    placement.questTutorialIcon = "QuestTutorial_Grass";
    // The names are read through the record; the size and the hidden flag come from the
    // constructor.
    Quest quest(&placement, 6, true);
    EXPECT_EQ(quest.QuestName(), "Green Meadow");
    EXPECT_EQ(quest.QuestIcon(), "Quest_Grass");
    EXPECT_EQ(quest.QuestTutorialIcon(), "QuestTutorial_Grass");
    EXPECT_EQ(quest.Size(), 6);
    EXPECT_TRUE(quest.IsHidden());
    EXPECT_EQ(quest.QuestData(), &placement);
    // A default Quest fails even the check for the base type, and its typed accessor gives null.
    Quest empty;
    EXPECT_FALSE(empty.CheckQuestType<QuestData>());
    EXPECT_EQ(empty.PlacementQuestData(), nullptr);
}

} // namespace
} // namespace quillmere
