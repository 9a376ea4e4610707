#include "quests/QuestManager.h"

#include <algorithm>
#include <optional>

#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "core/LevelData.h"
#include "engine/Runtime.h"
#include "quests/LevelFlowSeams.h"
#include "quests/Quest.h"
#include "quests/QuestData_Pathfinder.h"
#include "quests/QuestData_Placement.h"
#include "quests/QuestData_Terraformer.h"
#include "quests/QuestData_Terraformer_Transform.h"

namespace quillmere {

namespace {

// What the service remembers from one Init to the next.
struct QuestState {
    std::optional<QuestManager::HexIndex> hexesOnGrid;
    // The current level's quests, in authored order, hidden ones included.
    std::vector<const Quest*> quests;
};

QuestState* State() {
    return engine::Runtime::HasCurrent() ? &engine::Runtime::Current().Get<QuestState>() : nullptr;
}

// The type a cell is entered or removed under: its hex's, or, when removing
// a hex an undo has just destroyed, the type that hex had. A cell without a
// hex is never entered, whatever stood on it before.
const HexagonData* IndexedType(const GridSlot& cell, bool isAdded) {
    if (const Hexagon* hex = cell.Hex()) return hex->Data();
    return isAdded ? nullptr : cell.LastHexData();
}

bool IsOfType(const GridSlot& cell, const std::vector<const HexagonData*>& types) {
    const Hexagon* hex = cell.Hex();
    return hex && std::find(types.begin(), types.end(), hex->Data()) != types.end();
}

const LevelData* CurrentLevel() {
    return LevelFlowSeams::Current().CurrentLevel();
}

float StoredProgress(const Quest& quest) {
    return LevelFlowSeams::Current().GetQuestProgress(quest);
}

float Ratio(std::size_t count, std::int32_t size) {
    return static_cast<float>(count) / static_cast<float>(size);
}

// The cells of the group whose hex touches a hex of one of the types.
std::size_t AdjacentCount(const SlotSet& group, const std::vector<const HexagonData*>& types) {
    return static_cast<std::size_t>(std::count_if(group.begin(), group.end(), [&](const GridSlot* cell) {
        const Hexagon* hex = cell->Hex();
        return hex && hex->HasNeighbourOfType(&types);
    }));
}

} // namespace

const QuestManager::HexIndex* QuestManager::HexesOnGrid() {
    const QuestState* state = State();
    return state && state->hexesOnGrid ? &*state->hexesOnGrid : nullptr;
}

void QuestManager::Init() {
    QuestState* state = State();
    if (!state) return;
    state->quests.clear();
    if (const LevelData* level = CurrentLevel())
        for (const Quest& quest : level->Quests()) state->quests.push_back(&quest);
    state->hexesOnGrid.emplace();
    if (GridManager* grid = GridManager::Instance()) {
        for (GridSlot* cell : grid->StartingHexes()) {
            const Hexagon* hex = cell->Hex();
            GridSlot* under = hex ? hex->GetGridSlotUnderneath() : nullptr;
            UpdateHexDictionary(under ? *under : *cell, true);
        }
    }
    CheckQuest();
}

void QuestManager::UpdateQuests(const std::vector<GridSlot*>& occupiedSlots, bool isAdded) {
    for (GridSlot* cell : occupiedSlots)
        if (cell) UpdateHexDictionary(*cell, isAdded);
    CheckQuest();
}

void QuestManager::UpdateHexDictionary(GridSlot& cell, bool isAdded) {
    QuestState* state = State();
    if (!state || !state->hexesOnGrid) return;
    HexIndex& index = *state->hexesOnGrid;
    const HexagonData* type = IndexedType(cell, isAdded);
    if (!type) return;
    if (isAdded) {
        index[type].push_back(&cell);
        return;
    }
    auto list = index.find(type);
    if (list == index.end()) return;
    if (auto found = std::find(list->second.begin(), list->second.end(), &cell); found != list->second.end())
        list->second.erase(found);
}

void QuestManager::CheckQuest() {
    GridManager* grid = GridManager::Instance();
    const QuestState* state = State();
    if (!grid || !state || !state->hexesOnGrid) return;
    // A nested evaluation leaves the quests as they are, but this loop must
    // not depend on that: it walks its own copy.
    const std::vector<const Quest*> level = state->quests;
    for (const Quest* quest : level) CheckOneQuest(*quest, *grid);
}

void QuestManager::CheckOneQuest(const Quest& quest, GridManager& grid) {
    const HexIndex& index = *HexesOnGrid();
    float progress = 0.0f;
    // A joined path is announced at every evaluation, also once complete.
    if (const QuestData_Pathfinder* pathfinder = quest.PathfinderQuestData())
        progress = PathfinderProgress(*pathfinder, index, grid);
    if (StoredProgress(quest) >= 1.0f) return;
    if (const QuestData_Placement* placement = quest.PlacementQuestData()) {
        progress = PlacementProgress(quest, *placement, index, grid);
    } else if (const QuestData_Terraformer* terraformer = quest.TerraformerQuestData()) {
        SlotSet completing;
        progress = TerraformerProgress(quest, *terraformer, index, grid, completing);
        if (progress >= 1.0f) TerraformGroup(quest, completing, grid);
    }
    if (EventsManager::QuestProgressUpdate) EventsManager::QuestProgressUpdate.Raise(quest, progress);
}

float QuestManager::PlacementProgress(const Quest& quest, const QuestData_Placement& placement, const HexIndex& index,
                                      const GridManager& grid) {
    if (placement.FillAll()) return grid.OccupiedGridPercentage();
    auto list = index.find(placement.HexType());
    if (list == index.end()) return 0.0f;
    return Ratio(list->second.size(), quest.Size());
}

std::vector<GridSlot*> QuestManager::Candidates(const HexIndex& index,
                                                const std::vector<const HexagonData*>& groupTypes) {
    std::vector<GridSlot*> candidates;
    for (const HexagonData* type : groupTypes) {
        auto list = index.find(type);
        if (list != index.end()) candidates.insert(candidates.end(), list->second.begin(), list->second.end());
    }
    return candidates;
}

float QuestManager::TerraformerProgress(const Quest& quest, const QuestData_Terraformer& terraformer,
                                        const HexIndex& index, const GridManager& grid, SlotSet& completing) {
    float progress = 0.0f;
    std::vector<GridSlot*> candidates = Candidates(index, terraformer.ContiguousRequired());
    while (!candidates.empty()) {
        // The first candidate always belongs to its group, so every round
        // takes at least one candidate away.
        SlotSet group;
        grid.GetAdjacentSlots(candidates.front(), group, terraformer.ContiguousRequired());
        if (MeasureGroup(quest, terraformer, group, progress)) {
            completing = std::move(group);
            return progress;
        }
        for (GridSlot* cell : group)
            if (auto found = std::find(candidates.begin(), candidates.end(), cell); found != candidates.end())
                candidates.erase(found);
    }
    return progress;
}

bool QuestManager::MeasureGroup(const Quest& quest, const QuestData_Terraformer& terraformer, const SlotSet& group,
                                float& progress) {
    const std::size_t n = group.Size();
    const std::int32_t size = quest.Size();
    const bool bigEnough = static_cast<std::int64_t>(n) >= size;
    switch (terraformer.EdgeType()) {
    case EdgeTerraformerTypes::IGNORE:
        if (!terraformer.AdjacentsRequired().empty()) {
            // Touching hexes may count past the size; the measure keeps that value.
            progress = std::max(progress, Ratio(AdjacentCount(group, terraformer.AdjacentsRequired()), size));
            return bigEnough && progress >= 1.0f;
        }
        break;
    case EdgeTerraformerTypes::NONE:
        if (!bigEnough) {
            progress = 0.0f;
            return false;
        }
        if (!IsSurrounded(group, terraformer.SurroundedRequired()) || IsOnEdge(group)) return false;
        progress = 1.0f;
        return true;
    case EdgeTerraformerTypes::MIN_ONE:
    case EdgeTerraformerTypes::MAJORITY:
    case EdgeTerraformerTypes::ALL: {
        const bool edgeHolds = EdgeHolds(terraformer.EdgeType(), group);
        if (!edgeHolds || (terraformer.InLine() && !IsLine(group, terraformer.ContiguousRequired()))) return false;
        break;
    }
    }
    if (!bigEnough) {
        progress = std::max(progress, Ratio(n, size));
        return false;
    }
    progress = 1.0f;
    return true;
}

void QuestManager::TerraformGroup(const Quest& quest, const SlotSet& group, GridManager& grid) {
    const QuestData_Terraformer* terraform = quest.TerraformerQuestData();
    const QuestData_Terraformer_Transform* transform = quest.TerraformerTransformQuestData();
    for (GridSlot* cell : group)
        if (Hexagon* hex = cell->Hex()) hex->Terraform(terraform, transform);
    grid.UpdateGrid(group.Cells(), true, false);
}

float QuestManager::PathfinderProgress(const QuestData_Pathfinder& pathfinder, const HexIndex& index,
                                       const GridManager& grid) {
    auto list = index.find(pathfinder.HexType());
    if (list == index.end()) return 0.0f;
    GridSlot* start = nullptr;
    GridSlot* end = nullptr;
    for (GridSlot* cell : list->second) {
        if (cell->PathfinderType() == PathfinderTypes::Start) {
            start = cell;
        } else if (cell->PathfinderType() == PathfinderTypes::End) {
            end = cell;
        }
        if (start && end) break;
    }
    // The search reads the end's type at every step, so both ends need a live hex.
    if (!start || !end || !start->Hex() || !end->Hex()) return 0.0f;
    SlotSet path;
    grid.PathFinding(start, end, path);
    if (!path.Contains(end)) return 0.0f;
    if (EventsManager::PathFound) EventsManager::PathFound.Raise(*start->Hex()->Data(), path.Cells());
    return 1.0f;
}

namespace {

bool HexOnEdge(const GridSlot* cell) {
    const Hexagon* hex = cell->Hex();
    return hex && hex->IsOnEdge();
}

} // namespace

bool QuestManager::IsOnEdge(const SlotSet& group) {
    return std::any_of(group.begin(), group.end(), HexOnEdge);
}

bool QuestManager::EdgeHolds(EdgeTerraformerTypes edge, const SlotSet& group) {
    if (edge == EdgeTerraformerTypes::MIN_ONE) return IsOnEdge(group);
    if (edge == EdgeTerraformerTypes::ALL) return std::all_of(group.begin(), group.end(), HexOnEdge);
    const auto onEdge = static_cast<std::size_t>(std::count_if(group.begin(), group.end(), HexOnEdge));
    return 2 * onEdge > group.Size();
}

bool QuestManager::IsSurrounded(const SlotSet& group, const std::vector<const HexagonData*>& types) {
    return std::all_of(group.begin(), group.end(), [&](const GridSlot* cell) {
        const Hexagon* hex = cell->Hex();
        return !hex || hex->HasAllNeighbourOfType(types, group);
    });
}

bool QuestManager::IsLine(const SlotSet& group, const std::vector<const HexagonData*>& groupTypes) {
    const GridManager* grid = GridManager::Instance();
    if (!grid) return true;
    return std::none_of(group.begin(), group.end(), [&](const GridSlot* cell) {
        std::size_t alongGroup = 0;
        for (const GridSlot* neighbour : grid->GetNeighbors(cell->coords))
            if (IsOfType(*neighbour, groupTypes)) ++alongGroup;
        return alongGroup >= 3;
    });
}

} // namespace quillmere
