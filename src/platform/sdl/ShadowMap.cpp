/*
 * Keeps a depth texture seen from the sun and the matrix that maps the world into it. Fit chooses
 * the matrix, Texels sends a world box through it to find map pixels, and BeginDraw binds the
 * framebuffer and clears the pixels asked for. Depths drawn before a Fit do not match the matrix
 * after it, so a caller asks Holds first and redraws the map when it has to fit again.
 */
#include "platform/sdl/ShadowMap.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/sdl/RenderTarget.h"

namespace engine::sdl {

ShadowMap::ShadowMap(int resolution) : m_Resolution(resolution) {
    glGenTextures(1, &m_Texture);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, resolution, resolution, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a lookup passes where its reference depth is at most the stored one,
    // that is, where nothing drawn lies nearer the sun.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_Texture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteTextures(1, &m_Texture);
}

void ShadowMap::Fit(glm::vec3 sunDirection, glm::vec3 boundsMin, glm::vec3 boundsMax) {
    m_Fitted = true;
    m_Sun = sunDirection;
    m_FitMin = boundsMin;
    m_FitMax = boundsMax;
    const glm::vec3 centre = (boundsMin + boundsMax) * 0.5f;
    // The floor keeps the eye apart from the centre when the box is a single point; lookAt would
    // have no direction otherwise.
    const float radius = std::max(glm::length(boundsMax - boundsMin) * 0.5f, 0.01f);
    // lookAt crosses the view direction with up, which collapses when they are parallel, so a
    // nearly vertical sun takes z as up.
    const glm::vec3 up = std::abs(sunDirection.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::mat4 view = glm::lookAt(centre - sunDirection * radius * 2.0f, centre, up);
    // Fit the box's corners in the sun's view so no texel is spent outside it.
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p{corner & 1 ? boundsMax.x : boundsMin.x, corner & 2 ? boundsMax.y : boundsMin.y,
                          corner & 4 ? boundsMax.z : boundsMin.z};
        const glm::vec3 v = glm::vec3(view * glm::vec4(p, 1.0f));
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // Each side gains 2% of the span plus 0.05: a view 10 units wide gets 0.25 a side and becomes
    // 10.5.
    const glm::vec2 margin = glm::vec2(hi - lo) * 0.02f + 0.05f;
    // The view looks down negative z, so the greatest z is nearest: hi.z gives the near plane and
    // lo.z the far one, with one unit to spare at both.
    const glm::mat4 projection =
        glm::ortho(lo.x - margin.x, hi.x + margin.x, lo.y - margin.y, hi.y + margin.y, -hi.z - 1.0f, -lo.z + 1.0f);
    m_ViewProjection = projection * view;
}

std::vector<std::uint16_t> ShadowMap::ReadDepths() const {
    std::vector<std::uint16_t> depths(static_cast<std::size_t>(m_Resolution) * static_cast<std::size_t>(m_Resolution));
    // The vector has no row padding, which the default alignment of 4 would add at an odd
    // resolution.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, depths.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return depths;
}

bool ShadowMap::Holds(glm::vec3 sunDirection, glm::vec3 boundsMin, glm::vec3 boundsMax) const {
    return m_Fitted && sunDirection == m_Sun && glm::all(glm::greaterThanEqual(boundsMin, m_FitMin)) &&
           glm::all(glm::lessThanEqual(boundsMax, m_FitMax));
}

PixelRect ShadowMap::Texels(glm::vec3 boundsMin, glm::vec3 boundsMax) const {
    glm::vec2 low(1e30f), high(-1e30f);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p{corner & 1 ? boundsMax.x : boundsMin.x, corner & 2 ? boundsMax.y : boundsMin.y,
                          corner & 4 ? boundsMax.z : boundsMin.z};
        const glm::vec4 clip = m_ViewProjection * glm::vec4(p, 1.0f);
        // Clip space from -1 to 1 becomes 0 to the resolution: 0 lands on texel 1024 of 2048.
        const glm::vec2 texel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * static_cast<float>(m_Resolution);
        low = glm::min(low, texel);
        high = glm::max(high, texel);
    }
    return PixelRect::Around(low, high).Clipped(glm::ivec2(m_Resolution));
}

void ShadowMap::BeginDraw(const PixelRegion& texels) const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, m_Resolution, m_Resolution);
    // glClear leaves depth untouched while depth writes are off, so they are turned on before the
    // clear.
    glDepthMask(GL_TRUE);
    RenderTarget::ClearWithin(texels, glm::ivec2(m_Resolution), GL_DEPTH_BUFFER_BIT);
}

} // namespace engine::sdl
