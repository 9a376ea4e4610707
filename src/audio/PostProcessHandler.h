#pragma once

#include <cstdint>
#include <memory>

#include <string>

#include "engine/Component.h"
#include "engine/PostProcessProfile.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class AudioClip;
class GameObject;
class PostProcessVolume;
class RenderSettings;
class Transform;
} // namespace engine

namespace quillmere {

struct Weather;
class WeatherData;

// Sets the mood of a scene: the render scale of the menu or of a level, the
// world's colour on the background, the default look of a level without
// weather, and in a level with weather the weather's look, effect and
// looping sound, faded in when the weather turns on and out when it turns off.
// The volume's weight is the look's state: 0 off, 1 on, between while fading.
class PostProcessHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::PostProcessVolume> volume;
    std::shared_ptr<engine::PostProcessProfile> defaultProfile;
    float weatherInterpolationTime = 2.0f;
    engine::Ref<engine::GameObject> pnl_Background;
    engine::RenderSettings* renderPipeline = nullptr;
    float menuRenderScale = 1.0f;
    float gameRenderScale = 1.0f;
    bool isMenu = false;

    // The last weather effect instanced.
    engine::Ref<engine::GameObject> vfxWeather;
    engine::Transform* mainCamera = nullptr;

    void OnSceneLoad(const std::string& sceneName);
    void OnWeatherUpdate(const Weather& weather, std::int32_t countDown, bool isWeatherChange);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine InterpolateWeather(bool on, const WeatherData* weather);

    int m_SceneListener = 0;
    // The last weather loop started, stopped when the level goes (stopping a
    // loop that has ended already does nothing).
    std::shared_ptr<engine::AudioClip> m_WeatherClip;
};

} // namespace quillmere
