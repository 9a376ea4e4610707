#pragma once

#include <glm/glm.hpp>

#include "platform/sdl/PixelRegion.h"

namespace engine::sdl {

// An offscreen framebuffer: an RGBA colour texture and, optionally, a depth
// texture (or that alone), its own or another target's.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Rebuilds the textures when the size (or what it holds) changed; true when it did.
    bool Resize(glm::ivec2 size, bool withDepth, bool withColour = true);
    // Draws into textures of other targets, of that size, and holds none of its own.
    void Share(glm::ivec2 size, unsigned colour, unsigned depth);
    // Copies another target's colour of the same size into this one: all of
    // it, or the pixels of `area` only.
    void CopyColour(const RenderTarget& from) const;
    void CopyColour(const RenderTarget& from, const PixelRect& area) const;
    // Copies the depth of `area` of another target to this one's, from `at` on.
    void CopyDepth(const RenderTarget& from, const PixelRect& area, glm::ivec2 at) const;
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
    void MakeColour();

    glm::ivec2 m_Size{0};
    unsigned m_Framebuffer = 0;
    unsigned m_Colour = 0;
    unsigned m_Depth = 0;
    bool m_HasDepth = false;
    bool m_HasColour = true;
    // Whether the textures are its own, to let go with it.
    bool m_Owns = true;
};

} // namespace engine::sdl
