/*
 * Keeps a weather record, its running count-down and an on/off flag in the current runtime, and
 * raises WeatherUpdate once these are up to date. Init has to fill that state first: while the
 * record has no data, placements and undos return early and report nothing.
 */
#include "quests/WeatherManager.h"

#include "core/EventsManager.h"
#include "core/LevelData.h"
#include "core/LevelFlowSeams.h"
#include "engine/Runtime.h"

namespace quillmere {

namespace {

struct WeatherState {
    Weather weather;
    std::int32_t currentCountDown = 0;
    bool isWeatherActive = false;
};

WeatherState* State() {
    return engine::Runtime::HasCurrent() ? &engine::Runtime::Current().Get<WeatherState>() : nullptr;
}

} // namespace

void WeatherManager::Init() {
    WeatherState* state = State();
    if (!state) return;
    const LevelData* level = LevelFlowSeams::Current().CurrentLevel();
    const Weather record = level ? level->Weather() : Weather{};
    state->isWeatherActive = false;
    state->currentCountDown = record.countDown;
    state->weather = record.data ? record : Weather{};
    RaiseUpdate(false);
}

void WeatherManager::CheckWeather() {
    const WeatherState* state = State();
    if (!state || !state->weather.data) return;
    RaiseUpdate(UpdateCountDown());
}

// With a count-down of 3, undoing the placement that flipped the weather leaves 4, and the next
// placement brings it back to 3 without a second flip.
void WeatherManager::StepBack() {
    WeatherState* state = State();
    if (!state || !state->weather.data) return;
    // A weather that never counts down has no step to take back: stepping it
    // up would make the next placement flip it.
    if (state->weather.countDown > 0) ++state->currentCountDown;
    RaiseUpdate(false);
}

bool WeatherManager::isWeatherActive() {
    const WeatherState* state = State();
    return state && state->isWeatherActive;
}

Weather WeatherManager::CurrentWeather() {
    const WeatherState* state = State();
    return state ? state->weather : Weather{};
}

std::int32_t WeatherManager::CurrentCountDown() {
    const WeatherState* state = State();
    return state ? state->currentCountDown : 0;
}

bool WeatherManager::UpdateCountDown() {
    // State() is not null here, because CheckWeather has already tested it.
    WeatherState& state = *State();
    if (state.currentCountDown <= 0) return false;
    if (--state.currentCountDown != 0) return false;
    // Reloading before the report means listeners see the full count at a flip: with 3 they get 2,
    // 1, 3 and not 0.
    state.currentCountDown = state.weather.countDown;
    state.isWeatherActive = !state.isWeatherActive;
    return true;
}

void WeatherManager::RaiseUpdate(bool changed) {
    const WeatherState& state = *State();
    if (EventsManager::WeatherUpdate)
        EventsManager::WeatherUpdate.Raise(state.weather, state.currentCountDown, changed);
}

} // namespace quillmere
