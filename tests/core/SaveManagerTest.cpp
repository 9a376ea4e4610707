/*
 * Checks how save records reach the disk and come back, using real files in a temporary folder
 * made afresh for each test. Most tests save or plant a file, read it through SaveManager, and
 * then look at the folder itself for changed bytes or leftover names. Failures are provoked with
 * real obstacles, such as a folder in the file's place, a link to itself or a limit on file size.
 * Where the log matters, a LogCapture must be alive before the call that is expected to complain.
 */
#include "core/SaveManager.h"
#include "core/NrbfRecordEncoder.h"
#include "engine/Folders.h"
#include "engine/Log.h"
#include "engine/SaveFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillmere {
namespace {

namespace fs = std::filesystem;

// Builds a world whose contents follow from the rank: above 0 the world is unlocked, and at
// exactly 3 each level also has platinum. The levels themselves are unlocked at any rank, so
// World(7, 0) is a locked world with seven open levels.
WorldSaveData World(std::size_t levels, std::int32_t rank) {
    WorldSaveData world(levels, rank > 0);
    for (auto& level : world.levelSaveData) level = LevelSaveData(true, rank, rank == 3);
    return world;
}

// Reads raw bytes, without newline translation, so the result can be compared with encoder output.
// A file that cannot be opened gives an empty string, the same as an empty file.
std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and the next call sees the full text.
    std::ofstream(path, std::ios::binary) << text;
}

class SaveManagerTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quillmere-saves-XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so the pattern has to be writable and
        // holds the real folder name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
        m_Saves = SaveManager(m_Folder);
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    // Lists files, links and folders alike, dotfiles included, so a leftover temporary file shows
    // up. The names are sorted because directory iteration has no fixed order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_Folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_Folder;
    // Holds a placeholder path until SetUp assigns the real folder. A default-constructed
    // SaveManager would stand for the game's own data folder instead.
    SaveManager m_Saves{fs::path("unset")};
};

// The suffix follows the type name with no separator, and an empty suffix adds nothing. Changing
// one of these strings would leave existing saves under names that are no longer looked up.
TEST_F(SaveManagerTest, FilesAreNamedByTypeAndSuffix) {
    EXPECT_EQ(SaveManager::WorldFileName, "WorldSaveData");
    EXPECT_EQ(SaveManager::PlayerFileName, "PlayerFileName");
    EXPECT_EQ(SaveManager::FileExtension, ".txt");
    const SaveManager saves(m_Folder);
    EXPECT_EQ(saves.PathOf(SaveManager::WorldFileName, "0"), m_Folder / "WorldSaveData0.txt");
    EXPECT_EQ(saves.PathOf(SaveManager::WorldFileName, "12"), m_Folder / "WorldSaveData12.txt");
    EXPECT_EQ(saves.PathOf(SaveManager::PlayerFileName, ""), m_Folder / "PlayerFileName.txt");
}

TEST_F(SaveManagerTest, TheDefaultFolderIsTheGameDataFolder) {
    // The home is shared by the whole process, so it is cleared again at the end. The checks in
    // between are EXPECTs, which do not leave the test early, so the reset is reached even when
    // one fails.
    engine::Folders::SetHome(m_Folder / "home");
    const SaveManager saves;
    EXPECT_EQ(saves.Folder(), m_Folder / "home" / "data");
    EXPECT_TRUE(saves.Save(PlayerSaveData(), SaveManager::PlayerFileName, ""));
    EXPECT_TRUE(fs::exists(m_Folder / "home" / "data" / "PlayerFileName.txt"));
    engine::Folders::SetHome(std::nullopt);
}

TEST_F(SaveManagerTest, SavedRecordsLoadBackAsIndependentCopies) {
    PlayerSaveData player;
    player.encounteredQuest.Add("Forest");
    ASSERT_TRUE(m_Saves.Save(World(7, 2), SaveManager::WorldFileName, "0"));
    ASSERT_TRUE(m_Saves.Save(player, SaveManager::PlayerFileName, ""));

    auto first = m_Saves.Load<WorldSaveData>(SaveManager::WorldFileName, "0");
    const auto second = m_Saves.Load<WorldSaveData>(SaveManager::WorldFileName, "0");
    ASSERT_TRUE(first && second);
    // Changes one loaded copy; the other must still equal what was saved, so the two loads share
    // no level data.
    first->levelSaveData[0]->rank = 3;
    EXPECT_EQ(*second, World(7, 2));
    EXPECT_EQ(m_Saves.Load<PlayerSaveData>(SaveManager::PlayerFileName, ""), player);
    EXPECT_EQ(m_Saves.Read<WorldSaveData>(SaveManager::WorldFileName, "0").status, SaveFileStatus::Loaded);
}

