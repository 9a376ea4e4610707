#pragma once

#include <glm/glm.hpp>

#include "engine/Color.h"

namespace engine {

// How the scene is lit and drawn as a whole; an engine service
// (Runtime::Get<RenderSettings>()) that a backend reads every frame.
class RenderSettings {
public:
    static constexpr float MinRenderScale = 0.25f;
    static constexpr float MaxRenderScale = 2.0f;

    // The 3D scene is drawn at the window's size times this, then scaled to fit.
    float RenderScale() const { return m_RenderScale; }
    // Clamped to [MinRenderScale, MaxRenderScale].
    void SetRenderScale(float scale);

    glm::vec3 SunDirection() const { return m_SunDirection; }
    // The direction the light travels; kept unit length (a zero vector is ignored).
    void SetSunDirection(glm::vec3 direction);

    Color ambientColor = Color::FromBytes(110, 120, 140);
    // The clear colour behind everything.
    Color skyColor = Color::FromBytes(150, 200, 235);
    Color sunColor = Color::White();
    float sunIntensity = 1.0f;

    bool fog = false;
    Color fogColor = Color::FromBytes(200, 210, 220);
    // Linear fog between these distances from the camera.
    float fogStart = 20.0f;
    float fogEnd = 80.0f;

private:
    float m_RenderScale = 1.0f;
    glm::vec3 m_SunDirection = glm::normalize(glm::vec3(-0.4f, -1.0f, -0.3f));
};

} // namespace engine
