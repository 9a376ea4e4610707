#include "quests/QuestManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "board/GridManager.h"
#include "board/GridModel.h"
#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "core/LevelData.h"
#include "core/LevelFlowSeams.h"
#include "core/Quest.h"
#include "core/QuestData_Pathfinder.h"
#include "core/QuestData_Placement.h"
#include "core/QuestData_Terraformer.h"
#include "core/QuestData_Terraformer_Transform.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "rules/BoardRules.h"
#include "rules/QuestMeasure.h"

namespace quillmere {

namespace {

// Where a covered hex was listed, kept until an undo gives it back.
struct CoveredListing {
    GridSlot* cell;
    // The hex that covered it: once an undo has destroyed that one, the cell's
    // hex of this type goes back where it was listed.
    engine::Ref<Hexagon> covering;
    const HexagonData* type;
    std::size_t position;
};

// What the service remembers from one Init to the next.
struct QuestState {
    std::optional<QuestManager::HexIndex> hexesOnGrid;
    // The current level's quests, in authored order, hidden ones included.
    std::vector<const Quest*> quests;
    // In the order the hexes were covered.
    std::vector<CoveredListing> covered;
};

QuestState* State() {
    return engine::Runtime::HasCurrent() ? &engine::Runtime::Current().Get<QuestState>() : nullptr;
}

// Takes the cell out of the list that holds it, if any: the type it was
// listed under and its place there.
std::optional<std::pair<const HexagonData*, std::size_t>> Unlist(QuestManager::HexIndex& index, const GridSlot& cell) {
    for (auto& [type, cells] : index) {
        auto found = std::find(cells.begin(), cells.end(), &cell);
        if (found == cells.end()) continue;
        const auto position = static_cast<std::size_t>(found - cells.begin());
        cells.erase(found);
        return std::pair{type, position};
    }
    return std::nullopt;
}

// The live board and the quest index as the rules read them: the board's
// kept model, which it reads again only when the board has changed.
BoardModel Model(const GridManager& grid, const QuestManager::HexIndex& index) {
    BoardModel board = grid.Model();
    std::vector<BoardModel::IndexList> lists;
    for (const auto& [type, cells] : index) {
        BoardModel::IndexList& list = lists.emplace_back();
        list.type = type;
        for (int cell : GridModel::Numbers(grid, cells))
            if (cell >= 0) list.cells.push_back(cell);
    }
    board.SetIndex(std::move(lists));
    return board;
}

std::vector<GridSlot*> Slots(const GridManager& grid, const std::vector<int>& cells) {
    std::vector<GridSlot*> slots;
    for (int cell : cells) slots.push_back(grid.Cells()[static_cast<std::size_t>(cell)]);
    return slots;
}

const LevelData* CurrentLevel() {
    return LevelFlowSeams::Current().CurrentLevel();
}

float StoredProgress(const Quest& quest) {
    return LevelFlowSeams::Current().GetQuestProgress(quest);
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
    state->covered.clear();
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
    if (!isAdded) GiveBackCovered(occupiedSlots);
    CheckQuest();
}

void QuestManager::UpdateHexDictionary(GridSlot& cell, bool isAdded) {
    QuestState* state = State();
    if (!state || !state->hexesOnGrid) return;
    HexIndex& index = *state->hexesOnGrid;
    // A cell is listed once, under the type of the hex it shows: a hex laid
    // over a listed one (a replaceable hex, or a terraform's new type) takes
    // its place in the index.
    std::optional<std::pair<const HexagonData*, std::size_t>> listed = Unlist(index, cell);
    if (!isAdded) return;
    Hexagon* hex = cell.Hex();
    if (!hex || !hex->Data()) return;
    if (listed) state->covered.push_back({&cell, hex, listed->first, listed->second});
    index[hex->Data()].push_back(&cell);
}

void QuestManager::GiveBackCovered(const std::vector<GridSlot*>& freedSlots) {
    QuestState* state = State();
    if (!state || !state->hexesOnGrid) return;
    HexIndex& index = *state->hexesOnGrid;
    // Latest first, so that each goes back to the very place it left.
    for (std::size_t i = state->covered.size(); i-- > 0;) {
        const CoveredListing& listing = state->covered[i];
        if (listing.covering || std::find(freedSlots.begin(), freedSlots.end(), listing.cell) == freedSlots.end())
            continue;
        const Hexagon* shown = listing.cell->Hex();
        if (!shown || shown->Data() != listing.type) continue;
        std::vector<GridSlot*>& cells = index[listing.type];
        cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(std::min(listing.position, cells.size())),
                     listing.cell);
        state->covered.erase(state->covered.begin() + static_cast<std::ptrdiff_t>(i));
    }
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
    // Read afresh for every quest: a terraform before it may have changed the board.
    const BoardModel board = Model(grid, *HexesOnGrid());
    const QuestRule rule = quest.Rule();
    float progress = 0.0f;
    // A joined path is announced at every evaluation, also once complete.
    if (rule.kind == QuestRule::Kind::Pathfinder) {
        std::vector<int> path;
        progress = QuestMeasure::Path(board, rule, &path);
        if (progress >= 1.0f && EventsManager::PathFound) {
            const std::vector<GridSlot*> cells = Slots(grid, path);
            EventsManager::PathFound.Raise(*cells.front()->Hex()->Data(), cells);
        }
    }
    if (StoredProgress(quest) >= 1.0f) return;
    if (rule.kind == QuestRule::Kind::Placement) {
        progress = QuestMeasure::Placement(board, rule);
    } else if (rule.kind == QuestRule::Kind::Terraformer) {
        std::vector<int> completing;
        progress = QuestMeasure::Terraformer(board, rule, completing);
        if (progress >= 1.0f) {
            SlotSet group;
            for (GridSlot* cell : Slots(grid, completing)) group.Add(cell);
            TerraformGroup(quest, group, grid);
        }
    }
    if (EventsManager::QuestProgressUpdate) EventsManager::QuestProgressUpdate.Raise(quest, progress);
}

void QuestManager::TerraformGroup(const Quest& quest, const SlotSet& group, GridManager& grid) {
    const QuestData_Terraformer* terraform = quest.TerraformerQuestData();
    const QuestData_Terraformer_Transform* transform = quest.TerraformerTransformQuestData();
    for (GridSlot* cell : group)
        if (Hexagon* hex = cell->Hex()) hex->Terraform(terraform, transform);
    grid.UpdateGrid(group.Cells(), true, false);
}

namespace {

// The group's cells in the board's kept model, with that model.
struct GroupModel {
    const BoardModel& board;
    std::vector<int> cells;
};

GroupModel GroupOf(const SlotSet& group) {
    static const BoardModel none;
    const GridManager* grid = GridManager::Instance();
    if (!grid) return {none, {}};
    GroupModel model{grid->Model(), {}};
    for (int cell : GridModel::Numbers(*grid, group.Cells()))
        if (cell >= 0) model.cells.push_back(cell);
    return model;
}

} // namespace

bool QuestManager::IsOnEdge(const SlotSet& group) {
    const GroupModel model = GroupOf(group);
    return BoardRules::OnEdge(model.board, model.cells);
}

bool QuestManager::IsSurrounded(const SlotSet& group, const std::vector<const HexagonData*>& types) {
    const GroupModel model = GroupOf(group);
    return BoardRules::Surrounded(model.board, model.cells, types);
}

bool QuestManager::IsLine(const SlotSet& group, const std::vector<const HexagonData*>& groupTypes) {
    const GroupModel model = GroupOf(group);
    return BoardRules::IsLine(model.board, model.cells, groupTypes);
}

} // namespace quillmere
