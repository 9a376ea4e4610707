/*
 * Shows a replay in a desktop window and saves its closing picture as PNG. Dress opens the window
 * and registers the scenes before play; Leave runs the settling frames, reads the picture back and
 * closes the window. Both report through m_Problem, which holds a reason from the start and is
 * cleared once the file is written, so an empty text means success.
 */
#if QUILLMERE_HAS_SDL

#include "app/ReplayWindow.h"

#include <algorithm>
#include <vector>

#include "app/GameSceneLoader.h"
#include "app/RenderCommandSupport.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/sdl/DesktopApp.h"
#include "platform/sdl/Screenshot.h"
#include "ui/ObjectSwitch.h"
#include "ui/UI_Game.h"

namespace quillmere {

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::string FirstError(const engine::LogCapture& log, std::string otherwise) {
    const auto& entries = log.Entries();
    const auto error = std::find_if(entries.begin(), entries.end(), [](const engine::Log::Entry& entry) {
        return entry.level == engine::LogLevel::Error;
    });
    return error != entries.end() ? error->message : otherwise;
}

} // namespace

ReplayWindow::ReplayWindow(glm::ivec2 size, std::filesystem::path picture, Shows shows)
    : m_Size(size), m_Picture(std::move(picture)), m_Shows(shows) {}

// Defined here because the header just declares DesktopApp, and the unique_ptr needs the full type
// to destroy it.
ReplayWindow::~ReplayWindow() = default;

bool ReplayWindow::Dress(engine::Runtime& runtime, const Catalogue& catalogue,
                         const std::filesystem::path& contentFolder) {
    // The bot keeps the game's log to itself: why no window opened is the replay's to tell.
    const engine::LogCapture opening;
    m_App = RenderCommandSupport::OpenWindow(runtime, "replay", m_Size, false);
    m_Problem = m_App ? RenderCommandSupport::NotOnScreen(*m_App) : FirstError(opening, "no window could be opened");
    // A window that was made but is not on screen counts as not opened.
    m_Opened = m_App && m_Problem.empty();
    if (!m_Opened) return false;
    // Set ahead of play, so a run that ends early already has its reason.
    m_Problem = "the level was not played";
    return GameSceneLoader::Register(runtime, catalogue, contentFolder);
}

bool ReplayWindow::PutEndPageAway(engine::Runtime& runtime) {
    const std::vector<UI_Game*> screens = runtime.FindObjectsOfType<UI_Game>();
    if (screens.empty()) {
        m_Problem = "the level's screen was not found, so its end page could not be put away";
        return false;
    }
    // It came over the board with the last tile; the game page went with it.
    for (UI_Game* screen : screens) {
        ObjectSwitch::SetActive(screen->endGamePage, false);
        ObjectSwitch::SetActive(screen->endGamePageTutorial, false);
    }
    return true;
}

void ReplayWindow::Leave(engine::Runtime& runtime, bool played) {
    // PutEndPageAway runs for Shows::Board alone; if it fails, no picture is taken and its own
    // message stays.
    if (m_App && played && (m_Shows == Shows::EndPage || PutEndPageAway(runtime))) {
        for (int frame = 0; frame < kSettleFrames; ++frame) {
            if (!m_App->Frame(kFrame)) break;
            // The last frame is left unpresented for the read-back: of 240 frames, 0 to 238 are
            // presented and 239 is not.
            if (frame + 1 < kSettleFrames) m_App->Present();
        }
        const engine::sdl::Picture picture = m_App->ReadBackLastFrame();
        if (engine::sdl::Screenshot::WritePng(picture, m_Picture)) {
            m_Written = picture.size;
            m_Problem.clear();
        } else {
            m_Problem = "cannot write " + m_Picture.string();
        }
    }
    // The window goes before the runtime it draws.
    m_App.reset();
}

} // namespace quillmere

#endif
