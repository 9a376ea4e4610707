// `quillmere bot` run as the built program with a home it cannot save in.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "../core/SaveTestProcess.h"

namespace quillmere {
namespace {

TEST(BotSaveTest, AResultThatCannotBeSavedIsReportedAndFailsTheRun) {
    savetest::ScratchFolder scratch;
    const std::filesystem::path home = scratch.Path() / "home";
    std::filesystem::create_directories(home);
    // A plain file where the data folder should be: nothing can be saved.
    std::ofstream(home / "data") << "not a folder";
    const savetest::Outcome outcome =
        savetest::Run({QUILLMERE_BINARY, "--home", home.string(), "bot", "--data",
                       std::string(QUILLMERE_SOURCE_DIR) + "/data", "--world", "0", "--level", "0"},
                      scratch.Path());
    EXPECT_NE(outcome.status, 0) << outcome.out;
    EXPECT_NE(outcome.out.find("\"saved\":false"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.err.find("quillmere bot: the result could not be saved: "), std::string::npos) << outcome.err;
}

} // namespace
} // namespace quillmere
