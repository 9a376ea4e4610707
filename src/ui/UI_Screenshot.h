#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "engine/TouchScreenKeyboard.h"
#include "ui/UI_Page.h"

namespace quillmere {

namespace art {
class Image;
class TextPainter;
} // namespace art

// The postcard page: a picture of the finished board taken right after the
// cameras have drawn it (so without the interface), a message typed on the
// keyboard that shows with a caret as it is typed and stays on the page, and
// sharing the picture with the game's hashtag and link. Sharing also keeps
// the finished postcard, message and all, as a dated picture in the player's
// pictures folder.
class UI_Screenshot : public UI_Page {
public:
    static constexpr const char* PictureName = "Postcard_Board";
    static constexpr const char* FileName = "sharedImage.png";
    static constexpr const char* ShareText = "#Quillmere\n";
    // The kept postcards are named by this and the moment they were made.
    static constexpr const char* KeptPrefix = "Quillmere-";

    engine::Ref<engine::RawImage> img_TempScreenshot;
    engine::Ref<engine::RectTransform> screenshotMask;
    engine::Ref<engine::Text> postcardMessage;
    int characterLimit = 60;
    std::shared_ptr<const engine::Texture> screenshotTexture;
    std::shared_ptr<engine::TouchScreenKeyboard> keyboard;
    // The link shared with the picture (configuration).
    std::string shareLink;
    // Tells the player where the picture went, or that it could not be saved.
    engine::Ref<engine::Text> txt_Shared;

    // Shown after the message while it is being typed.
    static constexpr const char* Caret = "|";

    UI_Screenshot();
    ~UI_Screenshot() override;

    // Escape or a controller's B closes the page, as its close button does,
    // unless they cancel the message being typed.
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Bound to the postcard button of the end page, the message field and the share button.
    void OnScreenShotButtonClick();
    void OnShowKeyboard();
    void OnShareButtonClick();

    bool CaptureWaiting() const { return m_CaptureHandler != 0; }
    // The keyboard is open for the message, or closed by this frame's key:
    // keys are the message's now.
    bool Typing() const;

private:
    void OnEndCameraRendering();
    engine::Routine WaitForKeyboard();
    void Tell(const std::string& words);
    // Writes the postcard with its message to the pictures folder; the file, or empty when it failed.
    std::filesystem::path KeepPostcard(const art::Image& picture);
    std::string Message() const;

    int m_CaptureHandler = 0;
    // The message as last confirmed, shown again when typing is cancelled.
    std::string m_ConfirmedMessage;
    // Routines waiting for the keyboard.
    int m_KeyboardWaits = 0;
    int m_TypingEndedFrame = -1;
    std::unique_ptr<art::TextPainter> m_Painter;
};

} // namespace quillmere
