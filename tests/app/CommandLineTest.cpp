/*
 * Runs the command line in this process with two commands registered for the tests, one that
 * records what it was given and one that throws. The tests compare the exit status, the two output
 * streams and the recorded arguments and home. The home is a setting of the whole process, so the
 * fixture clears it after each test.
 */
#include "app/CommandLine.h"
#include "app/CommandRegistry.h"
#include "engine/Folders.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using quillmere::CommandLine;
using quillmere::CommandRegistry;

// What the recording command saw while it ran, including the home in force at that moment.
struct Recorded {
    std::vector<std::string> args;
    std::optional<std::filesystem::path> home;
};

// One record shared by all tests and made on first use. Each run of the recording command replaces
// it whole, so it is read right after that run.
Recorded& LastRun() {
    static Recorded recorded;
    return recorded;
}

// The arguments are copied because a span does not own them. Status 7 differs from the 0 of help
// and the 1 of a failure, so it shows that the command's own status is passed on.
int Record(std::span<const std::string> args) {
    LastRun() = {{args.begin(), args.end()}, engine::Folders::Home()};
    return 7;
}

int Throw(std::span<const std::string>) {
    throw std::runtime_error("the kettle boiled over");
}

// Built before main runs, so both commands are known before the first test. Their names must not
// be used by another command in the same program.
const CommandRegistry::Registrar recordRegistrar{{"record-arguments", "Remembers its arguments.", &Record}};
const CommandRegistry::Registrar throwRegistrar{{"throw", "Fails.", &Throw}};

class CommandLineTest : public testing::Test {
protected:
    void TearDown() override { engine::Folders::SetHome(std::nullopt); }

    int Run(std::vector<std::string> args) {
        // Emptied first, so a test that runs twice sees only the output of the last run.
        m_Out.str("");
        m_Err.str("");
        return CommandLine::Run(args, m_Out, m_Err);
    }

    std::ostringstream m_Out;
    std::ostringstream m_Err;
};

// Options before the command's name belong to the program, and those after it to the command, even
// when spelled the same. The second --home therefore leaves the home at the first one's folder.
TEST_F(CommandLineTest, ArgumentsAfterTheCommandReachItUntouched) {
    EXPECT_EQ(Run({"--home", "/tmp/quillmere-a", "record-arguments", "--help", "--home", "b", "--version"}), 7);
    EXPECT_EQ(LastRun().args, (std::vector<std::string>{"--help", "--home", "b", "--version"}));
    EXPECT_EQ(LastRun().home, std::filesystem::path("/tmp/quillmere-a"));
    EXPECT_EQ(m_Out.str(), "");
    EXPECT_EQ(m_Err.str(), "");
}

TEST_F(CommandLineTest, HomeMayBeJoinedWithAnEqualsSign) {
    EXPECT_EQ(Run({"--home=/tmp/quillmere-b", "record-arguments"}), 7);
    EXPECT_TRUE(LastRun().args.empty());
    EXPECT_EQ(LastRun().home, std::filesystem::path("/tmp/quillmere-b"));
}

TEST_F(CommandLineTest, AFailingCommandReportsWhatWentWrong) {
    EXPECT_EQ(Run({"throw"}), 1);
    EXPECT_EQ(m_Err.str(), "quillmere throw: the kettle boiled over\n");
}

TEST_F(CommandLineTest, HelpListsRegisteredCommandsWithTheirSummaries) {
    EXPECT_EQ(Run({"--help"}), 0);
    // Names are padded so that the summaries line up: 16 letters and 3 spaces here, 5 letters and
    // 14 spaces below.
    EXPECT_NE(m_Out.str().find("\n  record-arguments   Remembers its arguments.\n"), std::string::npos) << m_Out.str();
    EXPECT_NE(m_Out.str().find("\n  throw              Fails.\n"), std::string::npos) << m_Out.str();
}

TEST_F(CommandLineTest, RegistryFindsCommandsByExactName) {
    ASSERT_NE(CommandRegistry::Find("throw"), nullptr);
    EXPECT_EQ(CommandRegistry::Find("throw")->summary, "Fails.");
    EXPECT_EQ(CommandRegistry::Find("thro"), nullptr);
    EXPECT_EQ(CommandRegistry::Find("Throw"), nullptr);
}

// A refused command ends the process, so each call runs in a child of its own. The first clashes
// with the command registered at the top, the second has a name that would read as an option.
TEST(CommandRegistryDeathTest, RefusesASecondCommandOfTheSameName) {
    EXPECT_DEATH(CommandRegistry::Add({"throw", "Again.", &Throw}), "registered twice");
    EXPECT_DEATH(CommandRegistry::Add({"--throw", "Reads as an option.", &Throw}), "not a command name");
}

} // namespace
