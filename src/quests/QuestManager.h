#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "board/SlotSet.h"

namespace quillmere {

class GridManager;
class GridSlot;
class HexagonData;
class Quest;

// Measures the level's quests after every change of the board. It keeps an
// index of the board's cells by the type of the hex they held when entered,
// measures each open quest by the rules (QuestMeasure) on a model of the live
// board and that index, reports its progress with QuestProgressUpdate (1 or
// more is complete), terraforms the group that completes a terraformer quest
// and raises PathFound while a pathfinder quest's path stands.
//
// Re-entrant: a transforming terraform updates the quests from inside an
// evaluation, and that nested evaluation runs to its end before the outer one
// goes on. Nothing here blocks it, and no loop walks a collection that the
// nested run changes.
class QuestManager {
public:
    QuestManager() = delete;

    using HexIndex = std::unordered_map<const HexagonData*, std::vector<GridSlot*>>;

    // Cells by the type of their hex when entered, in order of entry; null
    // until Init. A list that empties stays in the map. The state lives from
    // one Init to the next, kept by the current runtime.
    static const HexIndex* HexesOnGrid();

    // Takes the current level's quests, indexes the board's starting hexes
    // and evaluates once (called by the board after GridSetup).
    static void Init();
    // Enters (or removes) each cell in order, then evaluates once. A cell is
    // listed once, under the type of the hex it holds: entering a cell whose
    // hex covers a listed one takes that one's place, and removing the cells
    // an undo freed lists the hexes they hold again where they were listed
    // before they were covered.
    static void UpdateQuests(const std::vector<GridSlot*>& occupiedSlots, bool isAdded);

    // At least one hex of the group stands on the board's edge.
    static bool IsOnEdge(const SlotSet& group);
    // Every neighbour cell of the group's hexes outside the group holds a hex
    // of one of the types; cells beyond the rim are not looked at.
    static bool IsSurrounded(const SlotSet& group, const std::vector<const HexagonData*>& types);
    // No cell of the group has three or more neighbours holding a group type:
    // chains, bent or straight, and rings are lines; forks and blobs are not.
    static bool IsLine(const SlotSet& group, const std::vector<const HexagonData*>& groupTypes);

private:
    static void UpdateHexDictionary(GridSlot& cell, bool isAdded);
    static void GiveBackCovered(const std::vector<GridSlot*>& freedSlots);
    static void CheckQuest();
    static void CheckOneQuest(const Quest& quest, GridManager& grid);
    static void TerraformGroup(const Quest& quest, const SlotSet& group, GridManager& grid);
};

} // namespace quillmere
