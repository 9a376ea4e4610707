/*
 * Dresses a level's look when its scene loads and fades its weather in and out. A scene load sets
 * the background colour, the default profile and the render scale; a weather change starts the
 * effect, profile and sound loop or leads them out again, while InterpolateWeather moves the
 * weight over several frames. The volume's weight doubles as the on/off state that decides which
 * way the next change goes.
 */
#include "audio/PostProcessHandler.h"

#include <algorithm>

#include "art/ProfileLibrary.h"
#include "art/SoundLibrary.h"
#include "audio/AudioManager.h"
#include "core/EventsManager.h"
#include "core/LevelData.h"
#include "core/LevelFlowSeams.h"
#include "core/Weather.h"
#include "core/WeatherData.h"
#include "core/WorldData.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/PostProcessVolume.h"
#include "engine/RenderSettings.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

namespace quillmere {

namespace {

// The sound service's clip for a weather, from the game's sound library.
AudioManager::Clip ClipOf(const WeatherData& weather) {
    // A weather without a clip name gives null, which the sound service ignores both when playing
    // and when stopping.
    if (weather.WeatherClip().empty()) return nullptr;
    return engine::Runtime::Current().Get<art::SoundLibrary>().Find(weather.WeatherClip());
}

} // namespace

void PostProcessHandler::Awake() {
    engine::Runtime& runtime = engine::Runtime::Current();
    // The lambda holds this object's address, so the returned handle is kept for OnDestroy to
    // unregister it.
    m_SceneListener = runtime.AddSceneLoadedListener([this](const std::string& name) { OnSceneLoad(name); });
    EventsManager::WeatherUpdate.Add(this, &PostProcessHandler::OnWeatherUpdate);
    if (engine::Camera* camera = engine::Camera::Main()) mainCamera = &camera->GetTransform();
}

// The sound service outlives the level; a weather's loop must not follow the
// player into the menu.
void PostProcessHandler::OnDestroy() {
    // The runtime may already be gone when this object is destroyed, so it is asked for only if
    // one exists.
    if (engine::Runtime::HasCurrent()) engine::Runtime::Current().RemoveSceneLoadedListener(m_SceneListener);
    EventsManager::WeatherUpdate.Remove(this, &PostProcessHandler::OnWeatherUpdate);
    if (AudioManager* audio = AudioManager::Instance(); audio && m_WeatherClip) audio->Stop(m_WeatherClip);
}

void PostProcessHandler::OnSceneLoad(const std::string& sceneName) {
    if (!isMenu) {
        const LevelFlowSeams& flow = LevelFlowSeams::Current();
        const WorldData* world = flow.CurrentWorld();
        if (engine::GameObject* panel = pnl_Background.Get(); panel && world) {
            if (auto* renderer = panel->GetComponent<engine::MeshRenderer>()) {
                // The panel's own material when it has one, which is the one it shows.
                engine::Material* material =
                    renderer->HasOwnMaterial() ? &renderer->GetMaterial() : renderer->SharedMaterial().get();
                if (material) material->SetColor(engine::Material::BaseColor, world->LevelColorBackground());
            }
        }
        // Without a level to go by (a level opened on its own), the look stays as the scene was dressed.
        const LevelData* level = flow.CurrentLevel();
        // Only a level without weather gets the default profile at full weight; one with weather
        // keeps its weight for OnWeatherUpdate to judge.
        if (engine::PostProcessVolume* look = volume.Get(); look && level && !level->Weather().data) {
            look->SetProfile(defaultProfile);
            look->SetWeight(1.0f);
        }
    }
    if (renderPipeline) renderPipeline->SetRenderScale(sceneName == "Menu" ? menuRenderScale : gameRenderScale);
}

void PostProcessHandler::OnWeatherUpdate(const Weather& weather, std::int32_t, bool isWeatherChange) {
    engine::PostProcessVolume* look = volume.Get();
    if (!isWeatherChange || !look || !weather.data) return;
    // Any weight other than 0 counts as weather already showing, so this change fades it out and
    // skips the setup below.
    const bool turningOn = look->Weight() == 0.0f;
    if (turningOn) {
        engine::Runtime& runtime = engine::Runtime::Current();
        if (const engine::Template* effect = weather.data->WeatherVFX().Resolve(runtime.Templates()))
            vfxWeather = &runtime.Instantiate(*effect, mainCamera);
        // Swapped while the weight is still 0, so the new profile doesn't show until the fade
        // raises it.
        look->SetProfile(runtime.Get<art::ProfileLibrary>().Find(weather.data->WeatherVolume()));
        m_WeatherClip = ClipOf(*weather.data);
        if (AudioManager* audio = AudioManager::Instance())
            audio->Play(m_WeatherClip, SoundTypes::SFX, true, 1.0f, 1.0f);
    }
    // The routine uses this pointer again after its last frame, so the weather data must outlive
    // the fade.
    StartCoroutine(InterpolateWeather(turningOn, weather.data));
}

engine::Routine PostProcessHandler::InterpolateWeather(bool on, const WeatherData* weather) {
    float timer = 0.0f;
    // A copy of its own keeps this fade on the effect it began with, even if vfxWeather is later
    // set to another.
    engine::Ref<engine::GameObject> effect = vfxWeather;
    engine::Ref<engine::MeshRenderer> renderer;
    if (engine::GameObject* object = effect.Get()) renderer = object->GetComponent<engine::MeshRenderer>();
    while (timer < weatherInterpolationTime) {
        const float s = std::clamp(timer / weatherInterpolationTime, 0.0f, 1.0f);
        // With a fade of 2 seconds, 0.5 seconds in gives s = 0.25: a weight of 0.25 when turning
        // on and 0.75 when turning off.
        const float weight = on ? s : 1.0f - s;
        if (engine::PostProcessVolume* look = volume.Get()) look->SetWeight(weight);
        if (engine::MeshRenderer* shown = renderer.Get()) shown->GetMaterial().SetFloat("_Alpha", weight);
        if (!on && s > 0.5f)
            if (engine::GameObject* object = effect.Get())
                if (auto* particles = object->GetComponentInChildren<engine::ParticleSystem>()) particles->Stop();
        timer += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    // The loop ends before s is applied as 1, so the end value is set here. It must be exactly 0
    // after fading out, because OnWeatherUpdate compares with 0 to see that the weather is off.
    if (engine::PostProcessVolume* look = volume.Get()) look->SetWeight(on ? 1.0f : 0.0f);
    if (!on)
        if (AudioManager* audio = AudioManager::Instance()) audio->Stop(ClipOf(*weather));
}

} // namespace quillmere
