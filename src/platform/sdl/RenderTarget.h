#pragma once

#include <glm/glm.hpp>

namespace engine::sdl {

// An offscreen framebuffer: an RGBA colour texture and, optionally, a depth texture.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Rebuilds the textures when the size changed; true when it did.
    bool Resize(glm::ivec2 size, bool withDepth);
    void Bind() const;
    static void BindWindow(glm::ivec2 drawableSize);

    glm::ivec2 Size() const { return m_Size; }
    unsigned Colour() const { return m_Colour; }
    unsigned Depth() const { return m_Depth; }
    unsigned Framebuffer() const { return m_Framebuffer; }

private:
    void Release();

    glm::ivec2 m_Size{0};
    unsigned m_Framebuffer = 0;
    unsigned m_Colour = 0;
    unsigned m_Depth = 0;
    bool m_HasDepth = false;
};

} // namespace engine::sdl
