/*
 * Shows the current weather, its countdown and a tooltip explaining what it will change.
 * OnWeatherUpdate stores the weather and the count that WakeTooltip later reads, and switches the
 * whole panel on or off with them. The tooltip opens and closes by a click on the panel, and also
 * closes when a tile is selected or the quest tooltip takes the panel's place. Opening and closing
 * are announced through WeatherTooltipUpdate.
 */
#include "ui/UI_Weather.h"

#include <string>

#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "core/WeatherData.h"
#include "tween/ColorTweener.h"
#include "tween/PositionTweener.h"
#include "ui/ObjectSwitch.h"

namespace quillmere {

namespace {

void ShowHex(const engine::Ref<engine::Image>& image, const HexagonData* hex) {
    // A missing hexagon leaves the image with the sprite it had.
    if (image && hex) image->SetSprite(hex->Sprite());
}

} // namespace

void UI_Weather::Awake() {
    EventsManager::WeatherUpdate.Add(this, &UI_Weather::OnWeatherUpdate);
    EventsManager::TileSelected.Add(this, &UI_Weather::OnTileSelected);
    EventsManager::QuestTooltipUpdate.Add(this, &UI_Weather::OnQuestTooltipUpdate);
    EventsManager::LevelCompleted.Add(this, &UI_Weather::OnLevelCompleted);
}

// The handlers stay until destruction, not merely until the panel is disabled: the panel switches
// itself off and needs the next weather event to come back.
void UI_Weather::OnDestroy() {
    EventsManager::WeatherUpdate.Remove(this, &UI_Weather::OnWeatherUpdate);
    EventsManager::TileSelected.Remove(this, &UI_Weather::OnTileSelected);
    EventsManager::QuestTooltipUpdate.Remove(this, &UI_Weather::OnQuestTooltipUpdate);
    EventsManager::LevelCompleted.Remove(this, &UI_Weather::OnLevelCompleted);
}

// The weather service reports only once the board is built, after this.
void UI_Weather::Start() {
    ObjectSwitch::SetActive(tooltipPanel, false);
    ObjectSwitch::SetActive(highlight, false);
    ObjectSwitch::SetActive(icon, false);
    if (countdownText) countdownText->text.clear();
    GetGameObject().SetActive(false);
}

// Stays true while the closing animation runs, because the panel is switched off only when that
// ends.
bool UI_Weather::TooltipOpen() const {
    return tooltipPanel && tooltipPanel->GetGameObject().ActiveInHierarchy();
}

void UI_Weather::OnWeatherUpdate(const Weather& newWeather, std::int32_t countdown, bool changed) {
    weather = newWeather;
    countDown = countdown;
    GetGameObject().SetActive(HasWeather());
    // Everything below reads weather.data, so an update without weather stops here with the panel
    // hidden.
    if (!HasWeather()) return;
    // The event says only that the weather turned, not which way, so the state is flipped. From
    // off, a change shows the on icon and the highlight; the next change reverses both.
    if (changed) weatherOn = !weatherOn;
    if (icon) {
        icon->GetGameObject().SetActive(true);
        icon->SetSprite(weatherOn ? weather.data->WeatherOnIcon() : weather.data->WeatherOffIcon());
    }
    ObjectSwitch::SetActive(highlight, weatherOn);
    if (!countdownText) return;
    countdownText->text = std::to_string(countDown);
    if (auto* bounce = countdownText->GetGameObject().GetComponent<PositionTweener>()) bounce->Play();
    if (auto* flash = countdownText->GetGameObject().GetComponent<ColorTweener>()) flash->Play();
}

void UI_Weather::OnWeatherPanelClick() {
    if (TooltipOpen())
        SleepTooltip();
    else
        WakeTooltip();
}

// The sentence is written here, so it keeps the count of the moment it opened.
void UI_Weather::WakeTooltip() {
    if (!HasWeather()) return;
    const WeatherData& data = *weather.data;
    if (tooltipTitle) tooltipTitle->text = data.Name();
    // With a count of 3 the text begins "In 3 turns the", followed by the weather's name.
    if (tooltipDescription)
        tooltipDescription->text =
            "In " + std::to_string(countDown) + " turns the " + data.Name() + " will change placeable tiles.";
    ShowHex(hexDefault, data.HexWeatherOff());
    ShowHex(hexTransformed, data.HexWeatherOn());
    if (tooltipPanel) {
        tooltipPanel->GetGameObject().SetActive(true);
        tooltipPanel->Play();
    }
    if (EventsManager::WeatherTooltipUpdate) EventsManager::WeatherTooltipUpdate.Raise(true);
    ObjectSwitch::SetActive(cancelTooltipButton, true);
}

void UI_Weather::SleepTooltip() {
    // Several events call this whether or not the tooltip is up; the check keeps them from
    // announcing a close that did not happen.
    if (!TooltipOpen()) return;
    engine::Ref<ScaleTweener> panel = tooltipPanel;
    panel->Play(
        [panel] {
            if (panel) panel->GetGameObject().SetActive(false);
        },
        true, TweenLoopTypes::None);
    ObjectSwitch::SetActive(cancelTooltipButton, false);
    if (EventsManager::WeatherTooltipUpdate) EventsManager::WeatherTooltipUpdate.Raise(false);
}

void UI_Weather::OnTileSelected(const Tile& /*tile*/) {
    SleepTooltip();
}

void UI_Weather::OnQuestTooltipUpdate(bool shown) {
    auto* fade = GetGameObject().GetComponent<ColorTweener>();
    if (!shown) {
        // The panel comes back only if there is weather to show, and is switched on before its
        // fade is played backwards.
        GetGameObject().SetActive(HasWeather());
        if (fade) fade->PlayReversed();
        return;
    }
    // A panel that is already off has nothing to fade.
    if (!GetGameObject().ActiveInHierarchy()) return;
    if (fade) {
        engine::Ref<engine::GameObject> panel = &GetGameObject();
        fade->Play(
            [panel] {
                if (panel) panel->SetActive(false);
            },
            false, TweenLoopTypes::None);
    } else {
        GetGameObject().SetActive(false);
    }
    SleepTooltip();
}

// Hides the panel at once, without the fade used for the quest tooltip.
void UI_Weather::OnLevelCompleted() {
    GetGameObject().SetActive(false);
}

} // namespace quillmere
