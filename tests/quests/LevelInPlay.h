#pragma once

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "core/EventsManager.h"
#include "core/LevelData.h"
#include "core/WorldData.h"
#include "core/WorldDatabase.h"
#include "engine/Folders.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "level/GameManager.h"

namespace quillmere::testing {

// The level flow with one level in play: a home folder of its own for the
// save files, one world holding `level`, and the level flow's service. Select
// starts the level's quest progress (add the quests first). Records every
// quest report it hears. Needs a runtime that outlives it.
class LevelInPlay {
public:
    struct Report {
        const Quest* quest;
        float progress;
    };

    explicit LevelInPlay(engine::Runtime& runtime) : m_Runtime(runtime) {
        m_Home =
            std::filesystem::temp_directory_path() / ("quillmere-quests-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(m_Home);
        engine::Folders::SetHome(m_Home);
        world.levels.push_back(&level);
        database.worlds.push_back(&world);
        m_Object = &runtime.CreateObject("GameManager");
        m_Object->SetActive(false);
        m_Game = &m_Object->AddComponent<GameManager>();
        m_Game->worldDB = &database;
        m_Object->SetActive(true);
        EventsManager::QuestProgressUpdate.Add(this, &LevelInPlay::OnQuestProgressUpdate);
    }
    ~LevelInPlay() {
        EventsManager::QuestProgressUpdate.Remove(this, &LevelInPlay::OnQuestProgressUpdate);
        m_Runtime.DestroyImmediate(*m_Object);
        engine::Folders::SetHome(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(m_Home, ignored);
    }
    LevelInPlay(const LevelInPlay&) = delete;
    LevelInPlay& operator=(const LevelInPlay&) = delete;

    void Select() { m_Game->SelectLevel(0); }
    GameManager& Game() const { return *m_Game; }

    // The reports heard for one quest, in order.
    std::vector<float> ReportsFor(const Quest& quest) const {
        std::vector<float> found;
        for (const Report& report : reports)
            if (report.quest == &quest) found.push_back(report.progress);
        return found;
    }

    LevelData level;
    WorldData world;
    WorldDatabase database;
    std::vector<Report> reports;

private:
    void OnQuestProgressUpdate(const Quest& quest, float progress) { reports.push_back({&quest, progress}); }

    engine::Runtime& m_Runtime;
    std::filesystem::path m_Home;
    engine::GameObject* m_Object = nullptr;
    GameManager* m_Game = nullptr;
};

} // namespace quillmere::testing
