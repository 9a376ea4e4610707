/*
 * Checks the weather panel against the events it reacts to: WeatherUpdate reveals and refreshes
 * it, TileSelected closes its tooltip, QuestTooltipUpdate fades it out and brings it back, and
 * LevelCompleted hides it. The fixture registers the sprites, builds the panel on a canvas and
 * records what WeatherTooltipUpdate reports, so a test can compare the whole run of openings and
 * closings. Closing animations need frames to finish, while reports arrive at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "InterfaceFixture.h"
#include "core/HexagonData.h"
#include "core/TileData.h"
#include "core/WeatherData.h"
#include "engine/SpriteRegistry.h"
#include "tiles/Tile.h"
#include "tween/PositionTweener.h"
#include "ui/InterfaceBuilder.h"
#include "ui/UI_Weather.h"
#include "ui/WeatherPanelLayout.h"

using namespace quillmere;

namespace {

class WeatherPanelTest : public InterfaceFixture {
protected:
    WeatherPanelTest() {
        wheat.sprite = "Icon_Wheat";
        water.sprite = "Icon_Water";
        rain.name = "Rain";
        rain.weatherOnIcon = "Icon_Rain_On";
        rain.weatherOffIcon = "Icon_Rain_Off";
        rain.hexWeatherOff = &wheat;
        rain.hexWeatherOn = &water;
        // The data holds sprite names, not sprites, so all four names are registered before a
        // report makes the panel look them up.
        auto& sprites = runtime.Get<engine::SpriteRegistry>();
        auto texture = sprites.AddTexture("atlas", {64, 64});
        for (const char* name : {"Icon_Wheat", "Icon_Water", "Icon_Rain_On", "Icon_Rain_Off"})
            sprites.AddSprite(name, texture);
        screen = &InterfaceBuilder::Stretched(*canvas, "Screen");
        weather = &WeatherPanelLayout::Build(*screen);
        EventsManager::WeatherTooltipUpdate.Add(this, &WeatherPanelTest::OnWeatherTooltip);
        Frames(1);
    }

    void OnWeatherTooltip(bool shown) { tooltipReports.push_back(shown); }
    // Without data the report is about rain. The 5 stays fixed; tests vary count, the number the
    // panel shows, and changed.
    void Report(std::int32_t count, bool changed, const WeatherData* data = nullptr) {
        EventsManager::WeatherUpdate.Raise(Weather{data ? data : &rain, 5}, count, changed);
    }
    // An icon without a sprite gives an empty name, so a comparison fails instead of reading
    // through null.
    std::string IconSprite() const { return weather->icon->sprite ? weather->icon->sprite->name : ""; }
    engine::GameObject& Tooltip() const { return weather->tooltipPanel->GetGameObject(); }
    engine::GameObject& Panel() const { return weather->GetGameObject(); }

    HexagonData wheat{"Wheat"};
    HexagonData water{"Water"};
    WeatherData rain{"Rain"};
    engine::GameObject* screen = nullptr;
    UI_Weather* weather = nullptr;
    std::vector<bool> tooltipReports;
};

TEST_F(WeatherPanelTest, HiddenUntilTheFirstReportOfAWeather) {
    EXPECT_FALSE(Panel().ActiveSelf());
    EXPECT_FALSE(Tooltip().ActiveSelf());
    EXPECT_TRUE(weather->countdownText->text.empty());
    // A report that carries no weather data must not reveal the panel; the next one, about rain,
    // does.
    EventsManager::WeatherUpdate.Raise(Weather{}, 0, false);
    EXPECT_FALSE(Panel().ActiveSelf());
    Report(5, false);
    EXPECT_TRUE(Panel().ActiveSelf());
    EXPECT_EQ(IconSprite(), "Icon_Rain_Off");
    EXPECT_FALSE(weather->highlight->GetGameObject().ActiveSelf());
    EXPECT_EQ(weather->countdownText->text, "5");
}

TEST_F(WeatherPanelTest, AChangeLightsThePanelAndAnUndoOnlyBouncesTheNumber) {
    Report(5, false);
    Report(1, false);
    Report(5, true);
    EXPECT_TRUE(weather->WeatherOn());
    EXPECT_EQ(IconSprite(), "Icon_Rain_On");
    EXPECT_TRUE(weather->highlight->GetGameObject().ActiveSelf());
    EXPECT_EQ(weather->countdownText->text, "5");
    auto* bounce = weather->countdownText->GetGameObject().GetComponent<PositionTweener>();
    // Long enough for any bounce from the reports above to end; otherwise IsPlaying after the next
    // report would prove nothing.
    Frames(60);
    EXPECT_FALSE(bounce->IsPlaying());
    // An undo looks like a count going from 5 back to 1 with changed false: the number bounces,
    // but the weather stays on.
    Report(1, false);
    EXPECT_TRUE(bounce->IsPlaying());
    EXPECT_TRUE(weather->WeatherOn());
    EXPECT_EQ(weather->countdownText->text, "1");
}

TEST_F(WeatherPanelTest, TheSentenceIsWrittenWhenTheTooltipOpens) {
    Report(3, false);
    weather->OnWeatherPanelClick();
    EXPECT_TRUE(Tooltip().ActiveInHierarchy());
    EXPECT_EQ(weather->tooltipTitle->text, "Rain");
    EXPECT_EQ(weather->tooltipDescription->text, "In 3 turns the Rain will change placeable tiles.");
    EXPECT_EQ(weather->hexDefault->sprite->name, "Icon_Wheat");
    EXPECT_EQ(weather->hexTransformed->sprite->name, "Icon_Water");
    EXPECT_TRUE(weather->cancelTooltipButton->ActiveSelf());
    // The badge follows the new count while the open sentence keeps the 3 it was written with.
    Report(2, false);
    EXPECT_EQ(weather->countdownText->text, "2");
    EXPECT_EQ(weather->tooltipDescription->text, "In 3 turns the Rain will change placeable tiles.");
    EXPECT_EQ(tooltipReports, std::vector<bool>{true});
}

TEST_F(WeatherPanelTest, ASecondTapOrTheCancelButtonClosesTheTooltipAfterItsAnimation) {
    Report(3, false);
    weather->OnWeatherPanelClick();
    Frames(30);
    weather->OnWeatherPanelClick();
    // The cancel button goes at once, the tooltip only when its animation has run, which the next
    // 30 frames allow for.
    EXPECT_FALSE(weather->cancelTooltipButton->ActiveSelf());
    EXPECT_TRUE(Tooltip().ActiveSelf());
    Frames(30);
    EXPECT_FALSE(Tooltip().ActiveSelf());
    weather->OnWeatherPanelClick();
    Frames(30);
    // A tap anywhere lands on the invisible cancel button.
    Press({900.0f, 300.0f});
    Frames(2);
    Lift({900.0f, 300.0f});
    Frames(30);
    EXPECT_FALSE(Tooltip().ActiveSelf());
    EXPECT_EQ(tooltipReports, (std::vector<bool>{true, false, true, false}));
}

TEST_F(WeatherPanelTest, TappingTheBadgeOpensTheTooltip) {
    Report(3, false);
    Frames(1);
    const auto corners =
        weather->GetGameObject().Children().front()->GetComponent<engine::RectTransform>()->ScreenCorners();
    const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
    Press(centre);
    Frames(2);
    Lift(centre);
    Frames(2);
    EXPECT_TRUE(weather->TooltipOpen());
}

TEST_F(WeatherPanelTest, AQuestTooltipFadesThePanelOutAndClosesTheWeatherTooltip) {
    Report(3, false);
    weather->OnWeatherPanelClick();
    EventsManager::QuestTooltipUpdate.Raise(true);
    // The tooltip reports its closing straight away, but the panel stays active until the fade is
    // over, so seeing it hidden takes frames.
    EXPECT_EQ(tooltipReports, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Panel().ActiveSelf());
    Frames(30);
    EXPECT_FALSE(Panel().ActiveSelf());
    EventsManager::QuestTooltipUpdate.Raise(false);
    EXPECT_TRUE(Panel().ActiveSelf());
}

TEST_F(WeatherPanelTest, ClosingAQuestTooltipInALevelWithoutWeatherLeavesThePanelHidden) {
    // Tells the panel that the level has no weather. Unless it keeps to that, the end of the quest
    // tooltip would bring it back as in the test before.
    EventsManager::WeatherUpdate.Raise(Weather{}, 0, false);
    EventsManager::QuestTooltipUpdate.Raise(true);
    EventsManager::QuestTooltipUpdate.Raise(false);
    EXPECT_FALSE(Panel().ActiveSelf());
}

TEST_F(WeatherPanelTest, PickingATileClosesTheTooltipAndTheLevelsEndHidesThePanel) {
    Report(3, false);
    weather->OnWeatherPanelClick();
    TileData single("Single");
    const Tile tile(single, {&wheat});
    EventsManager::TileSelected.Raise(tile);
    EXPECT_EQ(tooltipReports, (std::vector<bool>{true, false}));
    // No frames run here: the end of the level hides the panel at once, without the fade a quest
    // tooltip gives it.
    EventsManager::LevelCompleted.Raise();
    EXPECT_FALSE(Panel().ActiveSelf());
}

} // namespace
