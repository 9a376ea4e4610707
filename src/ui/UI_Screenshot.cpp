#include "ui/UI_Screenshot.h"

#include <ctime>
#include <filesystem>

#include "art/Image.h"
#include "art/PictureLibrary.h"
#include "art/PngWriter.h"
#include "art/PostcardPicture.h"
#include "art/TextPainter.h"
#include "core/EventsManager.h"
#include "core/GPGSIds.h"
#include "core/PlayServiceManager.h"
#include "engine/Folders.h"
#include "engine/FontFiles.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/ScreenCapture.h"
#include "engine/ShareSheet.h"
#include "engine/SpriteRegistry.h"
#include "engine/Time.h"
#include "tiles/CameraManager.h"

namespace quillmere {

namespace {

void SwitchCamera(bool backToPlay) {
    if (CameraManager* camera = CameraManager::Instance()) camera->UpdateCamera(backToPlay);
}

// A name no earlier postcard has: the local date and time, and a count when
// two are made within one second.
std::filesystem::path FreshName(const std::filesystem::path& folder, const std::string& prefix) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    std::filesystem::path file = folder / (prefix + stamp + ".png");
    for (int n = 2; std::filesystem::exists(file); ++n)
        file = folder / (prefix + stamp + "-" + std::to_string(n) + ".png");
    return file;
}

} // namespace

UI_Screenshot::UI_Screenshot() = default;
UI_Screenshot::~UI_Screenshot() = default;

void UI_Screenshot::OnDestroy() {
    if (m_CaptureHandler != 0)
        engine::Runtime::Current().Get<engine::ScreenCapture>().RemoveEndCameraRendering(m_CaptureHandler);
    m_CaptureHandler = 0;
}

// A second tap before the picture is taken waits for the same picture:
// switching the camera twice would remember the postcard's projection as
// the one to go back to.
void UI_Screenshot::OnScreenShotButtonClick() {
    if (m_CaptureHandler != 0) return;
    if (EventsManager::SFX_Share) EventsManager::SFX_Share.Raise();
    SwitchCamera(false);
    const engine::Ref<UI_Screenshot> self = this;
    m_CaptureHandler = engine::Runtime::Current().Get<engine::ScreenCapture>().AddEndCameraRendering([self] {
        if (self) self->OnEndCameraRendering();
    });
}

void UI_Screenshot::OnEndCameraRendering() {
    engine::Runtime& runtime = engine::Runtime::Current();
    auto& capture = runtime.Get<engine::ScreenCapture>();
    const engine::Screen& screen = engine::Screen::Current();
    engine::ScreenPicture picture = capture.ReadScreen({screen.Width(), screen.Height()});
    const glm::ivec2 size = picture.size;
    auto& sprites = runtime.Get<engine::SpriteRegistry>();
    // Each picture is a new texture, so a renderer never shows the one before;
    // the library keeps the one copy that sharing writes out.
    runtime.Get<art::PictureLibrary>().Add(sprites, PictureName, art::Image::FromPixels(size, std::move(picture.rgba)));
    screenshotTexture = sprites.FindTexture(PictureName);
    if (img_TempScreenshot) img_TempScreenshot->SetTexture(screenshotTexture);
    SwitchCamera(true);
    capture.RemoveEndCameraRendering(m_CaptureHandler);
    m_CaptureHandler = 0;
}

bool UI_Screenshot::Typing() const {
    return m_KeyboardWaits > 0 || m_TypingEndedFrame == engine::Time::FrameCount();
}

void UI_Screenshot::Update() {
    const engine::Input& input = engine::Input::Current();
    if (!Typing() && (input.GetKeyDown(engine::KeyCode::Escape) || input.GetKeyDown(engine::KeyCode::PadB)))
        GetGameObject().SetActive(false);
}

void UI_Screenshot::OnShowKeyboard() {
    if (m_KeyboardWaits == 0) m_ConfirmedMessage = postcardMessage ? postcardMessage->text : std::string();
    keyboard = engine::TouchScreenKeyboard::Open("", engine::TouchScreenKeyboard::KeyboardType::ASCIICapable);
    keyboard->characterLimit = characterLimit;
    StartCoroutine(WaitForKeyboard());
}

