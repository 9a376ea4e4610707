/*
 * Numbers the cells below the board object, indexes them by coordinates, and keeps lists, relief
 * and joints in step with tiles laid and undone. Init, delayed from Start, fills grid, m_Cells and
 * m_Numbers together, so a cell's number is its index in m_Cells. Region and path searches go
 * through Model to the rules, and the numbers they return are looked up in m_Cells. UpdateGrid
 * takes in a change; on an undo GiveBackHexes follows it where hexes had been covered.
 */
#include "board/GridManager.h"

#include <algorithm>

#include "board/BoardSeams.h"
#include "board/CoordinateWalk.h"
#include "board/GridModel.h"
#include "board/GridSlot.h"
#include "board/HexJointHandler.h"
#include "board/Hexagon.h"
#include "core/EventsManager.h"
#include "core/LevelFlowSeams.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "rules/BoardRules.h"
#include "rules/SupplyModel.h"

namespace quillmere {

void GridManager::Awake() {
    Singleton::Awake();
    grid.clear();
    m_Cells.clear();
    availableSlots.clear();
    replaceableSlots.clear();
    startingHexes.clear();
    obstacleSlotCount = 0;
    m_Numbers.clear();
    m_Read = {};
}

void GridManager::Start() {
    // Every cell has found its starting hex in its own first frame by then.
    Invoke([this] { Init(); }, kSetupDelay);
}

void GridManager::Init() {
    CoordinateWalk walk(flatCoords);
    for (GridSlot* cell : GetGameObject().GetComponentsInChildren<GridSlot>()) {
        Coordinates coords = walk.Next(cell->GetTransform().Position());
        cell->Init(coords);
        auto [entry, inserted] = grid.emplace(coords, cell);
        // emplace keeps the earlier entry, so the message can name both cells. The return leaves
        // the cells walked so far in the lists, but m_IsSetUp stays false and GridSetup is not
        // raised.
        if (!inserted) {
            engine::Log::Error("Board \"" + BoardName() + "\": cells \"" + entry->second->GetGameObject().Name() +
                               "\" and \"" + cell->GetGameObject().Name() + "\" both derive the coordinates " +
                               coords.ToString() + "; the board was not set up");
            return;
        }
        // Taken before the push, so the size is the index the cell is about to get: 0 for the
        // first, 1 for the second.
        m_Numbers.emplace(cell, static_cast<int>(m_Cells.size()));
        m_Cells.push_back(cell);
        if (cell->IsObstable()) ++obstacleSlotCount;
        // An available cell that already holds a hex is listed only as available; startingHexes
        // takes the cells with a hex that are not available.
        if (cell->IsAvailable()) {
            availableSlots.push_back(cell);
        } else if (cell->Hex()) {
            startingHexes.push_back(cell);
        }
    }
    JoinStartingHexes();
    BoardSeams& seams = BoardSeams::Current();
    if (seams.initialiseWeather) seams.initialiseWeather();
    // Set before the event, so a listener that asks IsSetUp already gets true.
    m_IsSetUp = true;
    EventsManager::GridSetup.Raise();
    if (seams.initialiseQuestEvaluation) seams.initialiseQuestEvaluation();
}

// The hexes a board starts with, fixed or to be built over, show their joints
// from the first frame, as laid ones do: a coast drawn on the board runs on
// from hex to hex before the first tile touches it.
void GridManager::JoinStartingHexes() {
    std::vector<GridSlot*> held;
    for (GridSlot* cell : m_Cells)
        if (cell->Hex()) held.push_back(cell);
    // Joints are looks: their random choice of pieces must not move the
    // game's one random sequence, which then draws the level's tiles.
    engine::Random& random = engine::Runtime::Current().GetRandom();
    const engine::Random drawn = random;
    CalculateJoints(held, false);
    random = drawn;
}

std::vector<GridSlot*> GridManager::GetNeighbors(const Coordinates& coords) const {
    std::vector<GridSlot*> neighbours;
    neighbours.reserve(6);
    for (const Coordinates& next : coords.Neighbours())
        if (GridSlot* cell = SlotAt(next)) neighbours.push_back(cell);
    return neighbours;
}

std::vector<GridSlot*> GridManager::GetNotEmptyNeighbors(const Coordinates& coords) const {
    std::vector<GridSlot*> neighbours = GetNeighbors(coords);
    // Runs from the back, so an erase shifts only entries that have been looked at.
    for (std::size_t i = neighbours.size(); i-- > 0;)
        if (!neighbours[i]->Hex()) neighbours.erase(neighbours.begin() + static_cast<std::ptrdiff_t>(i));
    return neighbours;
}

void GridManager::GetAdjacentSlots(GridSlot* startSlot, SlotSet& visited,
                                   const std::vector<const HexagonData*>& contiguousRequired) const {
    const BoardModel& board = Model();
    std::vector<int> reached = GridModel::Numbers(*this, visited.Cells());
    // Region appends what it reaches behind the numbers passed in, so the new cells begin at this
    // index: with three cells already visited, the loop below starts at 3.
    const std::size_t known = reached.size();
    const int start = GridModel::Numbers(*this, {startSlot}).front();
    // A cell the board did not walk has no neighbours to search.
    if (start < 0) {
        visited.Add(startSlot);
        return;
    }
    BoardRules::Region(board, start, contiguousRequired, reached);
    for (std::size_t i = known; i < reached.size(); ++i) visited.Add(m_Cells[static_cast<std::size_t>(reached[i])]);
}

void GridManager::PathFinding(GridSlot* start, GridSlot* end, SlotSet& path) const {
    const std::vector<int> ends = GridModel::Numbers(*this, {start, end});
    // A cell outside the walk has number -1, which must not reach the search or index m_Cells.
    if (ends[0] < 0 || ends[1] < 0) return;
    for (int cell : BoardRules::Path(Model(), ends[0], ends[1])) path.Add(m_Cells[static_cast<std::size_t>(cell)]);
}

void GridManager::UpdateGrid(const std::vector<GridSlot*>& occupiedSlots, bool isAdded, bool isRemoved) {
    // In this case isRemoved is not looked at, and relief and joints stay as they are.
    if (!isAdded) {
        replaceableSlots.insert(replaceableSlots.end(), occupiedSlots.begin(), occupiedSlots.end());
        return;
    }
    if (isRemoved) {
        availableSlots.insert(availableSlots.end(), occupiedSlots.begin(), occupiedSlots.end());
    } else {
        for (GridSlot* cell : occupiedSlots) {
            if (auto found = std::find(availableSlots.begin(), availableSlots.end(), cell);
                found != availableSlots.end())
                availableSlots.erase(found);
            cell->SetEnabled(false);
        }
    }
    // The lists are brought up to date first, because the region search asks Model, which compares
    // them with its last read.
    CalculateElevation(occupiedSlots, isRemoved);
    CalculateJoints(occupiedSlots, isRemoved);
}

void GridManager::GiveBackHexes(const std::vector<CoveredHex>& covered) {
    std::vector<GridSlot*> cells;
    for (const CoveredHex& under : covered) {
        under.cell->SetHex(under.hex);
        cells.push_back(under.cell);
        // UpdateGrid's undo branch listed the freed cells as available; one that was not listed
        // when it was covered is taken out again.
        if (!under.listedAvailable) std::erase(availableSlots, under.cell);
    }
    CalculateJoints(cells, false);
}

void GridManager::CalculateElevation(const std::vector<GridSlot*>& occupiedSlots, bool isRemoved) {
    SlotSet region;
    for (GridSlot* cell : occupiedSlots) {
        // On undo the cell's hex is already gone; the type it had still counts.
        const HexagonData* type = cell->Hex() ? cell->Hex()->Data() : cell->LastHexData();
        if (!type) continue;
        // Fresh for each changed cell: a visited cell blocks the search, so a shared set would cut
        // later regions short. If two changed cells touch the same four hexes, region still holds
        // four and each moves one step, not two.
        SlotSet visited;
        GetAdjacentSlots(cell, visited, {type});
        for (GridSlot* reached : visited) region.Add(reached);
    }
    // Done after all searches, since one changed cell can be reached from another.
    for (GridSlot* cell : occupiedSlots) region.Remove(cell);
    for (GridSlot* cell : region)
        if (Hexagon* hex = cell->Hex()) hex->Elevate(isRemoved ? -1 : 1);
}

void GridManager::CalculateJoints(const std::vector<GridSlot*>& occupiedSlots, bool isRemoved) {
    SlotSet around;
    for (GridSlot* cell : occupiedSlots) {
        // A hex just laid joins its neighbours at once, not only at the next change beside it.
        if (!isRemoved) around.Add(cell);
        for (GridSlot* neighbour : GetNeighbors(cell->coords)) around.Add(neighbour);
    }
    for (GridSlot* cell : around) {
        Hexagon* hex = cell->Hex();
        HexJointHandler* handler = hex ? hex->JointHandler() : nullptr;
        if (!handler) continue;
        const bool automatic = handler->JointsAutomaticallyOnPlacement();
        for (GridSlot* neighbour : GetNeighbors(cell->coords)) {
            if (!isRemoved) {
                if (automatic && neighbour->Hex()) SetJoint(*cell, *neighbour, false);
                continue;
            }
            // The neighbour is compared with each changed cell, so an unchanged neighbour with a
            // hex gets the same request once per freed cell, twice for a tile of two. The request
            // toward an emptied cell is made even when the handler does not join automatically.
            for (GridSlot* changed : occupiedSlots) {
                if (changed == neighbour) {
                    SetJoint(*cell, *neighbour, true);
                } else if (automatic && neighbour->Hex()) {
                    SetJoint(*cell, *neighbour, false);
                }
            }
        }
    }
}

void GridManager::SetJoint(const GridSlot& start, const GridSlot& target, bool isRemoved) const {
    Hexagon* hex = start.Hex();
    HexJointHandler* handler = hex ? hex->JointHandler() : nullptr;
    if (!handler) return;
    // Only start's hex is told; the joint on the other side needs a call with the cells swapped.
    glm::vec3 between = target.GetTransform().Position() - start.GetTransform().Position();
    // Two cells at one position give no direction, and normalising a zero vector would divide by
    // zero.
    if (glm::length(between) <= 0.0f) return;
    // An emptied cell joins nothing, whatever the hex beside it joins.
    const Hexagon* targetHex = isRemoved ? nullptr : target.Hex();
    handler->SetJoint(glm::normalize(between), targetHex ? targetHex->Data() : nullptr);
}

bool GridManager::EnoughSpaceOnBoard(std::int32_t hexCount) const {
    const SupplyContext context{Model(), LevelFlowSeams::Current().AllQuestsCompleted(), nullptr, nullptr, {}};
    return SupplyModel::EnoughSpace(context, hexCount);
}

const BoardModel& GridManager::Model() const {
    if (!ModelIsCurrent()) {
        m_Read.model = GridModel::Of(*this);
        m_Read.available = availableSlots;
        m_Read.replaceable = replaceableSlots;
        m_Read.read = true;
    }
    // The reference leads into m_Read, so a later call that reads the board again changes what an
    // earlier caller still holds.
    return m_Read.model;
}

// Whether a read now would give the last read's model: the same cells, each
// with a hex of the same type (or none), and the same lists. The layout and
// the types that may be covered follow from these.
bool GridManager::ModelIsCurrent() const {
    const BoardModel& model = m_Read.model;
    // The sizes must match before the loop may ask the model for cell n. The lists are compared in
    // order, so the same cells in another order also cause a new read.
    if (!m_Read.read || model.Size() != static_cast<int>(m_Cells.size()) || m_Read.available != availableSlots ||
        m_Read.replaceable != replaceableSlots)
        return false;
    for (std::size_t i = 0; i < m_Cells.size(); ++i) {
        const GridSlot& cell = *m_Cells[i];
        const Hexagon* hex = cell.Hex();
        const int n = static_cast<int>(i);
        // Types are compared by pointer, so a hex exchanged for another of the same type leaves
        // the model current.
        if (model.TypeAt(n) != (hex ? hex->Data() : nullptr) || model.IsObstacle(n) != cell.IsObstable() ||
            model.Mark(n) != cell.PathfinderType() || model.CoordsOf(n) != cell.coords)
            return false;
    }
    return true;
}

int GridManager::NumberOf(const GridSlot* cell) const {
    auto found = m_Numbers.find(cell);
    return found == m_Numbers.end() ? -1 : found->second;
}

GridSlot* GridManager::SlotAt(const Coordinates& coords) const {
    auto found = grid.find(coords);
    return found == grid.end() ? nullptr : found->second;
}

std::int32_t GridManager::GridSize() const {
    return Model().GridSize();
}

float GridManager::OccupiedGridPercentage() const {
    return Model().OccupiedGridPercentage();
}

std::string GridManager::BoardName() const {
    const engine::Scene* scene = GetGameObject().GetScene();
    // Without a scene the board object's own name stands in, so Init's error message still names
    // the board.
    return scene ? scene->Name() : GetGameObject().Name();
}

} // namespace quillmere
