#pragma once

#include <string>
#include <vector>

#include "art/MeshBuilder.h"

namespace quillmere::art {

// The connecting pieces drawn between joined hexes, in the joint handler's
// frame: forward (+z, angle 0) is the first direction of the run, and the
// run goes on clockwise in steps of 60 degrees. Pieces lie on the cap's top
// (local y = 0) and reach just past the edge, bridging the seam between two
// hexes so that neighbouring strips meet.
class JointShapes {
public:
    enum class Family {
        Path,
        Rail,
        Water,
        Sea,
        Reef,
        Ice,
        Trail,
        Ash,
        Sapling,
        Quarry,
        Wall,
        Ridge,
        Lava,
        Lane,
        Vine,
        Mill
    };

    // The joint pieces, by what the joint view asks for.
    enum class Piece {
        Run,                // `count` adjacent directions from the centre
        Standalone,         // the hex is joined in one direction only
        OneToOneWay,        // curve toward the single direction 120 degrees clockwise
        OneToOneWayFlipped, // the same, counter-clockwise
        OneToTwoWay,        // straight through, branching 120 degrees counter-clockwise
        OneToTwoWayFlipped, // straight through, branching 120 degrees clockwise
        OneToThreeWay,      // straight through, branching both ways
    };

    static void Append(MeshBuilder& b, Family family, Piece piece, int count = 1);

    static std::vector<Family> Families();
    static std::string FamilyName(Family family);
    // Template and mesh name suffixes: "0" to "5" for runs (entry k is a run of
    // k + 1 directions), then "Standalone", "OneToOneWay", ... as in the joint database.
    static std::string PieceName(Piece piece, int count = 1);

private:
    static void Spoke(MeshBuilder& b, Family family, float degrees);
    static void Hub(MeshBuilder& b, Family family);
    static void Arc(MeshBuilder& b, Family family, float fromDegrees, float toDegrees);
    static void Band(MeshBuilder& b, Family family, const std::vector<glm::vec2>& line);
    static void Track(MeshBuilder& b, const std::vector<glm::vec2>& line, float sleeperFrom);
    static void Raised(MeshBuilder& b, Family family, const std::vector<glm::vec2>& line);
};

} // namespace quillmere::art
