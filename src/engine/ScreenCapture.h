#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// RGBA, four 8-bit channels, rows from the top down.
struct ScreenPicture {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;
};

// The moment the cameras have finished drawing a frame, before the interface
// goes on top, and reading the screen back then (Runtime::Get<ScreenCapture>()).
// The renderer calls EndCameraRendering once per drawn frame while a handler
// waits. This base has no picture and reads opaque black; a host without a
// renderer calls EndCameraRendering itself after each frame.
class ScreenCapture {
public:
    using Handler = std::function<void()>;

    virtual ~ScreenCapture() = default;

    // The id removes the handler again; handlers run in the order added.
    int AddEndCameraRendering(Handler handler);
    void RemoveEndCameraRendering(int id);
    bool Waiting() const { return !m_Handlers.empty(); }

    // Runs the handlers that were added before the call; handlers may remove
    // themselves or add others for a later frame.
    void EndCameraRendering();

    // The rectangle (0, 0, size) of what was drawn; meaningful only inside a handler.
    virtual ScreenPicture ReadScreen(glm::ivec2 size) const;

private:
    std::vector<std::pair<int, Handler>> m_Handlers;
    int m_NextId = 1;
};

} // namespace engine
