/*
 * Checks the title and shade of the settings menu, and the frame-rate label. Build puts the menu
 * under the canvas with its references already set, and the test then switches the menu object off
 * and on. The label is driven by frame times of chosen length.
 */
#include <gtest/gtest.h>

#include "LevelScreenFixture.h"
#include "engine/Text.h"
#include "ui/InterfaceBuilder.h"
#include "ui/UI_FPSReader.h"
#include "ui/UI_GameSettings.h"

using namespace quillmere;

namespace {

class GameSettingsTest : public LevelScreenFixture {
protected:
    UI_GameSettings& Build() {
        engine::GameObject& screen = Instance("Screen", [this](engine::GameObject& root) {
            shade = &InterfaceBuilder::Stretched(root, "Shade");
            engine::GameObject& page = InterfaceBuilder::Stretched(root, "Menu");
            settings = &page.AddComponent<UI_GameSettings>();
            settings->blackPanel = shade;
            settings->txt_Level = &InterfaceBuilder::Label(page, "Level", {}, "", 80.0f);
        });
        (void)screen;
        return *settings;
    }

    engine::GameObject* shade = nullptr;
    UI_GameSettings* settings = nullptr;
};

TEST_F(GameSettingsTest, TheMenuNamesTheLevelCountedAcrossWorldsAndDimsTheScreenWhileOpen) {
    GameManager& game = StartGame(0);
    EventsManager::WorldSelected.Raise(*worlds.database.worlds[1], 1);
    game.SelectLevel(5);
    // Built after the selection, as the title is read with no frame stepped. Index 5 is the sixth
    // level, so 13 leaves seven to the world before.
    UI_GameSettings& menu = Build();
    EXPECT_EQ(menu.txt_Level->text, "LEVEL 13");
    menu.GetGameObject().SetActive(false);
    EXPECT_FALSE(shade->ActiveSelf());
    menu.GetGameObject().SetActive(true);
    EXPECT_TRUE(shade->ActiveSelf());
}

TEST_F(InterfaceFixture, TheFrameRateChangesOnlyEveryTwentiethFrame) {
    engine::Text& label = InterfaceFixture::MakeElement(*canvas, "FPS", {100.0f, 100.0f}).AddComponent<engine::Text>();
    label.GetGameObject().AddComponent<UI_FPSReader>();
    // Stopping at the first text leaves the next refresh exactly kRefreshFrames steps away.
    for (int i = 0; i < UI_FPSReader::kRefreshFrames && label.text.empty(); ++i) runtime.Step(1.0f / 30.0f);
    EXPECT_EQ(label.text, "30");
    for (int i = 0; i < UI_FPSReader::kRefreshFrames - 1; ++i) runtime.Step(1.0f / 64.0f);
    EXPECT_EQ(label.text, "30");
    // 61.5 must read 62, not a truncated 61; an average over the period would be near 64.
    runtime.Step(1.0f / 61.5f);
    EXPECT_EQ(label.text, "62");
}

} // namespace
