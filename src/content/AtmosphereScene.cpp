/*
 * Sets up the mood of a scene in a runtime. RegisterLooks stores the screen looks by name in the
 * runtime's profile library, and DressLevel takes the default look from there, so the looks have
 * to be registered before a level is dressed. DressLevel then wires a volume, a fade handler and
 * the wind together, while DressMenu makes a handler with a reduced render scale and nothing to
 * fade. The helpers above them choose a look from the type of hex a weather brings and build the
 * wind as one object whose puffs report back to a shared handler.
 */
#include "content/AtmosphereScene.h"

#include <algorithm>
#include <cmath>

#include "art/HexTypeArt.h"
#include "art/Palette.h"
#include "art/ProfileLibrary.h"
#include "art/WeatherLooks.h"
#include "audio/PostProcessHandler.h"
#include "audio/WindHandler.h"
#include "audio/WindParticleHandler.h"
#include "content/Catalogue.h"
#include "content/GameTemplates.h"
#include "content/LevelLook.h"
#include "core/LevelData.h"
#include "core/WeatherData.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/PostProcessVolume.h"
#include "engine/RenderSettings.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace quillmere {

namespace {

using art::WeatherLooks;

constexpr float MenuScenePixels = 1.0e6f;
constexpr int kWindPuffs = 3;
// Puffs drift this high over the board.
constexpr float kWindHeight = 1.1f;

// The menu shows no 3D scene of its own: a large screen keeps its scene
// pictures at about a million pixels, not at full size.
float MenuRenderScale() {
    const engine::Screen& screen = engine::Screen::Current();
    const float pixels = static_cast<float>(screen.Width()) * static_cast<float>(screen.Height());
    // The root turns a ratio of areas into a ratio of side lengths. A 1920 by 1080 screen has
    // 2,073,600 pixels, so the scale is about 0.69; a 3840 by 2160 one would get 0.35 and is held
    // at 0.5. Screens under a million pixels stay at 1, and the inner max keeps a screen of size
    // zero from causing a division by zero.
    return std::clamp(std::sqrt(MenuScenePixels / std::max(pixels, 1.0f)), 0.5f, 1.0f);
}

// Goes by the art kind of the hex type, not by the weather's name. A weather without a type looks
// fair, and a kind that has no case here falls through to drought.
WeatherLooks::Kind LookOf(const WeatherData& weather) {
    using Kind = art::HexTypeArt::Kind;
    const HexagonData* on = weather.HexWeatherOn();
    if (!on) return WeatherLooks::Kind::Fair;
    switch (GameTemplates::ArtFor(*on).kind) {
    case Kind::Water:
        return WeatherLooks::Kind::Rain;
    case Kind::Snow:
        return WeatherLooks::Kind::Snowfall;
    case Kind::Sea:
        return WeatherLooks::Kind::Tide;
    case Kind::Ice:
        return WeatherLooks::Kind::Frost;
    case Kind::Marsh:
        return WeatherLooks::Kind::Downpour;
    default:
        return WeatherLooks::Kind::Drought;
    }
}

// Looks at direct children, not deeper ones, and returns the first match. A null parent gives
// null, so the result of a failed search can be passed straight in.
engine::GameObject* ChildNamed(engine::GameObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (const auto& child : parent->Children())
        if (child->Name() == name) return child.get();
    return nullptr;
}

// A soft white wisp that slides across the board and fades.
void AddPuff(engine::GameObject& wind, WindHandler& handler, int index) {
    engine::GameObject& puff = wind.CreateChild("Wind " + std::to_string(index));
    puff.GetTransform().SetPosition({0.0f, kWindHeight, 0.0f});
    // Forward along +x: the wind blows from the player's left.
    puff.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    auto& particles = puff.AddComponent<engine::ParticleSystem>();
    // With no start on waking and no looping, a puff waits until it is played and then comes to a
    // stop, which is the event the relay below passes on.
    particles.playOnAwake = false;
    particles.looping = false;
    particles.startLifetime = 2.4f;
    particles.startSpeed = 1.1f;
    particles.startSize = 0.07f;
    particles.startColor = art::Palette::cellLine.WithAlpha(0.55f);
    particles.spreadDegrees = 8.0f;
    particles.gravity = -0.03f;
    // Seeds 71, 72 and 73 for the three puffs keep their patterns apart yet the same from run to
    // run.
    particles.SetRandomSeed(static_cast<std::uint32_t>(71 + index));
    auto& relay = puff.AddComponent<WindParticleHandler>();
    // The callback holds a plain pointer, so the handler must stay alive and in place for as long
    // as the relay can report a stop.
    WindHandler* target = &handler;
    relay.onParticleStop.push_back([target](WindParticleHandler& stopped) { target->OnParticleStop(stopped); });
}

void AddWind(engine::Runtime& runtime) {
    const float radius = LevelLook::BoardRadius(runtime);
    engine::GameObject& wind = runtime.CreateObject("Wind");
    engine::GameObject& low = wind.CreateChild("BotLeft");
    // The two corner markers grow with the board: a radius of 5 puts them at (-5, 0, -4) and (3,
    // 0, 4), which reaches less far to the right than to the left.
    low.GetTransform().SetPosition({-radius, 0.0f, -radius * 0.8f});
    engine::GameObject& high = wind.CreateChild("TopRight");
    high.GetTransform().SetPosition({radius * 0.6f, 0.0f, radius * 0.8f});
    auto& handler = wind.AddComponent<WindHandler>();
    handler.botLeft = &low;
    handler.topRight = &high;
    handler.minDelay = 2.0f;
    handler.maxDelay = 6.0f;
    for (int i = 0; i < kWindPuffs; ++i) AddPuff(wind, handler, i);
}

} // namespace

