/*
 * Keeps numbered handlers, runs them when a frame's cameras are done, and supplies an opaque black
 * picture as the default screen content.
 */
#include "engine/ScreenCapture.h"

#include <algorithm>

namespace engine {

int ScreenCapture::AddEndCameraRendering(Handler handler) {
    const int id = m_NextId++;
    m_Handlers.emplace_back(id, std::move(handler));
    return id;
}

void ScreenCapture::RemoveEndCameraRendering(int id) {
    std::erase_if(m_Handlers, [id](const auto& entry) { return entry.first == id; });
}

void ScreenCapture::EndCameraRendering() {
    // Iterates over a copy, because a handler may add or remove entries and so invalidate
    // iterators into m_Handlers.
    const auto waiting = m_Handlers;
    for (const auto& [id, handler] : waiting) {
        // A handler removed by an earlier one in this same pass is still in the copy, so it is
        // looked up again before it runs.
        const bool stillAdded = std::any_of(m_Handlers.begin(), m_Handlers.end(),
                                            [id = id](const auto& entry) { return entry.first == id; });
        if (stillAdded) handler();
    }
}

ScreenPicture ScreenCapture::ReadScreen(glm::ivec2 size) const {
    ScreenPicture picture;
    picture.size = glm::max(size, glm::ivec2(0));
    picture.rgba.assign(static_cast<std::size_t>(picture.size.x) * static_cast<std::size_t>(picture.size.y) * 4, 0);
    // Alpha is the fourth byte of each pixel: indices 3, 7, 11 and so on.
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
    return picture;
}

} // namespace engine
