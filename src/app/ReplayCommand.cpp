// `quillmere replay`: plays a bot's move list through the game headless and
// prints the final JSON line in the bot's form, so a proven run can be
// checked again.
#include "app/Arguments.h"
#include "app/BotHome.h"
#include "app/BotPlayer.h"
#include "app/CommandRegistry.h"
#include "content/Catalogue.h"
#include "content/ContentLoader.h"
#include "content/DataFolder.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace quillmere {

namespace {

constexpr const char* Summary = "Plays a move list the bot printed through the game and prints the result.";

int Fail(const std::string& message) {
    std::cerr << "quillmere replay: " << message << '\n';
    return 2;
}

int RunReplay(std::span<const std::string> args) {
    Arguments arguments("replay", Summary);
    arguments.AddNumber("world", "W", "the world of the level", 0, 999)
        .AddNumber("level", "L", "the level, counted from 0 within its world", 0, 999)
        .AddNumber("seed", "S", "the seed the moves were found with (default 1)", 0, 4294967295)
        .AddText("moves", "FILE", "a JSON line the bot printed, or just its \"moves\" array")
        .AddText("data", "DIR", "the content folder (default: the game's own)");
    if (auto status = arguments.Parse(args, std::cout, std::cerr)) return *status;
    if (!arguments.Number("world") || !arguments.Number("level") || !arguments.Text("moves"))
        return Fail("name the level with --world and --level and the moves with --moves FILE");
    std::ifstream file(*arguments.Text("moves"), std::ios::binary);
    if (!file) return Fail(*arguments.Text("moves") + ": cannot be read");
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    const std::optional<std::vector<BotStep>> moves = BotStep::FromJson(text.str(), error);
    if (!moves) return Fail(*arguments.Text("moves") + ": " + error);
    const std::filesystem::path folder = arguments.Text("data").value_or(DataFolder::Default().string());
    if (!DataFolder::HoldsContent(folder))
        return Fail(folder.generic_string() + ": not a content folder (no worlds.toml)");
    ContentLoadResult content = ContentLoader::Load(folder);
    if (!content.Ok()) {
        for (const ContentProblem& problem : content.problems) std::cerr << problem.ToString() << '\n';
        return 1;
    }
    BotHome home;
    BotPlayer player(*content.catalogue, folder);
    const BotResult result =
        player.Replay(static_cast<int>(*arguments.Number("world")), static_cast<int>(*arguments.Number("level")),
                      static_cast<std::uint32_t>(arguments.Number("seed").value_or(1)), *moves);
    std::cout << result.ToJson() << '\n';
    if (!result.disagreement.empty()) {
        std::cerr << "quillmere replay: " << result.disagreement << '\n';
        return 1;
    }
    return 0;
}

const CommandRegistry::Registrar registrar{{"replay", Summary, &RunReplay}};

} // namespace

} // namespace quillmere
