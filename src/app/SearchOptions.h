#pragma once

#include <string>

#include "app/Arguments.h"
#include "app/BotSearch.h"

namespace quillmere {

// The search's budget on the command line, as `bot` and `check --play` take
// it: --placements N (what the search may try) and --time-limit MS (when it
// stops all the same).
class SearchOptions {
public:
    // `which` says whose search it is in the help: "a search", "the search run of each level".
    static void Declare(Arguments& arguments, const std::string& which);
    static BotSearch::Budget Read(const Arguments& arguments);
};

} // namespace quillmere
