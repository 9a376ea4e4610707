/*
 * Points both hooks at the game manager by default. Each call looks the manager up again, so hooks
 * built before it exists reach it later, and without one they give null and -1.
 */
#include "quests/LevelFlowSeams.h"

#include "core/GameManager.h"
#include "engine/Runtime.h"

namespace quillmere {

namespace {

const LevelData* GameCurrentLevel() {
    const GameManager* game = GameManager::Instance();
    return game ? game->CurrentLevel() : nullptr;
}

float GameQuestProgress(const Quest& quest) {
    const GameManager* game = GameManager::Instance();
    return game ? game->GetQuestProgress(quest) : -1.0f;
}

} // namespace

LevelFlowSeams::LevelFlowSeams() : currentLevel(&GameCurrentLevel), getQuestProgress(&GameQuestProgress) {}

LevelFlowSeams& LevelFlowSeams::Current() {
    return engine::Runtime::Current().Get<LevelFlowSeams>();
}

} // namespace quillmere
