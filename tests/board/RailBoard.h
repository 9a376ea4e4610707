#pragma once

#include <vector>

#include "TrackBoard.h"
#include "board/HexJointHandler.h"
#include "board/HexRail.h"

namespace quillmere {

// A board for rail tests: rails sit below their pieces, sharing their object
// with a joint handler that joins rails, and are laid one tile at a time.
class RailBoard : public TrackBoard {
protected:
    void SetUp() override {
        TrackBoard::SetUp();
        for (HexagonData* type : {&rail, &noJoint}) type->prefabs = {{TemplateRef{"Cap_Test"}, 1.0f}};
        rail.hexName = "Rail";
        noJoint.hexName = "NoJoint";
    }

    // A rail below the piece.
    HexRail& AddRail(Hexagon& hex, bool isStart = false) {
        engine::GameObject& object = hex.GetGameObject().CreateChild("Rail");
        HexJointHandler& joints = object.AddComponent<HexJointHandler>();
        joints.jointables = {&rail};
        HexRail& added = object.AddComponent<HexRail>();
        added.isRailStart = isStart;
        added.nonJointableData = &noJoint;
        return added;
    }

    // A one-hex rail tile placed on the cell.
    HexRail& PlaceRail(Coordinates at) {
        GridSlot& cell = At(at);
        HexRail& placed = AddRail(Put(cell, rail));
        std::vector<GridSlot*> tile{&cell};
        EventsManager::TilePlaced.Raise(tile);
        return placed;
    }

    // A track laid from a start rail, one tile per cell in the given order.
    std::vector<HexRail*> LayTrack(const std::vector<Coordinates>& cells) {
        std::vector<HexRail*> track;
        track.push_back(&AddRail(Put(At(cells.front()), rail), true));
        runtime.Step(1.0f / 60.0f);
        for (std::size_t i = 1; i < cells.size(); ++i) track.push_back(&PlaceRail(cells[i]));
        return track;
    }

    static GridSlot* CellOf(const HexRail& placed) { return placed.Hex()->GetGridSlotUnderneath(); }

    HexagonData rail{"Rail"}, noJoint{"NoJoint"};
};

} // namespace quillmere
