/*
 * Checks how input scripts are read from text: line endings, key names, and the errors for times,
 * coordinates and paths that cannot be used. Most tests parse a short text under a made-up file
 * name, then look at the resulting steps or at the exact error message.
 */
#if QUILLMERE_HAS_SDL

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/InputScript.h"

namespace engine::sdl {
namespace {

TEST(InputScript, LinesEndingInACarriageReturnReadAsTheirLineFeedTwins) {
    const std::string text = "0.5 down 270 480\n0.6 move 50% 40%\n1.5 key R\n";
    std::string crlf;
    // Only the line feeds grow, each into a carriage return and a line feed, so both texts hold
    // the same three steps.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    InputScript plain, windows;
    std::string error;
    ASSERT_TRUE(plain.Parse(text, "plain.txt", error)) << error;
    ASSERT_TRUE(windows.Parse(crlf, "windows.txt", error)) << error;
    // Stops the test on unequal counts, since the loop indexes both lists by the plain script's
    // length.
    ASSERT_EQ(windows.Steps().size(), plain.Steps().size());
    for (std::size_t i = 0; i < plain.Steps().size(); ++i) {
        EXPECT_EQ(windows.Steps()[i].time, plain.Steps()[i].time);
        EXPECT_EQ(windows.Steps()[i].action, plain.Steps()[i].action);
        EXPECT_EQ(windows.Steps()[i].position, plain.Steps()[i].position);
        EXPECT_EQ(windows.Steps()[i].key, plain.Steps()[i].key);
    }
}

TEST(InputScript, TheFocusKeysAndAControllersButtonsHaveNames) {
    engine::sdl::InputScript script;
    std::string error;
    ASSERT_TRUE(
        script.Parse("0.1 key Tab\n0.2 key PageDown\n0.3 key PadA\n0.4 key PadLeftShoulder\n", "keys.txt", error))
        << error;
    const engine::KeyCode wanted[] = {engine::KeyCode::Tab, engine::KeyCode::PageDown, engine::KeyCode::PadA,
                                      engine::KeyCode::PadLeftShoulder};
    ASSERT_EQ(script.Steps().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(script.Steps()[i].key, wanted[i]) << i;
}

TEST(InputScript, AStepThatCouldNeverBeDueIsRefusedWithItsPlace) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Messages give name, line and column, both counted from one. In "0.5 tap 10 nan" the bad word
    // starts at the twelfth character, hence s.txt:1:12; a bad time opens its line, hence column
    // 1.
    const std::vector<Case> cases = {
        {"nan tap 10 10\n", "s.txt:1:1: expected a time in seconds, found \"nan\""},
        {"0.5 tap 1 1\ninf tap 10 10\n", "s.txt:2:1: expected a time in seconds, found \"inf\""},
        {"0.5 tap 10 nan\n", "s.txt:1:12: expected a number or a percentage"},
        {"0.5 move -inf% 10\n", "s.txt:1:10: expected a number or a percentage"},
    };
    for (const Case& bad : cases) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(bad.text, "s.txt", error)) << bad.text;
        EXPECT_EQ(error, bad.error) << bad.text;
    }
}

TEST(InputScript, AFolderIsNoScript) {
    InputScript script;
    std::string error;
    // The temporary directory stands in for a folder that exists on the machine, so the test need
    // not create one.
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    EXPECT_FALSE(script.Load(folder, error));
    EXPECT_EQ(error, folder.string() + ": is a folder, not a script");
}

} // namespace
} // namespace engine::sdl

#endif
