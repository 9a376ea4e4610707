// What the game does at start-up with save files it finds in an odd state:
// whatever it finds, nothing the player earned is lost.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "../core/SaveTestProcess.h"
#include "ProgressFixture.h"
#include "core/NrbfRecordEncoder.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

// The tests lay out files in the data folder, call CreateGame to run the start-up over them, and
// then look at the folder itself and at the records loaded from it.
class StartUpSavesTest : public testing::ProgressTest {
protected:
    fs::path Data() const { return engine::Folders::Data(); }
    fs::path WorldFile(int index) const { return saves.PathOf(SaveManager::WorldFileName, std::to_string(index)); }
    fs::path PlayerFile() const { return saves.PathOf(SaveManager::PlayerFileName, ""); }

    // Another launch of the game over a fresh, empty data folder.
    void Relaunch() {
        // The old runtime and its listeners go before the folder is emptied, so nothing of the
        // earlier launch can write into the new one. The folder keeps its path, so the saves
        // member stays usable.
        runtime.reset();
        EventsManager::ClearAllForTests();
        fs::remove_all(Data());
        fs::create_directories(Data());
        runtime = std::make_unique<engine::Runtime>();
    }
    // The files whose names begin with the given one and a dot, moved aside.
    std::vector<fs::path> Aside(const fs::path& file) const {
        // The added dot leaves out the file itself: for WorldSaveData1.txt a name must go on after
        // "WorldSaveData1.txt." to match.
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(Data()))
            if (entry.path().filename().string().starts_with(file.filename().string() + "."))
                found.push_back(entry.path());
        return found;
    }
    // What start-up makes for world 0 when it has no record to use: all levels begin locked
    // without a rank, then UnlockWorld opens the world. The other worlds stay at Scored(false, 0,
    // false).
    static WorldSaveData FreshFirstWorld() {
        WorldSaveData world = Scored(false, 0, false);
        world.UnlockWorld();
        return world;
    }
    // Runs the step in a child process: one that hangs fails the test
    // instead of holding up the whole run.
    static bool FinishesInChild(const std::function<bool()>& step) {
        // The child works on a copy of this process, so its answer comes back as an exit code
        // alone; a failed expectation inside it would not reach the parent. Leaving by _exit skips
        // the exit handlers and buffered output inherited from the parent.
        const pid_t child = fork();
        if (child == 0) _exit(step() ? 0 : 1);
        int wait = 0;
        // A failed fork gives -1 and so false without any waiting. WIFEXITED comes before the exit
        // code is read, because a child killed by a signal has none.
        return child > 0 && savetest::WaitFor(child, wait, std::chrono::seconds(20)) && WIFEXITED(wait) &&
               WEXITSTATUS(wait) == 0;
    }
};

TEST_F(StartUpSavesTest, APipeInPlaceOfASaveFileDoesNotHoldUpTheStart) {
    StoreWorld(Scored(true, 2, false), 0);
    // Opening a pipe to read normally blocks until another process opens it to write, and none
    // does here. A start-up that simply opened these two would wait for good.
    for (const char* name : {"WorldSaveData1.txt", "PlayerFileName.txt"})
        ASSERT_EQ(mkfifo((Data() / name).c_str(), 0600), 0);
    EXPECT_TRUE(FinishesInChild([&] {
        CreateGame();
        // Checked inside the child, after its start-up: the good record is intact and both pipes
        // are still pipes, neither replaced nor moved.
        return World(0) == Scored(true, 2, false) && fs::is_fifo(WorldFile(1)) && fs::is_fifo(PlayerFile());
    }));
}

