/*
 * Clamps a negative size to zero, reads the framebuffer and moves its pixels into a ScreenPicture.
 */
#include "platform/sdl/GlScreenCapture.h"

#include "platform/sdl/Screenshot.h"

namespace engine::sdl {

ScreenPicture GlScreenCapture::ReadScreen(glm::ivec2 size) const {
    Picture read = Screenshot::ReadFramebuffer(glm::max(size, glm::ivec2(0)));
    return {read.size, std::move(read.rgba)};
}

} // namespace engine::sdl
