/*
 * Keeps an offscreen framebuffer with textures that are either its own, built by Resize, or
 * borrowed from other targets through Share, and copies, binds and clears such framebuffers. One
 * ownership flag links these paths: Release deletes textures only while it is set, and Resize
 * rebuilds whenever it is not. Resize and Share change the GL framebuffer binding as they work,
 * and so can the copies, so Bind or BindWindow has to come before drawing. The GL calls, including
 * those made by the destructor, need the context that holds these objects to be current.
 */
#include "platform/sdl/RenderTarget.h"

#include <epoxy/gl.h>

#include "engine/Log.h"

namespace engine::sdl {

RenderTarget::~RenderTarget() {
    Release();
}

// Borrowed textures are only forgotten here, since their owner deletes them, but the framebuffer
// object is this target's own in both modes and goes either way. Zeroing the names makes a second
// call harmless, and the ownership flag returns to true so that a later Resize starts from the
// owning state.
void RenderTarget::Release() {
    if (m_Owns && m_Colour) glDeleteTextures(1, &m_Colour);
    if (m_Owns && m_Depth) glDeleteTextures(1, &m_Depth);
    if (m_Framebuffer) glDeleteFramebuffers(1, &m_Framebuffer);
    m_Colour = m_Depth = m_Framebuffer = 0;
    m_Size = glm::ivec2(0);
    m_Owns = true;
}

// Attaches to whatever framebuffer is bound, so Resize binds the new one first. The storage starts
// with undefined contents.
void RenderTarget::MakeColour() {
    glGenTextures(1, &m_Colour);
    glBindTexture(GL_TEXTURE_2D, m_Colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Size.x, m_Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Colour, 0);
}

bool RenderTarget::Resize(glm::ivec2 size, bool withDepth, bool withColour) {
    // An empty size, such as that of a minimised window, becomes 1 x 1, because a framebuffer
    // cannot be complete with a zero-sized attachment. Size() then reports the raised value.
    size = glm::max(size, glm::ivec2(1));
    // Borrowed textures force a rebuild even at the same size. So does a missing framebuffer, as
    // after Release, which leaves the two flags for depth and colour as they were.
    if (size == m_Size && withDepth == m_HasDepth && withColour == m_HasColour && m_Framebuffer && m_Owns) return false;
    Release();
    m_Size = size;
    m_HasDepth = withDepth;
    m_HasColour = withColour;
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    if (withColour) {
        MakeColour();
    } else {
        // A depth-only framebuffer reads and draws no colour.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }
    if (withDepth) {
        glGenTextures(1, &m_Depth);
        glBindTexture(GL_TEXTURE_2D, m_Depth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size.x, size.y, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_Depth, 0);
    }
    // An incomplete framebuffer is only logged; the caller still gets true.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("an offscreen framebuffer is incomplete");
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

void RenderTarget::Share(glm::ivec2 size, unsigned colour, unsigned depth) {
    // Own textures go before borrowed ones are noted. Release also zeroes the size and sets the
    // ownership flag, so both are assigned after it. On later calls the target already borrows,
    // and its framebuffer is kept.
    if (m_Owns) Release();
    m_Owns = false;
    m_Size = size;
    m_HasDepth = depth != 0;
    if (!m_Framebuffer) glGenFramebuffers(1, &m_Framebuffer);
    if (colour == m_Colour && depth == m_Depth) return;
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    // A name of 0 detaches, so a target shared without depth keeps no earlier depth attachment.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    m_Colour = colour;
    m_Depth = depth;
}

namespace {

// A straight copy of texture storage where the driver has one (a memory copy
// on a software renderer), else a blit, which a software renderer draws as a
// full-screen pass. Asked once: copies run every frame something moves, and
// the game draws with one driver for its whole run.
void CopyTexture(unsigned from, unsigned fromFramebuffer, unsigned to, unsigned toFramebuffer, const PixelRect& area,
                 glm::ivec2 at, GLbitfield buffer) {
    if (area.Empty()) return;
    static const bool direct = epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_ARB_copy_image");
    const glm::ivec2 o = area.min;
    const glm::ivec2 size = area.max - area.min;
    if (direct) {
        glCopyImageSubData(from, GL_TEXTURE_2D, 0, o.x, o.y, 0, to, GL_TEXTURE_2D, 0, at.x, at.y, 0, size.x, size.y, 1);
        return;
    }
    // The blit leaves the read and draw bindings on two different framebuffers, and unlike the
    // direct copy it is cut by an enabled scissor test.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fromFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, toFramebuffer);
    glBlitFramebuffer(o.x, o.y, area.max.x, area.max.y, at.x, at.y, at.x + size.x, at.y + size.y, buffer, GL_NEAREST);
}

} // namespace

void RenderTarget::CopyColour(const RenderTarget& from) const {
    CopyColour(from, PixelRect::Whole(glm::min(m_Size, from.m_Size)));
}

void RenderTarget::CopyColour(const RenderTarget& from, const PixelRect& area) const {
    // Clipped to the smaller of both sizes, and written to the same place it was read from.
    const PixelRect part = area.Clipped(glm::min(m_Size, from.m_Size));
    CopyTexture(from.m_Colour, from.m_Framebuffer, m_Colour, m_Framebuffer, part, part.min, GL_COLOR_BUFFER_BIT);
}

void RenderTarget::CopyDepth(const RenderTarget& from, const PixelRect& area, glm::ivec2 at) const {
    // Kept inside both: the part of `area` that fits in `from` and, moved to `at`, in this one.
    PixelRect part = area.Clipped(from.m_Size);
    const PixelRect there = PixelRect{part.min - area.min + at, part.max - area.min + at}.Clipped(m_Size);
    // The clipped target rectangle is moved back to the source, so both keep one size. With `area`
    // (10,10)-(30,30), a 20 x 20 source, an 8 x 8 target and `at` (0,0), the part is first
    // (10,10)-(20,20), lands on (0,0)-(8,8), and ends as (10,10)-(18,18).
    part = {there.min - at + area.min, there.max - at + area.min};
    CopyTexture(from.m_Depth, from.m_Framebuffer, m_Depth, m_Framebuffer, part, there.min, GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, m_Size.x, m_Size.y);
}

// glClear heeds the scissor box but not the viewport, so the scissor alone limits each clear. The
// test is off on return in both branches, whatever it was before.
void RenderTarget::ClearWithin(const PixelRegion& region, glm::ivec2 size, unsigned buffers) {
    if (region.Covers(size)) {
        glDisable(GL_SCISSOR_TEST);
        glClear(buffers);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    for (const PixelRect& r : region.Rects()) {
        // `max` is exclusive: a rectangle (4,8)-(10,20) clears 6 x 12 pixels.
        glScissor(r.min.x, r.min.y, r.max.x - r.min.x, r.max.y - r.min.y);
        glClear(buffers);
    }
    glDisable(GL_SCISSOR_TEST);
}

void RenderTarget::BindWindow(glm::ivec2 drawableSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableSize.x, drawableSize.y);
}

} // namespace engine::sdl