TEST_F(SaveManagerTest, LoadingAMissingWorldGivesNothingAndCreatesNothing) {
    for (const char* suffix : {"0", "1", "2"})
        ASSERT_TRUE(m_Saves.Save(World(7, 0), SaveManager::WorldFileName, suffix));
    // Taken before the failed lookup, so that a read which created a file or folder for suffix 3
    // would change the list.
    const auto before = Names();
    const auto missing = m_Saves.Read<WorldSaveData>(SaveManager::WorldFileName, "3");
    EXPECT_EQ(missing.status, SaveFileStatus::Missing);
    EXPECT_FALSE(missing.record);
    EXPECT_FALSE(m_Saves.Load<WorldSaveData>(SaveManager::WorldFileName, "3"));
    EXPECT_EQ(Names(), before);
}

TEST_F(SaveManagerTest, ASaveReplacesTheWholeFileEvenWhenShorter) {
    // The longer record goes first: if the second save wrote over it in place, bytes of the old
    // one would remain after the new end.
    ASSERT_TRUE(m_Saves.Save(World(7, 3), SaveManager::WorldFileName, "0"));
    ASSERT_TRUE(m_Saves.Save(World(2, 1), SaveManager::WorldFileName, "0"));
    EXPECT_EQ(m_Saves.Load<WorldSaveData>(SaveManager::WorldFileName, "0"), World(2, 1));
    const auto bytes = NrbfRecordEncoder().Encode(World(2, 1));
    EXPECT_EQ(Contents(m_Folder / "WorldSaveData0.txt"), std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(Names(), std::vector<std::string>{"WorldSaveData0.txt"}) << "no temporary file is left behind";
}

TEST_F(SaveManagerTest, ARecordOfAnotherClassReadsAsUndecodable) {
    // Save accepts a record class that does not belong to the file name; the mismatch comes out at
    // reading, when the expected class is known.
    ASSERT_TRUE(m_Saves.Save(PlayerSaveData(), SaveManager::WorldFileName, "0"));
    engine::LogCapture log;
    const auto read = m_Saves.Read<WorldSaveData>(SaveManager::WorldFileName, "0");
    EXPECT_EQ(read.status, SaveFileStatus::Undecodable);
    EXPECT_FALSE(read.record);
    EXPECT_EQ(read.problem, "it holds a PlayerSaveData record, not a WorldSaveData");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "WorldSaveData0.txt"));
    // Asking for the class that is really there succeeds, so the refused read left the file as it
    // was.
    EXPECT_TRUE(m_Saves.Load<PlayerSaveData>(SaveManager::WorldFileName, "0"));
}

TEST_F(SaveManagerTest, AFileThatCannotBeDecodedReadsAsUndecodable) {
    engine::LogCapture log;
    const std::vector<std::string> contents = {"", "not a save file", std::string(3, '\0')};
    for (const std::string& content : contents) {
        WriteText(m_Folder / "WorldSaveData0.txt", content);
        const auto read = m_Saves.Read<WorldSaveData>(SaveManager::WorldFileName, "0");
        EXPECT_EQ(read.status, SaveFileStatus::Undecodable);
        EXPECT_FALSE(read.record);
        EXPECT_FALSE(read.problem.empty());
    }
    // The file has to go first, since a folder cannot be created under a name already in use.
    fs::remove(m_Folder / "WorldSaveData0.txt");
    fs::create_directory(m_Folder / "WorldSaveData0.txt");
    EXPECT_EQ(m_Saves.Read<WorldSaveData>(SaveManager::WorldFileName, "0").problem, "it is not a regular file");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Cannot read the save file"));
}

TEST_F(SaveManagerTest, AnOversizedFileIsNotRead) {
    // One byte over the limit. The x's would not decode either, so the status alone proves little;
    // the "larger than" text shows that the size was the reason.
    WriteText(m_Folder / "PlayerFileName.txt", std::string(engine::SaveFile::MaxSize + 1, 'x'));
    const auto read = m_Saves.Read<PlayerSaveData>(SaveManager::PlayerFileName, "");
    EXPECT_EQ(read.status, SaveFileStatus::Undecodable);
    EXPECT_NE(read.problem.find("larger than"), std::string::npos);
}

