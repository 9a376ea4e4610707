// The level flow's reads and writes of the save files: the star total walks
// every world's file, and the end of a level loads and saves the player's
// and the world's files on the main thread.
#include "core/EventsManager.h"
#include "core/LevelData.h"
#include "core/QuestData.h"
#include "core/WorldData.h"
#include "core/WorldDatabase.h"
#include "engine/Folders.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "level/GameManager.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace quillmere;
namespace fs = std::filesystem;

// Fourteen worlds of seven levels of three quests, all open, in a home of their own.
class Progress {
public:
    Progress() {
        std::string pattern = (fs::temp_directory_path() / "quillmere-progress-bench-XXXXXX").string();
        m_Home = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path() / "quillmere-progress-bench";
        engine::Folders::SetHome(m_Home);
        QuestData& quest = m_Quests.emplace_back("Meadow");
        quest.questName = "Meadow";
        for (int w = 0; w < 14; ++w) {
            WorldData& world = m_Worlds.emplace_back("World" + std::to_string(w));
            for (int l = 0; l < WorldData::levelsCount; ++l) {
                LevelData& level = m_Levels.emplace_back("Level" + std::to_string(l));
                for (int q = 0; q < 3; ++q) level.quests.emplace_back(&quest, 1, false);
                world.levels.push_back(&level);
            }
            m_Database.worlds.push_back(&world);
        }
        engine::GameObject& object = m_Runtime->CreateObject("GameManager");
        object.SetActive(false);
        game = &object.AddComponent<GameManager>();
        game->worldDB = &m_Database;
        object.SetActive(true);
        game->UnlockAllLevel();
    }
    ~Progress() {
        m_Runtime.reset();
        EventsManager::ClearAllForTests();
        engine::Folders::SetHome(std::nullopt);
        fs::remove_all(m_Home);
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    GameManager* game = nullptr;

private:
    engine::LogCapture m_Quiet;
    fs::path m_Home;
    std::deque<QuestData> m_Quests;
    std::deque<LevelData> m_Levels;
    std::deque<WorldData> m_Worlds;
    WorldDatabase m_Database;
    std::unique_ptr<engine::Runtime> m_Runtime = std::make_unique<engine::Runtime>();
};

void StarCountOfFourteenWorlds(benchmark::State& state) {
    Progress progress;
    for (auto _ : state) benchmark::DoNotOptimize(progress.game->GetStarCountPlayer());
}
BENCHMARK(StarCountOfFourteenWorlds)->Unit(benchmark::kMicrosecond);

// A level finished with one star more than stored each time: the quests met,
// the better result and the next level's opening are all written.
void LevelCompletion(benchmark::State& state) {
    Progress progress;
    EventsManager::ClearAllForTests();
    GameManager& game = *progress.game;
    game.SelectLevel(2);
    int rank = 0;
    for (auto _ : state) {
        if (rank == 3) {
            state.PauseTiming();
            game.UnlockAllLevel();
            rank = 0;
            state.ResumeTiming();
        }
        game.OnGridSetup();
        for (int q = 0; q <= rank; ++q)
            game.OnProgressQuestUpdate(game.CurrentLevel()->quests[static_cast<std::size_t>(q)], 1.0f);
        game.OnLevelCompleted();
        game.ResetQuestsProgress();
        ++rank;
    }
}
BENCHMARK(LevelCompletion)->Unit(benchmark::kMillisecond);

} // namespace
