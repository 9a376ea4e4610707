// The windowed commands where no display answers: each refuses, says why and
// leaves no picture behind, rather than running the game where no one sees it.
// A driver that shows nothing runs the game only when it is asked for, and
// even then no picture or timing is taken from it.
#if QUILLMERE_HAS_SDL

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../core/SaveTestProcess.h"

namespace {

namespace fs = std::filesystem;
using quillmere::savetest::Outcome;

class NoDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quillmere-no-display-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::ofstream(folder / "moves.json") << "[]\n";
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path Picture() const { return folder / "picture.png"; }

    // Every windowed command, each asked for a picture where it takes one.
    std::vector<std::vector<std::string>> Commands() const {
        return {{"play", "--frames", "2", "--shot", Picture().string()},
                {"screenshot", "--frames", "2", "--out", Picture().string()},
                {"bench-render", "--frames", "2"},
                {"replay", "--world", "0", "--level", "0", "--moves", (folder / "moves.json").string(), "--screenshot",
                 Picture().string()}};
    }

    Outcome Run(std::vector<std::string> args, std::vector<std::string> variables) const {
        args.insert(args.begin(), QUILLMERE_BINARY);
        variables.push_back("QUILLMERE_HOME=" + (folder / "home").string());
        variables.push_back("QUILLMERE_DATA=" + std::string(QUILLMERE_SOURCE_DIR) + "/data");
        return quillmere::savetest::Run(std::move(args), folder, std::chrono::seconds(120), variables);
    }

    fs::path folder;
};

TEST_F(NoDisplayTest, EveryWindowedCommandRefusesAndNamesTheMissingDisplay) {
    struct Display {
        std::string variable;
        std::string named;
    };
    // No display at all, and one that no server answers.
    for (const Display& display : {Display{"DISPLAY=", "DISPLAY is not set"},
                                   Display{"DISPLAY=:4093", "the display \":4093\" (DISPLAY) does not answer"}}) {
        for (const std::vector<std::string>& command : Commands()) {
            const Outcome outcome = Run(command, {display.variable, "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
            const std::string which = command.front() + " with " + display.variable;
            EXPECT_EQ(outcome.status, 1) << which << '\n' << outcome.err;
            EXPECT_NE(outcome.err.find(display.named), std::string::npos) << which << '\n' << outcome.err;
            EXPECT_NE(outcome.err.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << which << '\n' << outcome.err;
            EXPECT_EQ(outcome.out.find("wrote"), std::string::npos) << which << '\n' << outcome.out;
            EXPECT_FALSE(fs::exists(Picture())) << which;
        }
    }
}

TEST_F(NoDisplayTest, AWindowlessDriverAskedForRunsTheGameButTakesNoPictureOrTiming) {
    const std::vector<std::string> offscreen{"SDL_VIDEODRIVER=offscreen"};
    const Outcome played = Run({"play", "--frames", "2"}, offscreen);
    EXPECT_EQ(played.status, 0) << played.err;
    for (const std::vector<std::string>& command : Commands()) {
        const Outcome outcome = Run(command, offscreen);
        EXPECT_EQ(outcome.status, 1) << command.front() << '\n' << outcome.err;
        EXPECT_NE(outcome.err.find("\"offscreen\" video driver"), std::string::npos) << command.front() << '\n'
                                                                                     << outcome.err;
        EXPECT_EQ(outcome.out.find("wrote"), std::string::npos) << command.front() << '\n' << outcome.out;
        EXPECT_EQ(outcome.out.find("frame, still"), std::string::npos) << command.front() << '\n' << outcome.out;
        EXPECT_FALSE(fs::exists(Picture())) << command.front();
    }
}

} // namespace

#endif
