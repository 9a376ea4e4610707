// Opens the game's real window on a level and looks at the picture it saves.
// Needs a display (scripts/test gives it a virtual one); without one it skips.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "../../app/GameProcess.h"

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    unsigned Colour(int x, int y) const {
        const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        return (p[0] << 16) | (p[1] << 8) | p[2];
    }
};

Picture Read(const std::filesystem::path& path) {
    Picture picture;
    int channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3);
    if (!pixels) return picture;
    picture.rgb.assign(pixels, pixels + static_cast<std::size_t>(picture.width) * picture.height * 3);
    stbi_image_free(pixels);
    return picture;
}

TEST(WindowSmoke, ALevelOnScreenIsDrawnInManyColours) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display to open a window on";
    const auto folder = std::filesystem::temp_directory_path() / ("quillmere-smoke-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto png = folder / "level.png";
    const int status =
        quillmere::testing::RunGame(folder, {QUILLMERE_BINARY, "screenshot", "--world", "0", "--level", "6", "--size",
                                             "270x480", "--frames", "60", "--out", png.string()});
    const std::string printed = quillmere::testing::ReadAll(folder / "log.txt");
    if (status != 0 && printed.find("no window could be opened") != std::string::npos) {
        std::filesystem::remove_all(folder);
        GTEST_SKIP() << "no window could be opened";
    }
    ASSERT_EQ(status, 0) << printed;
    const Picture picture = Read(png);
    std::filesystem::remove_all(folder);
    ASSERT_EQ(picture.width, 270);
    ASSERT_EQ(picture.height, 480);

    // The board sits in the middle of the window: there, hardly a pixel keeps
    // the colour behind the scene (the top corner shows the empty sky), and
    // the pieces, cells, light and shade make many different colours.
    const unsigned sky = picture.Colour(0, 0);
    std::set<unsigned> colours;
    int total = 0, skyPixels = 0;
    for (int y = picture.height / 3; y < picture.height * 2 / 3; ++y)
        for (int x = picture.width / 4; x < picture.width * 3 / 4; ++x) {
            const unsigned c = picture.Colour(x, y);
            colours.insert(c);
            skyPixels += c == sky ? 1 : 0;
            ++total;
        }
    EXPECT_LT(skyPixels, total / 20);
    EXPECT_GT(colours.size(), 200u);
}

} // namespace