TEST_F(SaveManagerTest, QuarantineKeepsEveryUndecodableFileUnderANameThatSaysSo) {
    engine::LogCapture log;
    std::vector<fs::path> aside;
    for (const char* content : {"first broken file", "second broken file", "third broken file"}) {
        // Each round needs a new file because the previous one was moved away. Three moves in
        // quick succession must still get different names.
        WriteText(m_Folder / "WorldSaveData0.txt", content);
        const auto moved = m_Saves.Quarantine(SaveManager::WorldFileName, "0");
        ASSERT_TRUE(moved);
        EXPECT_EQ(moved->parent_path(), m_Folder);
        EXPECT_TRUE(moved->filename().string().starts_with("WorldSaveData0.txt.corrupt-")) << *moved;
        EXPECT_EQ(Contents(*moved), content);
        EXPECT_FALSE(fs::exists(m_Folder / "WorldSaveData0.txt"));
        aside.push_back(*moved);
    }
    EXPECT_NE(aside[0], aside[1]);
    EXPECT_NE(aside[1], aside[2]);
    // Read again after the later moves, because the check inside the loop could not notice a later
    // file taking the first one's place.
    EXPECT_EQ(Contents(aside[0]), "first broken file") << "an earlier file is never replaced";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "aside to"));

    EXPECT_FALSE(m_Saves.Quarantine(SaveManager::WorldFileName, "0")) << "nothing left to move";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot move"));
}

TEST_F(SaveManagerTest, ASaveCreatesAMissingFolder) {
    const SaveManager nested(m_Folder / "deeper" / "still");
    EXPECT_TRUE(nested.Save(World(1, 1), SaveManager::WorldFileName, "0"));
    EXPECT_EQ(nested.Load<WorldSaveData>(SaveManager::WorldFileName, "0"), World(1, 1));
}