void AtmosphereScene::RegisterLooks(engine::Runtime& runtime, const Catalogue& catalogue) {
    art::ProfileLibrary& looks = runtime.Get<art::ProfileLibrary>();
    looks.Add(DefaultLook, WeatherLooks::Look(WeatherLooks::Kind::Fair));
    // A weather that names no volume is skipped, since there would be no name to find its look by.
    for (const WeatherData& weather : catalogue.Weathers())
        if (!weather.WeatherVolume().empty()) looks.Add(weather.WeatherVolume(), WeatherLooks::Look(LookOf(weather)));
}

void AtmosphereScene::DressLevel(engine::Runtime& runtime, const LevelData& level) {
    engine::GameObject& object = runtime.CreateObject("PostProcess");
    auto& volume = object.AddComponent<engine::PostProcessVolume>();
    auto defaultLook = runtime.Get<art::ProfileLibrary>().Find(DefaultLook);
    // A level with weather starts with its look off; the first flip fades it in.
    if (level.Weather().data) {
        volume.SetWeight(0.0f);
    } else {
        volume.SetProfile(defaultLook);
        volume.SetWeight(1.0f);
    }
    auto& handler = object.AddComponent<PostProcessHandler>();
    handler.volume = &volume;
    handler.defaultProfile = defaultLook;
    handler.weatherInterpolationTime = WeatherFadeSeconds;
    // A level without an island, or an island without this child, leaves the handler's background
    // null.
    handler.pnl_Background = ChildNamed(runtime.Find("Island"), "Background");
    handler.renderPipeline = &runtime.Get<engine::RenderSettings>();
    handler.gameRenderScale = handler.renderPipeline->RenderScale();
    AddWind(runtime);
}

void AtmosphereScene::DressMenu(engine::Runtime& runtime) {
    auto& handler = runtime.CreateObject("PostProcess").AddComponent<PostProcessHandler>();
    handler.isMenu = true;
    handler.renderPipeline = &runtime.Get<engine::RenderSettings>();
    handler.menuRenderScale = MenuRenderScale();
}

} // namespace quillmere
