// `quillmere replay`: plays a bot's move list through the game headless and
// prints the final JSON line in the bot's form, so a proven run can be
// checked again; with --screenshot it plays in the game's window and writes
// the last frame.
#include "app/Arguments.h"
#include "app/BotHome.h"
#include "app/BotPlayer.h"
#include "app/CommandRegistry.h"
#include "content/Catalogue.h"
#include "content/ContentLoader.h"
#include "content/DataFolder.h"

#if QUILLMERE_HAS_SDL
#include "app/RenderCommandSupport.h"
#include "app/ReplayWindow.h"
#endif

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include <glm/glm.hpp>

namespace quillmere {

namespace {

constexpr const char* Summary = "Plays a move list the bot printed through the game and prints the result.";

// Returns 2 so that a caller can end with `return Fail(...)`; ReadScreenshotOptions wants just the
// message and drops the number.
int Fail(const std::string& message) {
    std::cerr << "quillmere replay: " << message << '\n';
    return 2;
}

// Prints the result in the bot's form; 1 when the game and the rules parted.
int Report(const BotResult& result) {
    std::cout << result.ToJson() << '\n';
    if (result.disagreement.empty()) return 0;
    // The disagreement goes to the error stream, so standard output holds the JSON line alone and
    // can still be read by another program.
    std::cerr << "quillmere replay: " << result.disagreement << '\n';
    return 1;
}

// Whether --screenshot can be honoured: the desktop backend is built in, the
// size reads and the picture's folder exists, all known before any play.
bool ReadScreenshotOptions([[maybe_unused]] const std::string& picture,
                           [[maybe_unused]] const std::optional<std::string>& text, [[maybe_unused]] glm::ivec2& size) {
#if QUILLMERE_HAS_SDL
    // Without --size the caller's default of 540x960 stays, since `size` is written after a
    // successful parse and not before.
    if (text) {
        const std::optional<glm::ivec2> parsed = RenderCommandSupport::ParseSize(*text);
        if (!parsed) {
            Fail("--size must look like 540x960 (each side 16 to 8192), not \"" + *text + "\"");
            return false;
        }
        size = *parsed;
    }
    return RenderCommandSupport::OutputFolderExists("replay", "screenshot", picture);
#else
    Fail("--screenshot needs the desktop backend, which this build leaves out");
    return false;
#endif
}

// Checks the options first, then the move list, then the content folder, so a simple mistake is
// told before the catalogue is loaded. The status is 2 for bad options, unreadable moves or a
// wrong folder, and 1 for problems inside the content, a disagreement, or a window or picture that
// failed.
int RunReplay(std::span<const std::string> args) {
    Arguments arguments("replay", Summary);
    arguments.AddNumber("world", "W", "the world of the level", 0, 999)
        .AddNumber("level", "L", "the level, counted from 0 within its world", 0, 999)
        .AddNumber("seed", "S", "the seed the moves were found with (default 1)", 0, 4294967295)
        .AddText("moves", "FILE", "a JSON line the bot printed, or just its \"moves\" array")
        .AddText("data", "DIR", "the content folder (default: the game's own)")
        .AddText("screenshot", "FILE.png",
                 "play in the game's window and write its last frame there: the end page over the board")
        .AddFlag("before-end",
                 "with --screenshot: picture the board itself as the last tile left it, without the end page")
        .AddText("size", "WxH", "the window's size with --screenshot (default 540x960)");
    if (auto status = arguments.Parse(args, std::cout, std::cerr)) return *status;
    // The tests ask whether an option was given, not whether it is nonzero, so `--level 0` passes
    // as the first level of its world.
    if (!arguments.Number("world") || !arguments.Number("level") || !arguments.Text("moves"))
        return Fail("name the level with --world and --level and the moves with --moves FILE");
    const std::optional<std::string> picture = arguments.Text("screenshot");
    if (arguments.Text("size") && !picture) return Fail("--size goes with --screenshot");
    if (arguments.Flag("before-end") && !picture) return Fail("--before-end goes with --screenshot");
    glm::ivec2 size{540, 960};
    if (picture && !ReadScreenshotOptions(*picture, arguments.Text("size"), size)) return 2;
    std::ifstream file(*arguments.Text("moves"), std::ios::binary);
    if (!file) return Fail(*arguments.Text("moves") + ": cannot be read");
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    // An empty optional means the text could not be read as moves, with the reason left in
    // `error`; an empty move list is still a value and goes on to the replay.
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
    // Declared before the player so that it is destroyed after it and lasts through the whole
    // replay.
    BotHome home;
    BotPlayer player(*content.catalogue, folder);
    const int world = static_cast<int>(*arguments.Number("world"));
    const int level = static_cast<int>(*arguments.Number("level"));
    // The largest seed declared above, 4294967295, is also the largest std::uint32_t, so a seed
    // within that range keeps its value in the cast.
    const auto seed = static_cast<std::uint32_t>(arguments.Number("seed").value_or(1));
    // The headless path ends here; what follows runs with --screenshot alone.
    if (!picture) return Report(player.Replay(world, level, seed, *moves));
#if QUILLMERE_HAS_SDL
    ReplayWindow window(size, *picture,
                        arguments.Flag("before-end") ? ReplayWindow::Shows::Board : ReplayWindow::Shows::EndPage);
    const BotResult result = player.Replay(world, level, seed, *moves, window);
    // Asked before the result is reported: when the window did not open, no JSON line is printed,
    // and the window's own reason is given instead.
    if (!window.Opened()) {
        std::cerr << "quillmere replay: " << window.Problem() << '\n';
        return 1;
    }
    // Reported before the picture is checked, so the JSON line comes out even if the PNG could not
    // be written. The status is kept for the end: a run that disagreed still writes its picture,
    // says so and returns 1.
    const int status = Report(result);
    if (!window.Problem().empty()) {
        std::cerr << "quillmere replay: --screenshot " << window.Problem() << '\n';
        return 1;
    }
    std::cout << "wrote " << *picture << " (" << window.PictureSize().x << " x " << window.PictureSize().y << ")\n";
    return status;
#else
    // Without the desktop backend ReadScreenshotOptions has already turned --screenshot down, so
    // this return just gives the function a value on its last path.
    return 2;
#endif
}

const CommandRegistry::Registrar registrar{{"replay", Summary, &RunReplay}};

} // namespace

} // namespace quillmere
