// `quillmere check`: loads every content file and builds every level's board
// headless, printing one line per level and every problem with its file, line
// and column.
#include "app/Arguments.h"
#include "app/BotPlayer.h"
#include "app/BotReport.h"
#include "app/CommandRegistry.h"
#include "app/SearchOptions.h"
#include "content/ContentCheck.h"
#include "content/ContentLoader.h"
#include "content/DataFolder.h"
#include "content/GameTemplates.h"
#include "content/InterfaceTemplates.h"
#include "content/LevelScene.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <iostream>
#include <string>

namespace quillmere {

namespace {

constexpr const char* Summary = "Checks the content files and builds every level's board.";

// The game's templates are made from the content itself, so names can only
// be checked against them once the content loads cleanly.
int CheckContent(const std::filesystem::path& folder) {
    ContentLoadResult content;
    {
        // The check loads the content again and reports all it logs.
        engine::LogCapture quiet;
        content = ContentLoader::Load(folder);
    }
    if (!content.Ok()) return ContentCheck::Run(folder, nullptr, std::cout);
    engine::Runtime runtime;
    GameTemplates::Register(runtime, *content.catalogue);
    InterfaceTemplates::Register(runtime, *content.catalogue);
    LevelScene::RegisterAll(runtime, *content.catalogue);
    return ContentCheck::Run(folder, &runtime.Templates(), std::cout);
}

int PlayEveryLevel(const std::filesystem::path& folder, int runs, BotSearch::Budget budget) {
    const int failing = BotReport::Run(folder, runs, budget, std::cout);
    if (failing == 0) {
        std::cout << "every level can be got past and finished\n";
        return 0;
    }
    std::cout << failing << (failing == 1 ? " level fails the bot\n" : " levels fail the bot\n");
    return 1;
}

int RunCheck(std::span<const std::string> args) {
    Arguments arguments("check", Summary);
    arguments.AddText("data", "DIR", "the content folder to check (default: the game's own)")
        .AddFlag("play", "also let the bot play every level and report how it fares")
        .AddNumber("runs", "N", "seeded greedy and random runs per level with --play (default 20)", 1, 10000);
    SearchOptions::Declare(arguments, "the search run of each level (with --play)");
    if (auto status = arguments.Parse(args, std::cout, std::cerr)) return *status;
    std::filesystem::path folder = arguments.Text("data").value_or(DataFolder::Default().string());
    if (!DataFolder::HoldsContent(folder)) {
        std::cerr << "quillmere check: " << folder.generic_string() << ": not a content folder (no worlds.toml)\n";
        return 2;
    }
    const int status = CheckContent(folder);
    if (!arguments.Flag("play") || status != 0) return status;
    const BotSearch::Budget budget = SearchOptions::Read(arguments);
    return PlayEveryLevel(folder, static_cast<int>(arguments.Number("runs").value_or(20)), budget);
}

const CommandRegistry::Registrar registrar{{"check", Summary, &RunCheck}};

} // namespace

} // namespace quillmere
