#include "quests/WeatherManager.h"

#include "core/EventsManager.h"
#include "core/LevelData.h"
#include "engine/Runtime.h"
#include "quests/LevelFlowSeams.h"

namespace quillmere {

namespace {

Weather CurrentLevelWeather() {
    if (!engine::Runtime::HasCurrent()) return {};
    const LevelData* level = LevelFlowSeams::Current().CurrentLevel();
    return level ? level->Weather() : Weather{};
}

} // namespace

void WeatherManager::Init() {
    const Weather record = CurrentLevelWeather();
    s_IsWeatherActive = false;
    s_CurrentCountDown = record.countDown;
    s_Weather = record.data ? record : Weather{};
    RaiseUpdate(false);
    if (!s_ListensToUndo) {
        EventsManager::Undo.Add(&WeatherManager::OnUndo);
        s_ListensToUndo = true;
    }
}

void WeatherManager::CheckWeather() {
    if (!s_Weather.data) return;
    RaiseUpdate(UpdateCountDown());
}

void WeatherManager::OnUndo() {
    if (!s_Weather.data) return;
    // A weather that never counts down has no step to take back: stepping it
    // up would make the next placement flip it.
    if (s_Weather.countDown > 0) ++s_CurrentCountDown;
    RaiseUpdate(false);
}

bool WeatherManager::UpdateCountDown() {
    if (s_CurrentCountDown <= 0) return false;
    if (--s_CurrentCountDown != 0) return false;
    s_CurrentCountDown = s_Weather.countDown;
    s_IsWeatherActive = !s_IsWeatherActive;
    return true;
}

void WeatherManager::RaiseUpdate(bool changed) {
    if (EventsManager::WeatherUpdate) EventsManager::WeatherUpdate.Raise(s_Weather, s_CurrentCountDown, changed);
}

void WeatherManager::ResetForTests() {
    if (s_ListensToUndo) EventsManager::Undo.Remove(&WeatherManager::OnUndo);
    s_Weather = Weather{};
    s_CurrentCountDown = 0;
    s_IsWeatherActive = false;
    s_ListensToUndo = false;
}

} // namespace quillmere
