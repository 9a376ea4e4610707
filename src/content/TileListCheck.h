#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/ContentProblem.h"

namespace quillmere {

class Catalogue;

// Checks a level's tile list (lines of comma-separated fields: a shape name,
// one hex type per hex of the shape, a weight in percent) the way a designer
// means it, where the game itself would quietly skip what it cannot read. The
// lines are read by the game's own reader, so a field counts here exactly as
// it counts in play.
class TileListCheck {
public:
    // `weighted`: the level draws its tiles by weight, so the weights must rise
    // from line to line and end at 100.
    static void Check(std::string_view text, const std::string& file, const Catalogue& catalogue, bool weighted,
                      std::vector<ContentProblem>& problems);
};

} // namespace quillmere