TEST_F(SaveManagerTest, AFailedRenameLeavesNoTemporaryFileAndIsLogged) {
    // A folder in the file's place cannot be replaced by a file.
    fs::create_directories(m_Folder / "WorldSaveData0.txt" / "inside");
    engine::LogCapture log;
    EXPECT_FALSE(m_Saves.Save(World(7, 1), SaveManager::WorldFileName, "0"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot save"));
    // A temporary file left by the failed save would be a second name here.
    EXPECT_EQ(Names(), std::vector<std::string>{"WorldSaveData0.txt"});
    EXPECT_TRUE(fs::is_directory(m_Folder / "WorldSaveData0.txt" / "inside"));
}

TEST_F(SaveManagerTest, AFolderThatCannotBeMadeFailsTheSave) {
    WriteText(m_Folder / "plain", "a file, not a folder");
    // The path leads through a plain file, so the folder cannot be created whatever the
    // permissions are.
    const SaveManager blocked(m_Folder / "plain" / "saves");
    engine::LogCapture log;
    EXPECT_FALSE(blocked.Save(World(1, 1), SaveManager::WorldFileName, "0"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot create the folder"));
}

TEST_F(SaveManagerTest, ALinkedSaveFileStaysALinkAndItsTargetIsWritten) {
    const fs::path elsewhere = m_Folder / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path link = m_Folder / "WorldSaveData0.txt";
    const struct {
        const char* name;
        // Relative link targets are resolved from the folder that holds the link:
        // "elsewhere/hop.txt" starts at m_Folder, while the "world.txt" in hop.txt starts at
        // elsewhere.
        std::vector<std::pair<fs::path, fs::path>> links; // link, what it names
        fs::path target;
    } cases[] = {
        {"to another folder", {{link, elsewhere / "world.txt"}}, elsewhere / "world.txt"},
        {"relative, beside it", {{link, "kept.txt"}}, m_Folder / "kept.txt"},
        {"through a second link",
         {{link, "elsewhere/hop.txt"}, {elsewhere / "hop.txt", "world.txt"}},
         elsewhere / "world.txt"},
    };
    for (const auto& c : cases) {
        for (const auto& [from, to] : c.links) fs::create_symlink(to, from);
        WriteText(c.target, "old progress");
        ASSERT_TRUE(m_Saves.Save(World(7, 2), SaveManager::WorldFileName, "0")) << c.name;
        EXPECT_TRUE(fs::is_symlink(link)) << c.name;
        EXPECT_EQ(m_Saves.Load<WorldSaveData>(SaveManager::WorldFileName, "0"), World(7, 2)) << c.name;
        const auto bytes = NrbfRecordEncoder().Encode(World(7, 2));
        EXPECT_EQ(Contents(c.target), std::string(bytes.begin(), bytes.end())) << c.name;
        // Both folders are searched, as a temporary file could be left beside the link or beside
        // its target.
        for (const fs::path& folder : {m_Folder, elsewhere})
            for (const auto& entry : fs::directory_iterator(folder))
                EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << c.name;
        // Removing a link leaves its target in place, so the target is removed separately. The
        // next case needs both names free.
        for (const auto& [from, to] : c.links) fs::remove(from);
        fs::remove(c.target);
    }

    // Following this link never arrives at a file. The save has to fail and must not put a plain
    // file in the link's place.
    fs::create_symlink("WorldSaveData0.txt", link);
    engine::LogCapture log;
    EXPECT_FALSE(m_Saves.Save(World(7, 2), SaveManager::WorldFileName, "0")) << "a link to itself";
    EXPECT_TRUE(fs::is_symlink(link));
}

// A name qualifies with a leading dot and six characters after ".tmp-"; "short" has five. A
// qualifying file stays if another open descriptor holds a lock on it, which leaves two of the
// seven to remove.
TEST_F(SaveManagerTest, OnlyTemporaryFilesNoGameIsWritingAreRemovedAsStale) {
    const struct {
        const char* name;
        bool held; // a running game is writing it
        bool removed;
    } cases[] = {
        {".WorldSaveData0.txt.tmp-a1B2c3", false, true},
        {".Achievements.txt.tmp-zzzzzz", false, true},
        {".WorldSaveData1.txt.tmp-q9w8e7", true, false},
        {"WorldSaveData0.txt.tmp-a1B2c3", false, false},
        {".WorldSaveData0.txt.tmp-short", false, false},
        {".hidden", false, false},
        {"WorldSaveData0.txt", false, false},
    };
    std::vector<int> held;
    for (const auto& c : cases) {
        WriteText(m_Folder / c.name, "half a save");
        if (!c.held) continue;
        // flock belongs to the open file, not to the process, so this lock also blocks an attempt
        // made through another open in this same test. The descriptors stay open until the checks
        // are done, since closing them drops the locks.
        held.push_back(::open((m_Folder / c.name).c_str(), O_RDONLY | O_CLOEXEC));
        ASSERT_EQ(::flock(held.back(), LOCK_EX), 0);
    }
    EXPECT_EQ(engine::SaveFile::RemoveStaleTemporaries(m_Folder), 2u);
    for (const auto& c : cases) EXPECT_EQ(fs::exists(m_Folder / c.name), !c.removed) << c.name;
    for (int fd : held) ::close(fd);
}

TEST_F(SaveManagerTest, AWriteThatRunsOutOfSpaceLeavesThePreviousFileWhole) {
    ASSERT_TRUE(m_Saves.Save(World(7, 2), SaveManager::WorldFileName, "0"));
    const std::string before = Contents(m_Folder / "WorldSaveData0.txt");

    // A child process whose files may not grow past a few hundred bytes, as
    // on a disk that fills up in the middle of the write.
    const pid_t child = fork();
    // The size limit cannot be raised again by an ordinary process, so it is set in a child and
    // the parent keeps its own.
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal kills a process that writes past its limit. Ignored, it lets the
        // write fail with an error that the save can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{200, 200};
        setrlimit(RLIMIT_FSIZE, &limit);
        engine::LogCapture quiet;
        const bool saved = m_Saves.Save(World(300, 3), SaveManager::WorldFileName, "0");
        const bool logged = quiet.Contains(engine::LogLevel::Error, "cannot write");
        // The captured log exists only in the child, so its verdict travels as the exit code: 0
        // when the save failed and logged it. _exit ends the child here; returning would run
        // TearDown and delete the folder the parent still needs.
        _exit(!saved && logged ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // An exit code has meaning only after a normal exit, so a child killed by a signal stops the
    // test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save failed and said so";
    EXPECT_EQ(Contents(m_Folder / "WorldSaveData0.txt"), before);
    EXPECT_EQ(m_Saves.Load<WorldSaveData>(SaveManager::WorldFileName, "0"), World(7, 2));
    EXPECT_EQ(Names(), std::vector<std::string>{"WorldSaveData0.txt"});
}

} // namespace
} // namespace quillmere
