#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/sdl/PixelRegion.h"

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
    // Whether the view last fitted, along that sun, still holds the box: a
    // board keeps its map's view while what is laid on it stays inside, so
    // only the texels of what changed need drawing again.
    bool Holds(glm::vec3 sunDirection, glm::vec3 boundsMin, glm::vec3 boundsMax) const;
    // The map's texels a box of the world may cover.
    PixelRect Texels(glm::vec3 boundsMin, glm::vec3 boundsMax) const;
    // Binds the map for drawing and clears the depth of the given texels.
    void BeginDraw(const PixelRegion& texels) const;

    // The map's depths, read back (slow: for checks, not for frames).
    std::vector<std::uint16_t> ReadDepths() const;

    const glm::mat4& ViewProjection() const { return m_ViewProjection; }
    unsigned Texture() const { return m_Texture; }
    int Resolution() const { return m_Resolution; }

private:
    int m_Resolution;
    unsigned m_Framebuffer = 0;
    unsigned m_Texture = 0;
    glm::mat4 m_ViewProjection{1.0f};
    bool m_Fitted = false;
    glm::vec3 m_Sun{0.0f};
    glm::vec3 m_FitMin{0.0f};
    glm::vec3 m_FitMax{0.0f};
};

} // namespace engine::sdl
