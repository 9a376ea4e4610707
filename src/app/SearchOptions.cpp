/*
 * Offers a bot search's two limits as command-line options and reads them back as a budget. Both
 * halves start from BotPlayer::kDefaultBudget, so the default printed in the help is the one used
 * when an option is left out. Declare has to run before the arguments are parsed, and Read after.
 */
#include "app/SearchOptions.h"

#include <chrono>

#include "app/BotPlayer.h"

namespace quillmere {

void SearchOptions::Declare(Arguments& arguments, const std::string& which) {
    const BotSearch::Budget defaults = BotPlayer::kDefaultBudget;
    arguments
        .AddNumber("placements", "N",
                   "how many placements " + which + " may try (default " + std::to_string(defaults.placements) +
                       "); the same count finds the same run on any machine",
                   1, 1000000000000)
        .AddNumber("time-limit", "MS",
                   "the longest " + which + " may take all the same, in milliseconds (default " +
                       std::to_string(defaults.time.count()) + "); a search it cuts short says so",
                   1, 86400000);
}

BotSearch::Budget SearchOptions::Read(const Arguments& arguments) {
    const BotSearch::Budget defaults = BotPlayer::kDefaultBudget;
    return {arguments.Number("placements").value_or(defaults.placements),
            std::chrono::milliseconds(arguments.Number("time-limit").value_or(defaults.time.count()))};
}

} // namespace quillmere