// Follows the keyboard opened last, so routines of earlier openings end with
// it. While it is open the message shows what is typed so far.
engine::Routine UI_Screenshot::WaitForKeyboard() {
    ++m_KeyboardWaits;
    while (keyboard && keyboard->GetStatus() == engine::TouchScreenKeyboard::Status::Visible) {
        if (postcardMessage) postcardMessage->text = keyboard->Text() + Caret;
        co_await engine::NextFrame{};
    }
    --m_KeyboardWaits;
    m_TypingEndedFrame = engine::Time::FrameCount();
    if (keyboard && keyboard->GetStatus() == engine::TouchScreenKeyboard::Status::Done)
        m_ConfirmedMessage = keyboard->Text();
    if (postcardMessage) postcardMessage->text = m_ConfirmedMessage;
}

// The routines end with the page; what was typed and not confirmed goes with them.
void UI_Screenshot::OnDisable() {
    if (m_KeyboardWaits == 0) return;
    m_KeyboardWaits = 0;
    if (postcardMessage) postcardMessage->text = m_ConfirmedMessage;
}

// Nothing is shared without a picture, and a picture that could not be
// written is neither shared nor rewarded.
void UI_Screenshot::OnShareButtonClick() {
    engine::Runtime& runtime = engine::Runtime::Current();
    const art::Image* picture =
        screenshotTexture ? runtime.Get<art::PictureLibrary>().PictureOf(screenshotTexture->id) : nullptr;
    if (!picture || picture->Empty()) {
        Tell("Take a picture first");
        return;
    }
    const std::filesystem::path folder = engine::Folders::Cache();
    const std::filesystem::path file = folder / FileName;
    if (!engine::Folders::Ensure(folder) || !art::PngWriter::Write(*picture, file.string())) {
        engine::Log::Error("the postcard could not be written to " + file.string());
        Tell("The postcard could not be saved");
        return;
    }
    const std::filesystem::path kept = KeepPostcard(*picture);
    const std::string keptWords = kept.empty()
                                      ? "The postcard could not be kept in " + engine::Folders::Pictures().string()
                                      : "Postcard kept in " + kept.string();
    auto& sheet = runtime.Get<engine::ShareSheet>();
    const engine::ShareSheet::Request request{file, ShareText, shareLink};
    if (!sheet.Share(request)) {
        Tell("The postcard could not be shared\n" + keptWords);
        return;
    }
    Tell(sheet.Confirmation(request) + "\n" + keptWords);
    if (PlayServiceManager* service = PlayServiceManager::Instance())
        service->UnlockAchievement(GPGSIds::achievement_sharing_is_caring);
}

std::filesystem::path UI_Screenshot::KeepPostcard(const art::Image& picture) {
    if (!m_Painter) {
        const std::filesystem::path font = engine::FontFiles::Find();
        m_Painter = std::make_unique<art::TextPainter>(font);
        if (!m_Painter->Ok())
            engine::Log::Error("no font to write the postcard's message with (looked for \"" + font.string() + "\")");
    }
    const std::filesystem::path folder = engine::Folders::Pictures();
    const std::filesystem::path file = FreshName(folder, KeptPrefix);
    const art::Image card = art::PostcardPicture::Compose(picture, Message(), m_Painter.get());
    if (!engine::Folders::Ensure(folder) || !art::PngWriter::Write(card, file.string())) {
        engine::Log::Error("the postcard could not be kept in " + file.string());
        return {};
    }
    return file;
}

// While typing, the message is the one last confirmed.
std::string UI_Screenshot::Message() const {
    if (m_KeyboardWaits > 0) return m_ConfirmedMessage;
    return postcardMessage ? postcardMessage->text : std::string();
}

void UI_Screenshot::Tell(const std::string& words) {
    if (txt_Shared) txt_Shared->text = words;
}

} // namespace quillmere
