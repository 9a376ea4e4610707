/*
 * Checks that typed preferences survive the trip through their text file, including damaged files,
 * failed saves and leftovers of interrupted ones. Each test has its own home folder under the
 * system's temporary directory, set through the static Folders. The usual pattern is to change one
 * store, save it or let it go out of scope, and open another on the same path, so that the values
 * read come from disk and not from memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/Folders.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

// Each test gets its own home folder, removed afterwards.
class PreferencesTest : public ::testing::Test {
protected:
    // The test name and a random number keep runs at the same time out of each other's folder. The
    // "prefs" folder is not created here, so a test that saves without calling Write also shows
    // that the store makes the folder itself.
    void SetUp() override {
        std::string unique = std::to_string(std::random_device{}());
        home = std::filesystem::temp_directory_path() /
               ("quillmere-preferences-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "-" + unique);
        std::filesystem::create_directories(home);
        Folders::SetHome(home);
        file = home / "prefs" / "preferences.txt";
    }
    void TearDown() override {
        // The home setting outlives the fixture, so it is reset before the folder goes away.
        Folders::SetHome(std::nullopt);
        std::error_code ignored;
        // With an error code the call reports failure instead of throwing, so a failed cleanup
        // does not fail the test.
        std::filesystem::remove_all(home, ignored);
    }

    // Binary mode keeps line ends exactly as given. The temporary stream closes at the end of its
    // statement, so the content is in the file before a store opens it.
    void Write(const std::string& content) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    std::filesystem::path home;
    std::filesystem::path file;
};

} // namespace

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    {
        Preferences prefs(file);
        prefs.SetInt("SelectedWorldIndex", 3);
        prefs.SetFloat("BGMVolume", 0.0f);
        prefs.SetFloat("SFXVolume", 0.1f);
        // Key and value contain the characters the format itself uses, such as the separator, the
        // comment sign and line breaks, so they come back whole only if they are escaped.
        prefs.SetString("name with = and # and \\ and\nnewline", "line one\nline two\r=#\\");
        // The smallest 32-bit integer, written as a difference because 2147483648 does not fit in
        // an int.
        prefs.SetInt("negative", -2147483647 - 1);
        ASSERT_TRUE(prefs.Save());
    }
    Preferences again(file);
    EXPECT_EQ(again.GetInt("SelectedWorldIndex", 0), 3);
    EXPECT_FLOAT_EQ(again.GetFloat("BGMVolume", 1.0f), 0.0f);
    EXPECT_EQ(again.GetFloat("SFXVolume", 1.0f), 0.1f) << "floats round-trip exactly";
    EXPECT_EQ(again.GetString("name with = and # and \\ and\nnewline"), "line one\nline two\r=#\\");
    EXPECT_EQ(again.GetInt("negative"), -2147483647 - 1);
}

TEST_F(PreferencesTest, MissingKeysAndWrongTypesReadAsTheDefault) {
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("BGMVolume"));
    EXPECT_FLOAT_EQ(prefs.GetFloat("BGMVolume", 1.0f), 1.0f);
    EXPECT_EQ(prefs.GetInt("isFirstLaunch", 0), 0);
    // A value keeps its type: the integer 4 is not converted for GetFloat or GetString, which
    // return the default.
    prefs.SetInt("count", 4);
    EXPECT_FLOAT_EQ(prefs.GetFloat("count", 7.0f), 7.0f);
    EXPECT_EQ(prefs.GetString("count", "none"), "none");
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing written before a save";
}

TEST_F(PreferencesTest, DeletingKeysIsSavedToo) {
    {
        Preferences prefs(file);
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.SetInt("c", 3);
        prefs.Save();
        // "a" is already in the file, so the second save has to take it out again.
        prefs.DeleteKey("a");
        prefs.Save();
    }
    {
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(prefs.GetInt("b"), 2);
        prefs.DeleteAll();
    } // saved when the store goes away
    Preferences empty(file);
    EXPECT_FALSE(empty.HasKey("b"));
    EXPECT_FALSE(empty.HasKey("c"));
}

TEST_F(PreferencesTest, ACorruptFileKeepsItsGoodLinesAndNamesTheBadOnes) {
    Write("# comment\n"
          "good=i:7\r\n"
          "\n"
          "no equals sign\n"
          "badtype=x:1\n"
          "toolarge=i:99999999999\n"
          "notfloat=f:abc\n"
          "badescape=s:\\q\n"
          "trailing=s:end\\\n"
          "missingcolon=i\n"
          "volume=f:0.5\n"
          "text=s:hello world\n" +
          std::string("\0\xff\xfe=garbage\n", 12));
    // Has to exist before the store, which reads the file and logs its warnings while it is
    // constructed.
    LogCapture log;
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("good"), 7);
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.5f);
    EXPECT_EQ(prefs.GetString("text"), "hello world");
    for (const char* bad : {"badtype", "toolarge", "notfloat", "badescape", "trailing", "missingcolon"})
        EXPECT_FALSE(prefs.HasKey(bad)) << bad;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "preferences.txt:4:"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "preferences.txt:6:12: not a 32-bit integer"));
    EXPECT_TRUE(log.Contains("unknown escape"));
}

TEST_F(PreferencesTest, SavingReplacesTheFileWholeAndLeavesNoTemporaryBehind) {
    Write("old=i:1\n");
    Preferences prefs(file);
    prefs.SetInt("new", 2);
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    Preferences again(file);
    EXPECT_EQ(again.GetInt("old"), 1);
    EXPECT_EQ(again.GetInt("new"), 2);
}

TEST_F(PreferencesTest, TwoGamesNeverShareATemporaryFileAndAKilledOnesIsRemoved) {
    Write("old=i:1\n");
    const std::filesystem::path folder = file.parent_path();
    // A second game in the middle of its own write, and one killed in it.
    std::ofstream(folder / "preferences.txt.tmp") << "the other game's half";
    std::ofstream(folder / ".preferences.txt.tmp-K1ll3d") << "a killed game's half";
    // Opening the store clears away the dotted leftover, before any save. The plain ".tmp" file
    // belongs to the other game and must keep its content through the save as well.
    Preferences prefs(file);
    EXPECT_FALSE(std::filesystem::exists(folder / ".preferences.txt.tmp-K1ll3d"));
    prefs.SetInt("new", 2);
    ASSERT_TRUE(prefs.Save());
    std::ifstream other(folder / "preferences.txt.tmp");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(other), {}), "the other game's half");
    Preferences again(file);
    EXPECT_EQ(again.GetInt("old"), 1);
    EXPECT_EQ(again.GetInt("new"), 2);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST_F(PreferencesTest, AnUnwritableFolderIsReportedNotHidden) {
    // Creates the plain file that stands where the next path needs a folder, so the save fails
    // whatever the user's permissions are.
    Write("");
    std::filesystem::path blocked = file / "preferences.txt"; // its folder is a plain file
    LogCapture log;
    Preferences prefs(blocked);
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be saved"));
}

TEST_F(PreferencesTest, TheRuntimeServiceLivesInTheConfigFolderAndSavesAtTheEndOfTheFrame) {
    {
        Runtime runtime;
        auto& prefs = runtime.Get<Preferences>();
        EXPECT_EQ(prefs.File(), Folders::Config() / Preferences::FileName);
        prefs.SetFloat("SFXVolume", 0.0f);
        // Save is not called here; a single step has to write the file.
        runtime.Step(0.016f);
        EXPECT_TRUE(std::filesystem::exists(prefs.File()));
    }
    // The first Runtime is gone by now, and the stored 0 differs from the default of 1, so the
    // value can only come from the file.
    Runtime restarted;
    EXPECT_FLOAT_EQ(restarted.Get<Preferences>().GetFloat("SFXVolume", 1.0f), 0.0f);
}
