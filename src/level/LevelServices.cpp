#include "level/LevelServices.h"

#include "board/BoardSeams.h"
#include "board/GridManager.h"
#include "core/LevelFlowSeams.h"
#include "level/GameManager.h"
#include "quests/QuestManager.h"
#include "quests/WeatherManager.h"
#include "tiles/TileManager.h"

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

void LevelServices::Place(const std::vector<GridSlot*>& cells) {
    if (GridManager* grid = GridManager::Instance()) grid->UpdateGrid(cells, true, false);
    QuestManager::UpdateQuests(cells, true);
    WeatherManager::CheckWeather();
}

void LevelServices::UndoLastPlacement() {
    TileManager* tiles = TileManager::Instance();
    if (tiles && !tiles->CanTakeBack()) return;
    WeatherManager::StepBack();
    // Without a tile supply (a level flow tried on its own) only the weather has a step to take back.
    if (!tiles) return;
    const TileManager::TakenBack taken = tiles->TakeBackLast();
    if (GridManager* grid = GridManager::Instance()) {
        grid->UpdateGrid(taken.cells, true, true);
        grid->GiveBackHexes(taken.covered);
    }
    // Each freed cell leaves the index, and the hexes it covered come back into it.
    QuestManager::UpdateQuests(taken.cells, false);
}

} // namespace quillmere