TEST_F(StartUpSavesTest, TemporaryFilesLeftByAKilledGameAreRemoved) {
    StoreWorld(Scored(true, 2, false), 0);
    // One leftover for a world and one for the player. Both begin with a dot and carry ".tmp-"
    // after the name of the save they were meant for.
    for (const char* name : {".WorldSaveData0.txt.tmp-Ab12Cd", ".PlayerFileName.txt.tmp-Xy34Zw"})
        std::ofstream(Data() / name) << "half a save";
    CreateGame();
    for (const auto& entry : fs::directory_iterator(Data()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    EXPECT_EQ(World(0), Scored(true, 2, false));
}

TEST_F(StartUpSavesTest, AFirstLaunchOverFilesLeftBehindKeepsACopyOfEachFileItReplaces) {
    // In both cases world 0 has no record to load, which makes this a first launch even though
    // world 1 and the player have files.
    const struct {
        const char* name;
        bool danglingLink;
    } cases[] = {{"world 0's file is gone", false}, {"world 0's file is a link to nothing", true}};
    PlayerSaveData met;
    met.encounteredQuest.Add("Forest");
    // The expected contents are encoded up front, because start-up replaces the files and the
    // copies set aside are compared byte for byte.
    const auto worldBytes = NrbfRecordEncoder().Encode(Scored(true, 3, true));
    const auto playerBytes = NrbfRecordEncoder().Encode(met);
    for (const auto& c : cases) {
        Relaunch();
        StoreWorld(Scored(true, 3, true), 1);
        ASSERT_TRUE(saves.Save(met, SaveManager::PlayerFileName, ""));
        // Following this link finds no file, yet the folder does hold an entry under that name. It
        // has to be kept like any other entry that gets replaced.
        if (c.danglingLink) fs::create_symlink("nowhere.txt", WorldFile(0));
        CreateGame();

        EXPECT_EQ(World(0), FreshFirstWorld()) << c.name << ": a first launch makes everything afresh";
        EXPECT_EQ(World(1), Scored(false, 0, false)) << c.name;
        EXPECT_EQ(Player(), PlayerSaveData()) << c.name;
        const auto worldAside = Aside(WorldFile(1));
        const auto playerAside = Aside(PlayerFile());
        ASSERT_EQ(worldAside.size(), 1u) << c.name;
        ASSERT_EQ(playerAside.size(), 1u) << c.name;
        EXPECT_EQ(savetest::ReadAll(worldAside[0]), std::string(worldBytes.begin(), worldBytes.end())) << c.name;
        EXPECT_EQ(savetest::ReadAll(playerAside[0]), std::string(playerBytes.begin(), playerBytes.end())) << c.name;
        const auto linkAside = Aside(WorldFile(0));
        if (c.danglingLink) {
            ASSERT_EQ(linkAside.size(), 1u);
            // read_symlink reads the link's own target without following it, so this passes only
            // if the link was moved as a link.
            EXPECT_EQ(fs::read_symlink(linkAside[0]), "nowhere.txt") << "the link itself is kept";
        } else {
            EXPECT_TRUE(linkAside.empty());
        }
    }
}

TEST_F(StartUpSavesTest, AFileThatCannotBeReadStaysWhereItIsAndIsNotWrittenThisRun) {
    // One way for a file to be unreadable: make puts it in place before start-up, and stillThere
    // tells afterwards whether it was left untouched.
    struct Kind {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::function<bool(const fs::path&)> stillThere;
    };
    std::vector<Kind> kinds = {
        {"a folder in its place", [](const fs::path& file) { fs::create_directory(file); },
         [](const fs::path& file) { return fs::is_directory(file); }},
    };
    // Root reads files whatever their permissions say; the folder stands for
    // an unreadable file there.
    if (geteuid() != 0) {
        kinds.push_back({"no permission to read it",
                         [](const fs::path& file) {
                             std::ofstream(file) << "progress";
                             // Taken away after the writing; the temporary stream has already
                             // closed the file by the end of the line above.
                             fs::permissions(file, fs::perms::none);
                         },
                         [](const fs::path& file) {
                             // Gives the read permission back so the contents can be compared.
                             // This makes the file readable again, so it must be the last check of
                             // a round.
                             fs::permissions(file, fs::perms::owner_read);
                             return savetest::ReadAll(file) == "progress";
                         }});
    }
    // World 0, world 1 and the player's file (-1).
    for (const Kind& kind : kinds) {
        // One file is bad in a round and the rest are good, so whatever goes wrong can be traced
        // to that file.
        for (const int world : {0, 1, -1}) {
            Relaunch();
            const fs::path file = world >= 0 ? WorldFile(world) : PlayerFile();
            // With -1 no index matches, so all three worlds are stored and the player's file is
            // the bad one.
            for (int w = 0; w < 3; ++w)
                if (w != world) StoreWorld(Scored(true, 2, false), w);
            if (world >= 0) {
                ASSERT_TRUE(saves.Save(PlayerSaveData(), SaveManager::PlayerFileName, ""));
            }
            kind.make(file);
            GameManager& game = CreateGame();
            const std::string where = std::string(kind.name) + ", " + file.filename().string();

            EXPECT_NE(game.SaveProblem().find(file.filename().string() + " cannot be read"), std::string::npos)
                << where << ": " << game.SaveProblem();
            // The other worlds must survive even when world 0 is the bad one: a file that is there
            // but unreadable is no first launch, unlike a missing one, which resets them.
            for (int w = 0; w < 3; ++w) {
                if (w == world) continue;
                EXPECT_EQ(World(w), Scored(true, 2, false)) << where << ": a reset is no answer";
            }
            EXPECT_TRUE(Aside(file).empty()) << where;
            if (world >= 0) {
                EXPECT_EQ(game.LoadWorld(world), world == 0 ? FreshFirstWorld() : Scored(false, 0, false))
                    << where << ": the run plays on with a fresh record in its place";
                // The save reports false because the unreadable file must not be overwritten, but
                // the record is still held in memory, as the next load shows.
                EXPECT_FALSE(game.SaveWorld(Scored(true, 1, false), world)) << where;
                EXPECT_EQ(game.LoadWorld(world), Scored(true, 1, false)) << where << ": kept for the run";
            }
            EXPECT_TRUE(kind.stillThere(file)) << where;
        }
    }
}

} // namespace
} // namespace quillmere
