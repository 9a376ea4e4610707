/*
 * Turns a quest's record into the sentence shown to the player and into the QuestRule used to
 * measure progress. Both paths first find out which kind of record questData points to, through
 * the dynamic_cast accessors, trying placement, then terraformer, then pathfinder. A transform
 * record takes the terraformer path with extra steps. A record kind added later needs a branch in
 * both GetQuestDescription() and Rule().
 */
#include "core/Quest.h"

#include "core/HexagonData.h"
#include "core/QuestData.h"
#include "core/QuestData_Pathfinder.h"
#include "core/QuestData_Placement.h"
#include "core/QuestData_Terraformer.h"
#include "core/QuestData_Terraformer_Transform.h"

namespace quillmere {

namespace {

const std::string kNoName;

const std::string& NameOf(const HexagonData* type) {
    return type ? type->HexName() : kNoName;
}

std::string SpriteTag(const HexagonData* type) {
    return "<sprite name=" + NameOf(type) + ">";
}

} // namespace

const std::string& Quest::QuestName() const {
    return questData->QuestName();
}
const std::string& Quest::QuestIcon() const {
    return questData->QuestIcon();
}
const std::string& Quest::QuestTutorialIcon() const {
    return questData->QuestTutorialIcon();
}

// The cast runs on every call, so a changed questData is seen at once and the field just holds the
// latest answer. Casting a null questData gives null, here and in the three accessors below.
const QuestData_Placement* Quest::PlacementQuestData() const {
    m_PlacementQuestData = dynamic_cast<const QuestData_Placement*>(questData);
    return m_PlacementQuestData;
}

const QuestData_Terraformer* Quest::TerraformerQuestData() const {
    m_TerraformerQuestData = dynamic_cast<const QuestData_Terraformer*>(questData);
    return m_TerraformerQuestData;
}

const QuestData_Terraformer_Transform* Quest::TerraformerTransformQuestData() const {
    m_TerraformerTransformQuestData = dynamic_cast<const QuestData_Terraformer_Transform*>(questData);
    return m_TerraformerTransformQuestData;
}

const QuestData_Pathfinder* Quest::PathfinderQuestData() const {
    m_PathfinderQuestData = dynamic_cast<const QuestData_Pathfinder*>(questData);
    return m_PathfinderQuestData;
}

std::string Quest::QuestDescription() const {
    return GetQuestDescription();
}

// A lone period is the answer when there is no record or when its kind is none of the three.
std::string Quest::GetQuestDescription() const {
    if (!questData) return ".";
    if (const QuestData_Placement* placement = PlacementQuestData()) return PlacementDescription(*placement);
    if (const QuestData_Terraformer* terraformer = TerraformerQuestData()) return TerraformerDescription(*terraformer);
    if (const QuestData_Pathfinder* pathfinder = PathfinderQuestData()) return PathfinderDescription(*pathfinder);
    return ".";
}

std::string Quest::PlacementDescription(const QuestData_Placement& placement) const {
    if (placement.FillAll()) return "Fill the grid.";
    return "Have at least " + std::to_string(size) + " " + SpriteTag(placement.HexType()) + ".";
}

// Pieces are appended in reading order. Size 3 with one type, no line, MAJORITY and the other
// lists empty gives "Place at least 3", the type's tag, then "next to each other. Most must be on
// the edge."
std::string Quest::TerraformerDescription(const QuestData_Terraformer& terraformer) const {
    // This asks about the quest's own record, not the parameter, so `terraformer` must be the
    // record questData points to.
    std::string sentence = TerraformerTransformQuestData() ? "Have at least " : "Place at least ";
    sentence += std::to_string(size);
    ChainHexNames(sentence, terraformer.ContiguousRequired());
    if (terraformer.InLine()) {
        sentence += " in a line";
    } else if (size > 1) {
        sentence += " next to each other";
    }
    if (!terraformer.SurroundedRequired().empty()) {
        sentence += " surrounded by";
        ChainHexNames(sentence, terraformer.SurroundedRequired());
    }
    // Each edge text starts with a period because it ends the running sentence; the return adds
    // the final one.
    switch (terraformer.EdgeType()) {
    case EdgeTerraformerTypes::MIN_ONE:
        sentence += ". One must be on the edge";
        break;
    case EdgeTerraformerTypes::MAJORITY:
        sentence += ". Most must be on the edge";
        break;
    case EdgeTerraformerTypes::ALL:
        sentence += ". All must be on the edge";
        break;
    case EdgeTerraformerTypes::IGNORE:
    case EdgeTerraformerTypes::NONE:
        break;
    }
    if (!terraformer.AdjacentsRequired().empty()) {
        sentence += " all adjacent to";
        ChainHexNames(sentence, terraformer.AdjacentsRequired());
    }
    return sentence + ".";
}

std::string Quest::PathfinderDescription(const QuestData_Pathfinder& pathfinder) {
    return "Create a path of " + SpriteTag(pathfinder.HexType()) + " from " + pathfinder.StartName() + " to " +
           pathfinder.EndName() + ".";
}

void Quest::ChainHexNames(std::string& sentence, const std::vector<const HexagonData*>& types) {
    // `following` counts the types still to come and picks the joiner: for three types it is 2, 1,
    // 0, giving a comma, "or" and nothing. It cannot wrap below zero because i stays under size(),
    // and an empty list adds nothing.
    for (std::size_t i = 0; i < types.size(); ++i) {
        sentence += " " + SpriteTag(types[i]);
        const std::size_t following = types.size() - i - 1;
        if (following == 1) {
            sentence += " or";
        } else if (following > 1) {
            sentence += ",";
        }
    }
}

// Size and the hidden flag are set even without a record; fields the matched kind does not set
// keep QuestRule's initial values.
QuestRule Quest::Rule() const {
    QuestRule rule;
    rule.size = Size();
    rule.hidden = IsHidden();
    if (const QuestData_Placement* placement = PlacementQuestData()) {
        rule.kind = QuestRule::Kind::Placement;
        rule.fillAll = placement->FillAll();
        rule.type = placement->HexType();
    } else if (const QuestData_Terraformer* terraformer = TerraformerQuestData()) {
        rule.kind = QuestRule::Kind::Terraformer;
        rule.contiguous = terraformer->ContiguousRequired();
        rule.surrounded = terraformer->SurroundedRequired();
        rule.adjacents = terraformer->AdjacentsRequired();
        rule.inLine = terraformer->InLine();
        rule.edge = terraformer->EdgeType();
        rule.terraform = terraformer;
        // Nested because a transform record has already matched as a terraformer; a later branch
        // of the chain would not be reached for it.
        if (const QuestData_Terraformer_Transform* transform = TerraformerTransformQuestData()) {
            rule.transform = true;
            rule.transformedContiguous = transform->TransformedContiguous();
            rule.transformedSurrounded = transform->TransformedSurrounded();
            rule.permanent = transform->SurroundedTransformsPermanently();
        }
    } else if (const QuestData_Pathfinder* pathfinder = PathfinderQuestData()) {
        rule.kind = QuestRule::Kind::Pathfinder;
        rule.type = pathfinder->HexType();
    }
    return rule;
}

} // namespace quillmere
