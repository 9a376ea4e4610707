#pragma once

#include <string>

#include "../content/ShippedContentFixture.h"
#include "board/GridManager.h"
#include "content/LevelLook.h"
#include "content/LevelScene.h"
#include "content/MenuScene.h"
#include "core/LevelData.h"
#include "engine/Runtime.h"
#include "level/GameManager.h"

namespace quillmere::testing {

// The shipped game from its menu scene, with every level's scene dressed in
// the game's look, so a level is entered as the level selection enters it.
class MenuWithLevels : public ShippedContentFixture {
protected:
    void SetUp() override {
        ShippedContentFixture::SetUp();
        if (HasFatalFailure()) return;
        const Catalogue& catalogue = *content.catalogue;
        LevelScene::RegisterAll(*runtime, catalogue, [&catalogue](engine::Runtime& rt, const LevelData& level) {
            LevelLook::Dress(rt, level, catalogue);
        });
        ASSERT_TRUE(MenuScene::Register(*runtime, catalogue, Data()));
        runtime->LoadScene("Menu");
        runtime->StepFrames(2);
    }

    // Selects the level of the current world and waits for its board; false when it never came.
    bool EnterLevel(int levelIndex) {
        GameManager& game = *GameManager::Instance();
        game.SelectLevel(levelIndex);
        const std::string scene = game.CurrentLevel()->SceneInfo().SceneName();
        return runtime->StepUntil(
            [&] {
                return runtime->ActiveScene().Name() == scene && GridManager::Instance() &&
                       GridManager::Instance()->IsSetUp();
            },
            60);
    }
};

} // namespace quillmere::testing
