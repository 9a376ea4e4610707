#include "platform/sdl/RenderTarget.h"

#include <epoxy/gl.h>

#include "engine/Log.h"

namespace engine::sdl {

RenderTarget::~RenderTarget() {
    Release();
}

void RenderTarget::Release() {
    if (m_Colour) glDeleteTextures(1, &m_Colour);
    if (m_Depth) glDeleteTextures(1, &m_Depth);
    if (m_Framebuffer) glDeleteFramebuffers(1, &m_Framebuffer);
    m_Colour = m_Depth = m_Framebuffer = 0;
    m_Size = glm::ivec2(0);
}

bool RenderTarget::Resize(glm::ivec2 size, bool withDepth) {
    size = glm::max(size, glm::ivec2(1));
    if (size == m_Size && withDepth == m_HasDepth && m_Framebuffer) return false;
    Release();
    m_Size = size;
    m_HasDepth = withDepth;
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);

    glGenTextures(1, &m_Colour);
    glBindTexture(GL_TEXTURE_2D, m_Colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Colour, 0);

    if (withDepth) {
        glGenTextures(1, &m_Depth);
        glBindTexture(GL_TEXTURE_2D, m_Depth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size.x, size.y, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_Depth, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("an offscreen framebuffer is incomplete");
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, m_Size.x, m_Size.y);
}

void RenderTarget::BindWindow(glm::ivec2 drawableSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableSize.x, drawableSize.y);
}

} // namespace engine::sdl
