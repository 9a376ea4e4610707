#include "level/LevelServices.h"

#include "board/BoardSeams.h"
#include "core/LevelFlowSeams.h"
#include "level/GameManager.h"
#include "quests/QuestManager.h"
#include "quests/WeatherManager.h"

namespace quillmere {

void LevelServices::ConnectBoard() {
    BoardSeams& seams = BoardSeams::Current();
    seams.initialiseWeather = &WeatherManager::Init;
    seams.initialiseQuestEvaluation = &QuestManager::Init;
    seams.updateQuests = &QuestManager::UpdateQuests;
}

void LevelServices::ConnectLevelFlow() {
    // Each hook looks the service up when asked: the level flow may be
    // destroyed while the runtime goes on (a test's own service).
    LevelFlowSeams& flow = LevelFlowSeams::Current();
    flow.currentWorld = [] {
        const GameManager* game = GameManager::Instance();
        return game ? game->CurrentWorld() : nullptr;
    };
    flow.currentLevel = [] {
        const GameManager* game = GameManager::Instance();
        return game ? game->CurrentLevel() : nullptr;
    };
    flow.getQuestProgress = [](const Quest& quest) {
        const GameManager* game = GameManager::Instance();
        return game ? game->GetQuestProgress(quest) : -1.0f;
    };
    flow.allQuestsCompleted = [] {
        const GameManager* game = GameManager::Instance();
        return game && game->AllQuestsCompleted();
    };
}

} // namespace quillmere
