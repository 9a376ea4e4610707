#pragma once

#include <glm/glm.hpp>

#include "platform/sdl/PixelRegion.h"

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
    // Draws against another target's depth texture instead of its own (0 goes back to its own).
    void BorrowDepth(unsigned depthTexture);
    // Copies another target's colour, or depth, of the same size into this
    // one: all of it, or the pixels of `area` only.
    void CopyColour(const RenderTarget& from) const;
    void CopyColour(const RenderTarget& from, const PixelRect& area) const;
    void CopyDepth(const RenderTarget& from) const;
    void CopyDepth(const RenderTarget& from, const PixelRect& area) const;
    // Lets the textures go; the next Resize makes them again.
    void Release();
    void Bind() const;
    static void BindWindow(glm::ivec2 drawableSize);
    // Clears the buffers (GL's bits) of the bound framebuffer of that size:
    // all of them when the region covers it, else the region's rectangles only.
    static void ClearWithin(const PixelRegion& region, glm::ivec2 size, unsigned buffers);

    glm::ivec2 Size() const { return m_Size; }
    unsigned Colour() const { return m_Colour; }
    unsigned Depth() const { return m_Depth; }
    unsigned Framebuffer() const { return m_Framebuffer; }

private:
    glm::ivec2 m_Size{0};
    unsigned m_Framebuffer = 0;
    unsigned m_Colour = 0;
    unsigned m_Depth = 0;
    bool m_HasDepth = false;
    // The depth texture attached now: its own, or one borrowed.
    unsigned m_Attached = 0;
};

} // namespace engine::sdl
