#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/SlotSet.h"
#include "core/Singleton.h"
#include "rules/BoardModel.h"
#include "rules/Coordinates.h"

namespace quillmere {

class GridSlot;
class Hexagon;
class HexagonData;

// The board service: the cells below the board object, their coordinates, the
// neighbour queries and the lists of cells that can still take a hex
// (AvailableSlots), that were handed over by terraforms (ReplaceableSlots) and
// that start with a hex (StartingHexes). 0.1 seconds of game time after its
// first frame it derives the coordinates and raises GridSetup.
class GridManager : public Singleton<GridManager> {
public:
    static constexpr float kSetupDelay = 0.1f;

    // Authored: flat-topped lattice laid out in columns; else pointy-topped in rows.
    bool flatCoords = false;

    // The board set-up: collects the active cells below the board object in
    // hierarchy order, derives their coordinates and fills the dictionary and
    // lists, then initialises the weather, raises GridSetup and initialises the
    // quest evaluation. Two cells with the same coordinates stop it (logged).
    void Init();

    // The existing cells at the six neighbour coordinates, in the fixed clockwise order.
    std::vector<GridSlot*> GetNeighbors(const Coordinates& coords) const;
    // The same without the cells that hold no hex.
    std::vector<GridSlot*> GetNotEmptyNeighbors(const Coordinates& coords) const;

    // Adds to visited the start cell and every cell joined to it through
    // neighbouring cells holding a hex of one of the types (the rules' region
    // search on the live board). The start cell's
    // own hex is not looked at (it may be gone); a cell already in visited
    // blocks the region there.
    void GetAdjacentSlots(GridSlot* startSlot, SlotSet& visited,
                          const std::vector<const HexagonData*>& contiguousRequired) const;

    // The rules' depth-first search for a chain of hexes of the end cell's type from
    // start to end, trying neighbours in the fixed order. On success path
    // holds the chain in order, start first; otherwise it is left as it was.
    // No cell is entered twice, start cells are never entered, and the chain
    // never turns by more than 60 degrees at a cell.
    void PathFinding(GridSlot* start, GridSlot* end, SlotSet& path) const;

    // The availability update, then (when cells were added or freed by an
    // undo) the relief and joint updates.
    void UpdateGrid(const std::vector<GridSlot*>& occupiedSlots, bool isAdded, bool isRemoved);
    // A hex a tile covered on a replaceable cell; listedAvailable: the cell
    // was among the available ones then (a starting hex, not a placed one).
    struct CoveredHex {
        GridSlot* cell;
        Hexagon* hex;
        bool listedAvailable;
    };
    // The end of an undo, after the freed cells were handed back: the cells
    // hold again the hexes the removed tile had covered (their relief is as it
    // was), are listed as they were, and the hexes around them are told their
    // joints anew.
    void GiveBackHexes(const std::vector<CoveredHex>& covered);
    // The relief update: every hex joined through its own type to a changed
    // cell rises one step (sinks one on undo), once however many changed
    // cells touch its region; the changed cells themselves stay.
    void CalculateElevation(const std::vector<GridSlot*>& occupiedSlots, bool isRemoved);
    // The joint update: every hex on or next to a changed cell is told again
    // which of its neighbours it joins with, and of a neighbour an undo emptied.
    void CalculateJoints(const std::vector<GridSlot*>& occupiedSlots, bool isRemoved);
    // One joint request from start's hex toward target: target's type, or on
    // removal no type at all, so the joint toward the emptied cell goes.
    void SetJoint(const GridSlot& start, const GridSlot& target, bool isRemoved) const;

    // The tile supply's answer for the board: whether a tile of that many
    // hexes could still fit (SupplyModel::EnoughSpace).
    bool EnoughSpaceOnBoard(std::int32_t hexCount) const;

    // The board read into the rules' model. It is read again only once a
    // cell's hex, that hex's type or one of the lists has changed since the
    // last read, so asking costs a look at each cell; the answer stands until
    // the board next changes.
    const BoardModel& Model() const;
    // The cell's number in the model (its place in the walk), -1 for a cell the board does not have.
    int NumberOf(const GridSlot* cell) const;

    const std::vector<GridSlot*>& AvailableSlots() const { return availableSlots; }
    const std::vector<GridSlot*>& ReplaceableSlots() const { return replaceableSlots; }
    const std::vector<GridSlot*>& StartingHexes() const { return startingHexes; }
    const std::unordered_map<Coordinates, GridSlot*>& Grid() const { return grid; }
    // The cells in the order the set-up walked them.
    const std::vector<GridSlot*>& Cells() const { return m_Cells; }
    GridSlot* SlotAt(const Coordinates& coords) const;
    std::int32_t ObstacleSlotCount() const { return obstacleSlotCount; }
    // Cells minus obstacles.
    std::int32_t GridSize() const;
    // Share of the non-obstacle cells that are not available, in [0, 1]; 0 for an empty board.
    float OccupiedGridPercentage() const;

    // True once Init has built the board and raised GridSetup.
    bool IsSetUp() const { return m_IsSetUp; }

    void Awake() override;
    void Start() override;

private:
    void JoinStartingHexes();
    std::string BoardName() const;
    bool ModelIsCurrent() const;

    std::unordered_map<Coordinates, GridSlot*> grid;
    std::vector<GridSlot*> m_Cells;
    std::vector<GridSlot*> availableSlots;
    std::vector<GridSlot*> replaceableSlots;
    std::vector<GridSlot*> startingHexes;
    std::int32_t obstacleSlotCount = 0;
    bool m_IsSetUp = false;
    std::unordered_map<const GridSlot*, int> m_Numbers;
    // The last read of the board, and the lists as they were then.
    struct ReadBoard {
        BoardModel model;
        std::vector<GridSlot*> available;
        std::vector<GridSlot*> replaceable;
        bool read = false;
    };
    mutable ReadBoard m_Read;
};

} // namespace quillmere
