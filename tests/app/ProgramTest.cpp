// Runs the built quillmere program and checks what it prints and how it exits.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../core/SaveTestProcess.h"

namespace {

using quillmere::savetest::Outcome;

// Each test starts the real program as a child process and looks only at its exit status, standard
// output and standard error. The fixture gives every test a fresh temporary folder and removes it
// afterwards, so files made by one test are not there for the next.
class ProgramTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmere-program-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so it needs the string's own writable buffer, and
        // the pattern holds the real folder name only after this call. A failure here is fatal,
        // and the test's body does not run.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
    }

    void TearDown() override { std::filesystem::remove_all(m_Folder); }

    // Runs the program with its own home folder, so no run touches a real one.
    Outcome Run(std::vector<std::string> args) const {
        // The list is taken by value, so the program's path can be put in front without changing
        // the caller's list: {"--version"} becomes {QUILLMERE_BINARY, "--version"}.
        args.insert(args.begin(), QUILLMERE_BINARY);
        return quillmere::savetest::Run(std::move(args), m_Folder, std::chrono::seconds(120),
                                        {"QUILLMERE_HOME=" + (m_Folder / "home").string()});
    }

    std::filesystem::path m_Folder;
};

TEST_F(ProgramTest, VersionPrintsTheNameAndVersion) {
    const Outcome outcome = Run({"--version"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, std::string("quillmere ") + QUILLMERE_VERSION + "\n");
    EXPECT_EQ(outcome.err, "");
}

TEST_F(ProgramTest, HelpListsTheOptionsAndCommands) {
    for (const char* option : {"--help", "-h"}) {
        const Outcome outcome = Run({option});
        EXPECT_EQ(outcome.status, 0) << option;
        EXPECT_TRUE(outcome.out.starts_with("usage: quillmere")) << outcome.out;
        EXPECT_NE(outcome.out.find("--home DIR"), std::string::npos);
        // The line breaks on both sides require the heading to stand on a line of its own, not
        // inside a sentence.
        EXPECT_NE(outcome.out.find("\nCommands:\n"), std::string::npos);
        EXPECT_EQ(outcome.err, "");
    }
}

TEST_F(ProgramTest, GlobalOptionsComeBeforeTheCommand) {
    // The folder's name is a separate argument here, so the program must take it as the value of
    // --home and still act on the --version after it. The folder is not created beforehand.
    const Outcome outcome = Run({"--home", (m_Folder / "elsewhere").string(), "--version"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, std::string("quillmere ") + QUILLMERE_VERSION + "\n");
}

TEST_F(ProgramTest, UnknownCommandFailsWithTheHelpOnStderr) {
    // The --help after the unknown command must not turn the mistake into a success: the status
    // stays 2 and standard output stays empty.
    const Outcome outcome = Run({"--home", m_Folder.string(), "juggle", "--help"});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_TRUE(outcome.err.starts_with("quillmere: unknown command \"juggle\"\n")) << outcome.err;
    EXPECT_NE(outcome.err.find("usage: quillmere"), std::string::npos);
}

TEST_F(ProgramTest, BadGlobalOptionsFail) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The first two cases are the two ways to leave out the folder: nothing after --home, and
    // nothing after its equals sign. In the third, the message must name the option and not its
    // value "blue".
    const std::vector<Case> cases = {
        {{"--home"}, "quillmere: --home needs a folder\n"},
        {{"--home="}, "quillmere: --home needs a folder\n"},
        {{"--colour", "blue"}, "quillmere: unknown option \"--colour\"\n"},
    };
    for (const Case& bad : cases) {
        const Outcome outcome = Run(bad.args);
        EXPECT_EQ(outcome.status, 2) << bad.args.front();
        EXPECT_EQ(outcome.out, "");
        EXPECT_TRUE(outcome.err.starts_with(bad.message)) << outcome.err;
    }
}

// Mistakes in what the command line names are found before any work starts,
// and exit 2 with a line saying what is wrong.
TEST_F(ProgramTest, FilesAndFoldersTheCommandLineNamesAreCheckedFirst) {
    std::ofstream(m_Folder / "bad-script.txt") << "0.5 tap 10 10\nsoon tap 10 10\n";
    const std::string missing = (m_Folder / "missing").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    std::vector<Case> cases = {{{"check", "--data", missing}, missing + ": not a content folder"}};
#if QUILLMERE_HAS_SDL
    // No file is ever made at this path. It serves as a good output name where another argument is
    // at fault, and as the moves file of the replay cases, whose expected messages must appear
    // even though that file does not exist.
    const std::string shot = (m_Folder / "shot.png").string();
    const std::vector<Case> windowed = {
        {{"screenshot", "--out", missing + "/shot.png"}, "no folder " + missing + " to write it in"},
        {{"screenshot", "--out", shot, "--script", m_Folder.string()},
         m_Folder.string() + ": is a folder, not a script"},
        {{"screenshot", "--out", shot, "--script", (m_Folder / "bad-script.txt").string()},
         "bad-script.txt:2:1: expected a time in seconds"},
        {{"play", "--shot", missing + "/shot.png"}, "no folder " + missing + " to write it in"},
        {{"play", "--trace", missing + "/trace.jsonl"}, "no folder " + missing + " to write it in"},
        {{"replay", "--world", "0", "--level", "0", "--moves", shot, "--screenshot", missing + "/shot.png"},
         "no folder " + missing + " to write it in"},
        {{"replay", "--world", "0", "--level", "0", "--moves", shot, "--screenshot", shot, "--size", "9x9"},
         "--size must look like 540x960"},
        {{"replay", "--world", "0", "--level", "0", "--moves", shot, "--size", "270x480"},
         "--size goes with --screenshot"},
    };
    cases.insert(cases.end(), windowed.begin(), windowed.end());
#endif
    for (const Case& bad : cases) {
        const Outcome outcome = Run(bad.args);
        // The label reads the second argument, so every case needs at least two.
        EXPECT_EQ(outcome.status, 2) << bad.args.front() << " " << bad.args[1] << "\n" << outcome.err;
        // The message is searched for anywhere in the output because some cases give only its
        // tail: "bad-script.txt:2:1" follows the path of the temporary folder.
        EXPECT_NE(outcome.err.find(bad.message), std::string::npos) << outcome.err;
        // Checked after every case, this shows that a rejected command left no picture behind.
        EXPECT_FALSE(std::filesystem::exists(m_Folder / "shot.png"));
    }
}

} // namespace
