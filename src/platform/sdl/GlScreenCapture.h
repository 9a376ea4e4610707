#pragma once

#include "engine/ScreenCapture.h"

namespace engine::sdl {

// Reads the picture the renderer has just drawn with glReadPixels; the
// renderer binds it for reading before it calls the handlers.
class GlScreenCapture : public ScreenCapture {
public:
    ScreenPicture ReadScreen(glm::ivec2 size) const override;
};

} // namespace engine::sdl
