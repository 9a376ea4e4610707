#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "core/TemplateRef.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace quillmere {

class HexagonData;
class HexJointDatabase;

// Draws the pieces that connect a hex to the neighbours it joins with. It
// keeps the joined directions sorted clockwise from the counter-clockwise end
// of a run, splits them into runs of adjacent directions and instances one
// piece per run, chosen by the run's length and, for a few arrangements, by
// how the runs lie to each other. Directions are unit vectors in the board's
// plane; they are compared within a few degrees, never exactly.
class HexJointHandler : public engine::Component {
public:
    // A neighbour of type hexData lies in direction dir: joined when the type
    // is one of ours, forgotten (and redrawn) when it is not.
    void SetJoint(glm::vec3 dir, const HexagonData* hexData);
    // Forgets the first joined direction within 1 degree of dir and redraws.
    void RemoveJointAtDirection(glm::vec3 dir);
    // Forgets every direction and removes every piece.
    void RemoveJoints();

    bool JointsAutomaticallyOnPlacement() const { return jointsAutomaticallyOnPlacement; }
    const std::vector<glm::vec3>& JointedDirections() const { return jointedDirections; }
    // The pieces shown now (those destroyed by a redraw go at the end of the frame).
    const std::vector<engine::Ref<engine::GameObject>>& InstantiatedJoints() const { return instantiatedJoints; }

    // Authored.
    bool jointsAutomaticallyOnPlacement = false;
    std::vector<const HexJointDatabase*> hexJointDatabases;
    std::vector<const HexagonData*> jointables;

private:
    // Within 5 degrees of a joined direction.
    bool IsJoined(glm::vec3 dir) const;
    void SortClockwise();
    // A rail on the same object holds a redraw back until it has as many
    // links as there are joined directions (its two link ends arrive one by one).
    bool RailHoldsRedrawBack() const;
    void UpdateJointsView();
    void ClearAllJoints();
    TemplateRef ChooseJoint(std::size_t run) const;
    // One of the databases, drawn anew at every look-up; null when none is authored.
    const HexJointDatabase* Database() const;

    std::vector<glm::vec3> jointedDirections;
    std::vector<glm::vec3> sortedJointedDirections;
    std::vector<engine::Ref<engine::GameObject>> instantiatedJoints;
    std::vector<glm::vec3> tmpStartDirections;
    std::vector<int> consecutives;
    glm::vec3 tmpPrevDir{0.0f};
    engine::Ref<engine::GameObject> joint;
};

} // namespace quillmere
