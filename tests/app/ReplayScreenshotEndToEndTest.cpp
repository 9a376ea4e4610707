// A recorded run replayed in the game's real window: the last frame is
// written as a PNG of the window's size, and a picture that cannot be written
// fails the command. Needs a display (scripts/test gives it a virtual one).
#if QUILLMERE_HAS_SDL

#include <gtest/gtest.h>

#include "GameProcess.h"

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The reader's code is built once, with the window's smoke test.
#include <stb/stb_image.h>

namespace {

namespace fs = std::filesystem;
using quillmere::testing::ReadAll;
using quillmere::testing::SpawnGame;

// Six placements of world 3's fourth level that win the crown (seed 1).
constexpr const char* kRun =
    R"({"world":3,"level":3,"seed":1,"rank":3,"platinum":true,"placements":6,"undos":0,"completed":true,)"
    R"("moves":[{"tile":1,"cell":[3,-3],"turns":3},{"tile":0,"cell":[0,-1],"turns":5},)"
    R"({"tile":0,"cell":[2,-1],"turns":2},{"tile":1,"cell":[1,-1],"turns":2},)"
    R"({"tile":0,"cell":[3,-1],"turns":0},{"tile":2,"cell":[2,0],"turns":0}]})";

class ReplayScreenshotEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
        folder = fs::temp_directory_path() / ("quillmere-replay-shot-" + std::to_string(getpid()));
        fs::create_directories(folder);
        std::ofstream(folder / "run.json") << kRun << '\n';
    }
    void TearDown() override {
        if (!folder.empty()) fs::remove_all(folder);
    }

    // The replay's exit status; what it printed is in `printed`.
    int Replay(const fs::path& picture, const std::vector<std::string>& more = {}) {
        std::vector<std::string> args{QUILLMERE_BINARY, "replay",
                                      "--world",        "3",
                                      "--level",        "3",
                                      "--seed",         "1",
                                      "--moves",        (folder / "run.json").string(),
                                      "--screenshot",   picture.string(),
                                      "--size",         "270x480"};
        args.insert(args.end(), more.begin(), more.end());
        pid_t child = -1;
        const bool started = SpawnGame(folder, args, child);
        EXPECT_TRUE(started);
        int status = 0;
        if (started) ::waitpid(child, &status, 0);
        printed = ReadAll(folder / "log.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path folder;
    std::string printed;
};

TEST_F(ReplayScreenshotEndToEndTest, TheLastFrameOfTheRunIsWrittenAtTheWindowsSize) {
    const fs::path png = folder / "last.png";
    ASSERT_EQ(Replay(png), 0) << printed;
    EXPECT_NE(printed.find(kRun), std::string::npos) << "the run replays as recorded:\n" << printed;
    EXPECT_NE(printed.find("wrote " + png.string() + " (270 x 480)"), std::string::npos) << printed;

    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << png;
    std::set<unsigned> colours;
    for (int i = 0; i < width * height; ++i)
        colours.insert((pixels[i * 3] << 16) | (pixels[i * 3 + 1] << 8) | pixels[i * 3 + 2]);
    stbi_image_free(pixels);
    EXPECT_EQ(width, 270);
    EXPECT_EQ(height, 480);
    EXPECT_GT(colours.size(), 100u) << "a picture of the board and the end page, not one flat colour";
}

using Rgb = std::array<int, 3>;

// A picture's pixels, row by row; empty when it does not read.
std::vector<Rgb> Pixels(const fs::path& png, int& width, int& height) {
    int channels = 0;
    unsigned char* data = stbi_load(png.c_str(), &width, &height, &channels, 3);
    std::vector<Rgb> pixels;
    for (int i = 0; data && i < width * height; ++i) pixels.push_back({data[i * 3], data[i * 3 + 1], data[i * 3 + 2]});
    stbi_image_free(data);
    return pixels;
}

// The share of the end page's card (the middle of the picture) that has the
// colour of its plain ground, as seen left of the quests.
double ShareOfCardGround(const fs::path& png, const Rgb& ground) {
    int width = 0, height = 0;
    const std::vector<Rgb> pixels = Pixels(png, width, height);
    int alike = 0, all = 0;
    for (int y = height * 15 / 100; y < height * 80 / 100; ++y) {
        for (int x = width * 15 / 100; x < width * 85 / 100; ++x, ++all) {
            const Rgb& p = pixels[static_cast<std::size_t>(y) * width + x];
            if (std::abs(p[0] - ground[0]) + std::abs(p[1] - ground[1]) + std::abs(p[2] - ground[2]) <= 12) ++alike;
        }
    }
    return all > 0 ? static_cast<double>(alike) / all : -1.0;
}

TEST_F(ReplayScreenshotEndToEndTest, BeforeTheEndTheBoardIsPicturedWithoutTheEndPage) {
    const fs::path end = folder / "end.png";
    const fs::path board = folder / "board.png";
    ASSERT_EQ(Replay(end), 0) << printed;
    ASSERT_EQ(Replay(board, {"--before-end"}), 0) << printed;
    EXPECT_NE(printed.find("wrote " + board.string() + " (270 x 480)"), std::string::npos) << printed;
    int width = 0, height = 0;
    const std::vector<Rgb> pixels = Pixels(end, width, height);
    ASSERT_FALSE(pixels.empty()) << end;
    const Rgb ground = pixels[static_cast<std::size_t>(height / 2) * width + width * 12 / 100];
    EXPECT_GT(ShareOfCardGround(end, ground), 0.3) << "the end page's card covers the board";
    const double covered = ShareOfCardGround(board, ground);
    EXPECT_GE(covered, 0.0) << board;
    EXPECT_LT(covered, 0.05) << "the board shows, and no card over it";
}

TEST_F(ReplayScreenshotEndToEndTest, APictureThatCannotBeWrittenFailsTheReplay) {
    // Known only once the level is played: the name is a folder's.
    fs::create_directories(folder / "taken.png");
    EXPECT_EQ(Replay(folder / "taken.png"), 1);
    EXPECT_NE(printed.find("cannot write"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("wrote"), std::string::npos) << printed;
}

} // namespace

#endif
