#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "app/BotStage.h"

namespace engine::sdl {
class DesktopApp;
}

namespace quillmere {

// The replay's stage in the desktop window: the game as a player sees it
// (pieces, interface, weather), played through the same services; once the
// moves are made and the level has settled, its last frame is written as PNG.
class ReplayWindow : public BotStage {
public:
    // Frames run after the last move, for the end page (or the last tile) to come in and settle.
    static constexpr int kSettleFrames = 240;

    // What the picture shows: the end page as it comes over the board, or
    // the board itself as the last tile left it, the end page put away.
    enum class Shows { EndPage, Board };

    ReplayWindow(glm::ivec2 size, std::filesystem::path picture, Shows shows = Shows::EndPage);
    ~ReplayWindow() override;

    bool Dress(engine::Runtime& runtime, const Catalogue& catalogue,
               const std::filesystem::path& contentFolder) override;
    void Leave(engine::Runtime& runtime, bool played) override;

    bool Opened() const { return m_Opened; }
    // Why no picture was written, or empty once it was.
    const std::string& Problem() const { return m_Problem; }
    // The written picture's size in pixels.
    glm::ivec2 PictureSize() const { return m_Written; }

private:
    // False (with the problem noted) when the level had no end page to put away.
    bool PutEndPageAway(engine::Runtime& runtime);

    glm::ivec2 m_Size;
    std::filesystem::path m_Picture;
    Shows m_Shows;
    std::unique_ptr<engine::sdl::DesktopApp> m_App;
    bool m_Opened = false;
    std::string m_Problem = "the level was not played";
    glm::ivec2 m_Written{0};
};

} // namespace quillmere
