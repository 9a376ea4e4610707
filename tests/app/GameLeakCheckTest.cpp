// The sanitizer build of the game run by hand, with no sanitizer options in
// its environment: its own leak check at exit tells the leaks of system
// libraries from the game's, as the tests' does, so a run of the window ends
// without a report. Sanitizer builds with a display only.
#if QUILLMERE_HAS_SDL && defined(__SANITIZE_ADDRESS__)

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../core/SaveTestProcess.h"

namespace {

namespace fs = std::filesystem;

TEST(GameLeakCheckTest, AWindowedRunByHandEndsWithoutALeakReport) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
    std::string pattern = (fs::temp_directory_path() / "quillmere-leak-check-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    const quillmere::savetest::Outcome outcome =
        quillmere::savetest::Run({QUILLMERE_BINARY, "play", "--frames", "30"}, folder, std::chrono::seconds(120),
                                 {"ASAN_OPTIONS=", "LSAN_OPTIONS=", "QUILLMERE_HOME=" + (folder / "home").string(),
                                  "QUILLMERE_DATA=" + std::string(QUILLMERE_SOURCE_DIR) + "/data"});
    fs::remove_all(folder);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err.find("LeakSanitizer"), std::string::npos) << outcome.err;
}

} // namespace

#endif
