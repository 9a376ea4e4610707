#pragma once

#include <glm/glm.hpp>

namespace engine::sdl {

// The sun's depth picture of the shadow casters, a depth texture compared
// with linear filtering so every lookup is already a small soft edge. Sixteen
// bits of depth are plenty once the sun's view is fitted to the casters, and
// hold the map in half the memory.
class ShadowMap {
public:
    explicit ShadowMap(int resolution = 2048);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // An orthographic view along the sun that holds the box of the casters
    // (and of what receives their shadow).
    void Fit(glm::vec3 sunDirection, glm::vec3 boundsMin, glm::vec3 boundsMax);
    void BeginDraw() const;

    const glm::mat4& ViewProjection() const { return m_ViewProjection; }
    unsigned Texture() const { return m_Texture; }
    int Resolution() const { return m_Resolution; }

private:
    int m_Resolution;
    unsigned m_Framebuffer = 0;
    unsigned m_Texture = 0;
    glm::mat4 m_ViewProjection{1.0f};
};

} // namespace engine::sdl
