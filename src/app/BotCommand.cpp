// `quillmere bot`: plans levels on the rules' model, plays them headless
// through the game's own services and prints one JSON line per run.
#include "app/Arguments.h"
#include "app/BotHome.h"
#include "app/BotPlayer.h"
#include "app/CommandRegistry.h"
#include "app/SearchOptions.h"
#include "content/AchievementsConfig.h"
#include "content/Catalogue.h"
#include "content/ContentLoader.h"
#include "content/DataFolder.h"
#include "core/WorldData.h"

#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace quillmere {

namespace {

constexpr const char* Summary = "Plays levels by itself and prints each run's result as a JSON line.";

// Exit code 2 marks a command that can't be carried out as typed; content problems and failed runs
// end with 1 instead.
int Fail(const std::string& message) {
    std::cerr << "quillmere bot: " << message << '\n';
    return 2;
}

// Checks everything that can be checked before the first run: strategy, level choice, folder,
// content and the list of levels. Only then does it redirect the game's folders and play, level by
// level and seed by seed.
int RunBot(std::span<const std::string> args) {
    Arguments arguments("bot", Summary);
    arguments.AddNumber("world", "W", "the world of the level to play", 0, 999)
        .AddNumber("level", "L", "the level to play, counted from 0 within its world", 0, 999)
        .AddNumber("seed", "S", "the seed of the first run (default 1); later runs count on from it", 0, 4294967295)
        .AddNumber("runs", "N", "how many runs to play of each level (default 1)", 1, 100000)
        .AddText("strategy", "NAME", "greedy (default), random or search (looks for the crown)")
        .AddFlag("all", "play every level of the content")
        .AddText("data", "DIR", "the content folder to play (default: the game's own)");
    // The search options have to be declared before Parse and are read back after it, into the
    // budget handed to each run.
    SearchOptions::Declare(arguments, "a search");
    if (auto status = arguments.Parse(args, std::cout, std::cerr)) return *status;

    const auto strategy = BotPlanner::StrategyNamed(arguments.Text("strategy").value_or("greedy"));
    // Reading the text again without a check is sound because the default name is a known
    // strategy, so only a name that was given can end up here.
    if (!strategy) return Fail("unknown strategy \"" + *arguments.Text("strategy") + "\" (greedy, random or search)");
    const BotSearch::Budget budget = SearchOptions::Read(arguments);
    const bool all = arguments.Flag("all");
    // With --all, a given world or level is not looked at.
    if (!all && (!arguments.Number("world") || !arguments.Number("level")))
        return Fail("name a level with --world and --level, or play them all with --all");
    const std::filesystem::path folder = arguments.Text("data").value_or(DataFolder::Default().string());
    if (!DataFolder::HoldsContent(folder))
        return Fail(folder.generic_string() + ": not a content folder (no worlds.toml)");
    ContentLoadResult content = ContentLoader::Load(folder);
    // The bot reports achievements as the game does, from the same file.
    std::vector<ContentProblem> problems = content.problems;
    const AchievementsLoadResult achievements = AchievementsConfig::LoadIfPresent(folder);
    // Both lists are joined so that one call prints the problems of the content and of the
    // achievements together, and nothing is played while there are any.
    problems.insert(problems.end(), achievements.problems.begin(), achievements.problems.end());
    if (!problems.empty()) {
        for (const ContentProblem& problem : problems) std::cerr << problem.ToString() << '\n';
        return 1;
    }

    std::vector<std::pair<int, int>> levels;
    const auto& worlds = content.catalogue->Worlds().Worlds();
    // Empty level entries are skipped but keep their number: if entry 1 of a world is empty, its
    // levels 0 and 2 are played under those numbers.
    if (all) {
        for (std::size_t w = 0; w < worlds.size(); ++w)
            for (std::size_t l = 0; l < worlds[w]->Levels().size(); ++l)
                if (worlds[w]->Levels()[l]) levels.emplace_back(static_cast<int>(w), static_cast<int>(l));
    } else {
        const int world = static_cast<int>(*arguments.Number("world"));
        const int level = static_cast<int>(*arguments.Number("level"));
        // The order matters: the world is checked before it is used as an index, then the level,
        // and only then is the entry tested for being empty.
        if (world >= static_cast<int>(worlds.size()) ||
            level >= static_cast<int>(worlds[static_cast<std::size_t>(world)]->Levels().size()) ||
            !worlds[static_cast<std::size_t>(world)]->Levels()[static_cast<std::size_t>(level)])
            return Fail("there is no level " + std::to_string(level) + " in world " + std::to_string(world));
        levels.emplace_back(world, level);
    }

    // Seeds are 32-bit and wrap around: two runs from 4294967295 use that seed and then 0. Each
    // level starts again from the first seed, so seed 5 with 3 runs plays 5, 6 and 7 on every
    // level.
    const auto seed = static_cast<std::uint32_t>(arguments.Number("seed").value_or(1));
    const auto runs = static_cast<std::uint32_t>(arguments.Number("runs").value_or(1));
    // Must be declared before the player, so that the folders are redirected before it is built
    // and a temporary folder is removed only after it is gone.
    BotHome home;
    BotPlayer player(*content.catalogue, folder);
    // Goes to 1 at the first failure and is never set back; the remaining runs are still played.
    int status = 0;
    for (const auto& [world, level] : levels) {
        for (std::uint32_t run = 0; run < runs; ++run) {
            const BotResult result = player.Play(world, level, seed + run, *strategy, budget);
            // Flushed per run, so a reader of the output gets each result as soon as it is there,
            // even if a later run takes long.
            std::cout << result.ToJson() << '\n' << std::flush;
            // A result that was not stored is a failed run, however well it played.
            if (!result.saved && status == 0) {
                std::cerr << "quillmere bot: the result could not be saved: " << result.saveProblem << '\n';
                status = 1;
            }
            if (result.disagreement.empty()) continue;
            // The rules and the game parted: nothing this run shows can be trusted.
            std::cerr << "quillmere bot: world " << world << " level " << level << " seed " << seed + run << ": "
                      << result.disagreement << '\n';
            status = 1;
        }
    }
    return status;
}

// Nothing here calls RunBot directly; it is reached through this entry, which is handed over when
// the program's static objects are built.
const CommandRegistry::Registrar registrar{{"bot", Summary, &RunBot}};

} // namespace

} // namespace quillmere
