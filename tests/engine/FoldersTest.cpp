/*
 * Checks where the pictures folder is looked for as the settings change, from the weakest source
 * to the strongest: the default, the user-dirs file, the environment variable and a home set by
 * the game. Setup clears the variables involved and points HOME at a temporary folder, so the
 * settings of the machine have no say.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/Folders.h"

namespace engine {
namespace {

// The player's pictures folder as the XDG settings name it; the environment
// is put back afterwards.
class PicturesFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR", "QUILLMERE_HOME"}) {
            const char* value = std::getenv(name);
            // Copied into a string before the variable is removed, as the pointer may not stay
            // valid. An empty optional marks a variable that was not set, which differs from one
            // set to nothing.
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        // The random number keeps test runs at the same time out of each other's folder.
        root =
            std::filesystem::temp_directory_path() / ("quillmere-pictures-" + std::to_string(std::random_device{}()));
        // Made here because writing the settings file does not create its folder.
        std::filesystem::create_directories(root / ".config");
        ::setenv("HOME", root.c_str(), 1);
        Folders::SetHome(std::nullopt);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        // With an error code a failed removal does not throw out of the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    // Each call replaces the whole file. The stream closes at the end of the statement, so the
    // line is on disk before the folder is asked for.
    void UserDirs(const std::string& line) { std::ofstream(root / ".config" / "user-dirs.dirs") << line << "\n"; }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    std::filesystem::path root;
};

TEST_F(PicturesFolderTest, TheXdgPicturesDirectoryHoldsAQuillmereFolder) {
    EXPECT_EQ(Folders::Pictures(), root / "Pictures" / "Quillmere") << "without settings: ~/Pictures";
    UserDirs("XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"");
    EXPECT_EQ(Folders::Pictures(), root / "Bilder" / "Quillmere");
    UserDirs("XDG_PICTURES_DIR=\"/srv/photos\"");
    EXPECT_EQ(Folders::Pictures(), std::filesystem::path("/srv/photos/Quillmere"));
    ::setenv("XDG_PICTURES_DIR", "/media/shots", 1);
    // The variable wins over the file, which still names /srv/photos.
    EXPECT_EQ(Folders::Pictures(), std::filesystem::path("/media/shots/Quillmere"));
    Folders::SetHome(root / "home");
    EXPECT_EQ(Folders::Pictures(), root / "home" / "pictures" / "Quillmere") << "a game home keeps its own";
    // This setting is static and the teardown does not reset it, so it is undone here.
    Folders::SetHome(std::nullopt);
}

} // namespace
} // namespace engine
