#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/QuestData.h"
#include "rules/QuestRule.h"

namespace quillmere {

class HexagonData;
class QuestData_Pathfinder;
class QuestData_Placement;
class QuestData_Terraformer;
class QuestData_Terraformer_Transform;

// One quest of a level: a quest record, the number of hexes it asks for and
// whether it is hidden. Embedded in the level record; a quest is identified by
// its address (the level flow keys progress by it).
class Quest {
public:
    Quest() = default;
    Quest(const QuestData* data, std::int32_t questSize, bool hidden)
        : questData(data), size(questSize), isHidden(hidden) {}

    const quillmere::QuestData* QuestData() const { return questData; }
    bool IsHidden() const { return isHidden; }
    std::int32_t Size() const { return size; }

    // The record's name and sprites; a quest always has a record when read.
    const std::string& QuestName() const;
    const std::string& QuestIcon() const;
    const std::string& QuestTutorialIcon() const;

    // The record viewed as that kind (subclasses included), or null. Each
    // stores its answer in its cache field.
    const QuestData_Placement* PlacementQuestData() const;
    const QuestData_Terraformer* TerraformerQuestData() const;
    const QuestData_Terraformer_Transform* TerraformerTransformQuestData() const;
    const QuestData_Pathfinder* PathfinderQuestData() const;

    // True when the record's type is T or derives from T.
    template <class T>
    bool CheckQuestType() const {
        return dynamic_cast<const T*>(questData) != nullptr;
    }

    // The sentence shown to the player, built afresh at every read. Hex types
    // appear as inline sprite tags named after the type.
    std::string QuestDescription() const;
    // What the rules measure, copied from the record.
    QuestRule Rule() const;

    const quillmere::QuestData* questData = nullptr;
    std::int32_t size = 0;
    bool isHidden = false;

private:
    std::string GetQuestDescription() const;
    std::string PlacementDescription(const QuestData_Placement& placement) const;
    std::string TerraformerDescription(const QuestData_Terraformer& terraformer) const;
    static std::string PathfinderDescription(const QuestData_Pathfinder& pathfinder);
    // Appends " <sprite name=A>, <sprite name=B> or <sprite name=C>" for the types in order.
    static void ChainHexNames(std::string& sentence, const std::vector<const HexagonData*>& types);

    mutable const QuestData_Placement* m_PlacementQuestData = nullptr;
    mutable const QuestData_Terraformer* m_TerraformerQuestData = nullptr;
    mutable const QuestData_Terraformer_Transform* m_TerraformerTransformQuestData = nullptr;
    mutable const QuestData_Pathfinder* m_PathfinderQuestData = nullptr;
};

} // namespace quillmere
