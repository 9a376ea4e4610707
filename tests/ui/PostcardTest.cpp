/*
 * Drives a level screen's postcard page through taking a picture, sharing it, typing its message
 * and steering it by keys or controller. A capture has two halves: the tap switches the projection
 * and leaves the capture waiting, and the end of the cameras' drawing delivers the texture and
 * switches back. Tests therefore end the drawing by hand before they look at a picture or share
 * one. Typing goes either straight into the page's keyboard object or through fed keys and text,
 * and frames must run before the page shows the result. The focus tests build on the same fixture
 * and run once per set of keys.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../core/RecordingService.h"
#include "LevelScreenFixture.h"
#include "art/PictureLibrary.h"
#include "core/CameraData.h"
#include "core/EventsManager.h"
#include "core/GPGSIds.h"
#include "core/PlayServiceManager.h"
#include "engine/Camera.h"
#include "engine/KeyCode.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/ScreenCapture.h"
#include "engine/ShareSheet.h"
#include "tiles/CameraManager.h"
#include "ui/GameScreenLayout.h"
#include "ui/UI_Button.h"
#include "ui/UI_Focus.h"
#include "ui/UI_Screenshot.h"

namespace quillmere {
namespace {

// A level's screen with the postcard page, a perspective camera whose
// postcard set-up is orthographic, and a signed-in games service that records
// what is reported. The test plays the renderer: it ends the cameras' drawing.
class PostcardTest : public LevelScreenFixture {
protected:
    PostcardTest() {
        StartGame(0);
        // The two set-ups differ in projection, so camera->Orthographic() tells a test which of
        // them is applied at that moment.
        inGame.isOrtographic = false;
        postcardView.isOrtographic = true;
        engine::GameObject& cameraObject = runtime.CreateObject("Main Camera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetOrthographic(false);
        orbit = &runtime.CreateObject("CameraManager").AddComponent<CameraManager>();
        orbit->mainCam = camera;
        orbit->camData = &inGame;
        orbit->camScreenData = &postcardView;
        engine::GameObject& games = runtime.CreateObject("PlayServiceManager");
        // Switched off while the component is added, so that the recording service is already in
        // place when the object becomes active.
        games.SetActive(false);
        games.AddComponent<PlayServiceManager>().gamesService = &service;
        games.SetActive(true);
        // The link handed to the layout is the one the sharing test expects back on the share
        // sheet.
        engine::GameObject& screen = runtime.Instantiate(GameScreenLayout::Screen(false, "https://example.org/card"));
        postcard = screen.GetComponentInChildren<UI_Screenshot>(true);
        EventsManager::SFX_Share.Add(&shares, &RaiseCounter::Hear);
        Frames(1);
        // The sign-in is answered after a first frame, once the manager has been active for a
        // while; the achievement checks need a signed-in player.
        service.signIn(SignInStatus::Success);
    }

    void EndCameraDrawing() { runtime.Get<engine::ScreenCapture>().EndCameraRendering(); }
    const engine::ShareSheet& Sheet() { return runtime.Get<engine::ShareSheet>(); }
    // One fixed name in the cache folder, so a second share points to the same path. The dated
    // pictures go to another folder.
    std::filesystem::path SharedFile() const { return home / "cache" / UI_Screenshot::FileName; }
    // Picks out one achievement, so reports of others cannot disturb the count. Repeats are kept:
    // two shares give two entries.
    std::vector<std::string> SharingReports() const {
        std::vector<std::string> found;
        for (const std::string& id : service.reports)
            if (id == GPGSIds::achievement_sharing_is_caring) found.push_back(id);
        return found;
    }
    // Runs both halves of a capture, so the texture is ready on return. Tests that look at the
    // state in between call the two steps themselves.
    void Capture() {
        postcard->OnScreenShotButtonClick();
        EndCameraDrawing();
    }

    CameraData inGame{"InGame"};
    CameraData postcardView{"Screenshot"};
    // These point at components held by the runtime's objects; the fixture does not delete them.
    engine::Camera* camera = nullptr;
    CameraManager* orbit = nullptr;
    testing::RecordingService service;
    UI_Screenshot* postcard = nullptr;
    // Counts the share sound, which is raised by the tap that starts a capture and not by the
    // arrival of the picture.
    RaiseCounter shares;
};

TEST_F(PostcardTest, ThePictureIsTakenOrthographicallyAfterTheCamerasDrewAndReplacedByTheNext) {
    ASSERT_NE(postcard, nullptr);
    postcard->OnScreenShotButtonClick();
    EXPECT_EQ(shares.count, 1);
    // The projection changes on the tap itself, so the frame about to be drawn already has the
    // postcard's view. There is no texture until that drawing ends.
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_EQ(postcard->screenshotTexture, nullptr);

    EndCameraDrawing();
    EXPECT_FALSE(camera->Orthographic());
    EXPECT_FALSE(postcard->CaptureWaiting());
    // A handle of the test's own, because the page's member is overwritten by the next capture
    // while the old id is still needed for the comparison.
    const auto first = postcard->screenshotTexture;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size, glm::ivec2(1080, 1920));
    EXPECT_EQ(postcard->img_TempScreenshot->texture, first);
    // The texture's id must also lead to the picture's pixels in the library, since a texture
    // alone would not give the share anything to encode.
    const art::Image* picture = runtime.Get<art::PictureLibrary>().PictureOf(first->id);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Size(), glm::ivec2(1080, 1920));

    Capture();
    EXPECT_EQ(shares.count, 2);
    ASSERT_NE(postcard->screenshotTexture, nullptr);
    EXPECT_NE(postcard->screenshotTexture->id, first->id);
    EXPECT_EQ(postcard->img_TempScreenshot->texture, postcard->screenshotTexture);
    // Another end of drawing with no capture waiting: it must leave the in-game projection alone.
    EndCameraDrawing();
    EXPECT_FALSE(camera->Orthographic());
}

// Two taps within one frame must not remember the postcard's projection as
// the one to return to.
TEST_F(PostcardTest, ASecondTapBeforeThePictureWaitsForTheSamePicture) {
    postcard->OnScreenShotButtonClick();
    postcard->OnScreenShotButtonClick();
    EXPECT_EQ(shares.count, 1);
    EndCameraDrawing();
    EXPECT_FALSE(camera->Orthographic());
    // One end of drawing serves both taps. Had the second tap queued a capture of its own, it
    // would still be waiting here.
    EXPECT_FALSE(runtime.Get<engine::ScreenCapture>().Waiting());
}

TEST_F(PostcardTest, TheEndPagesPostcardButtonOpensThePageAndTakesThePicture) {
    std::vector<UI_Button*> buttons;
    for (UI_Button* button : runtime.FindObjectsOfType<UI_Button>(true))
        if (button->GetGameObject().Name() == "btn_Postcard") buttons.push_back(button);
    // One on each end page.
    ASSERT_EQ(buttons.size(), 2u);
    // Invokes the click listeners directly, without a touch. The drawing is never ended in this
    // test, so the capture has to be still waiting afterwards.
    buttons[0]->OnClick.Invoke();
    EXPECT_TRUE(postcard->GetGameObject().ActiveSelf());
    EXPECT_TRUE(postcard->CaptureWaiting());
}

TEST_F(PostcardTest, SharingWritesThePictureAndAsksForTheAchievementEachTime) {
    // A small screen keeps the encoding quick.
    runtime.Get<engine::Screen>().SetSize(108, 192);
    // Taken after the resize, because the picture gets the screen's size at the time of the
    // capture.
    Capture();
    postcard->OnShareButtonClick();
    ASSERT_TRUE(std::filesystem::exists(SharedFile()));
    // Binary mode matters: the signature holds a carriage return, a line feed and a 0x1A byte,
    // which text mode may translate or take for the end of the file on some platforms.
    std::ifstream file(SharedFile(), std::ios::binary);
    std::string signature(8, '\0');
    file.read(signature.data(), 8);
    EXPECT_EQ(signature, std::string("\x89PNG\r\n\x1a\n", 8));
    ASSERT_EQ(Sheet().Shared().size(), 1u);
    EXPECT_EQ(Sheet().Shared()[0].file, SharedFile());
    EXPECT_EQ(Sheet().Shared()[0].text, "#Quillmere\n");
    EXPECT_EQ(Sheet().Shared()[0].link, "https://example.org/card");
    EXPECT_NE(postcard->txt_Shared->text.find(SharedFile().string()), std::string::npos);

    // No new capture in between: the same picture can be shared again, under the same path, and
    // the achievement is asked for a second time.
    postcard->OnShareButtonClick();
    EXPECT_EQ(Sheet().Shared().size(), 2u);
    EXPECT_EQ(Sheet().Shared()[1].file, SharedFile());
    EXPECT_EQ(SharingReports().size(), 2u);
}

// Width and height from a PNG file's header.
glm::ivec2 PngSize(const std::filesystem::path& file) {
    // A PNG starts with an 8-byte signature, followed by the first chunk's 4-byte length and
    // 4-byte type. The width therefore sits at byte 16 and the height at byte 20, and 24 bytes are
    // enough.
    std::ifstream in(file, std::ios::binary);
    // Zeroed first, so a file that is missing or empty gives a size of 0 by 0, which fails the
    // callers' checks instead of comparing stray memory.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // PNG stores its numbers with the highest byte first: the bytes 0, 0, 0, 108 become 108, and
    // 0, 0, 4, 56 become 4 * 256 + 56 = 1080.
    auto at = [&](int i) { return (header[i] << 24) | (header[i + 1] << 16) | (header[i + 2] << 8) | header[i + 3]; };
    return {at(16), at(20)};
}

TEST_F(PostcardTest, SharingAlsoKeepsTheFinishedPostcardAsADatedPictureAndSaysWhere) {
    runtime.Get<engine::Screen>().SetSize(108, 192);
    Capture();
    // No button is pressed to open the page here, so the test switches it on before it types.
    postcard->GetGameObject().SetActive(true);
    postcard->OnShowKeyboard();
    Fingers().FeedText("Hello");
    // Lets the fed text reach the keyboard before it is confirmed; the frame after Confirm() lets
    // the page take the message over.
    Frames(1);
    postcard->keyboard->Confirm();
    Frames(1);
    for (int share = 1; share <= 2; ++share) postcard->OnShareButtonClick();

    const std::filesystem::path folder = home / "pictures" / "Quillmere";
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 2u) << "each share keeps a postcard of its own";
    // A directory is listed in no particular order, and the text need not name both files, so one
    // match among them is enough.
    bool told = false;
    for (const std::filesystem::path& file : kept) {
        const std::string name = file.filename().string();
        // Searching backwards from position 0 can only match at the very start, so a result of 0
        // means the name begins with the prefix.
        EXPECT_EQ(name.rfind(UI_Screenshot::KeptPrefix, 0), 0u) << name;
        EXPECT_EQ(file.extension(), ".png");
        // The picture is 108 by 192, so anything taller than 192 shows that the message was added
        // below it.
        EXPECT_GT(PngSize(file).y, 192) << "the message's band under the picture";
        told |= postcard->txt_Shared->text.find(file.string()) != std::string::npos;
    }
    EXPECT_TRUE(told) << postcard->txt_Shared->text;
    EXPECT_EQ(PngSize(SharedFile()), glm::ivec2(108, 192)) << "the shared picture stays the board alone";
}

TEST_F(PostcardTest, NothingIsSharedWithoutAPictureOrWhenTheFileCannotBeWritten) {
    // No picture has been taken yet, so this share has to end without reaching the sheet.
    postcard->OnShareButtonClick();
    EXPECT_TRUE(Sheet().Shared().empty());

    Capture();
    // A file where the cache folder should be: nothing can be written in it.
    std::ofstream(home / "cache") << "in the way";
    // Has to be listening before the failing share, or the error would be missed.
    engine::LogCapture log;
    postcard->OnShareButtonClick();
    // A failed write stops the whole share: no sheet and no achievement, only a text for the
    // player and an error in the log.
    EXPECT_TRUE(Sheet().Shared().empty());
    EXPECT_TRUE(SharingReports().empty());
    EXPECT_EQ(postcard->txt_Shared->text, "The postcard could not be saved");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be written"));
}

TEST_F(PostcardTest, TheMessageKeepsToTheLimitAndOnlyADoneKeyboardChangesIt) {
    postcard->GetGameObject().SetActive(true);
    // With a limit of 5, the eleven characters of "Hello there" are cut to "Hello".
    postcard->characterLimit = 5;
    postcard->OnShowKeyboard();
    postcard->keyboard->Type("Hello there");
    postcard->keyboard->Confirm();
    Frames(1);
    EXPECT_EQ(postcard->postcardMessage->text, "Hello");

    // Runs both ways of leaving the keyboard without confirming. "Bye" is dropped each time and
    // the message kept earlier stays.
    for (const bool lostFocus : {false, true}) {
        postcard->OnShowKeyboard();
        postcard->keyboard->Type("Bye");
        lostFocus ? postcard->keyboard->LoseFocus() : postcard->keyboard->Cancel();
        Frames(1);
        EXPECT_EQ(postcard->postcardMessage->text, "Hello");
    }

    // The keyboard opens empty rather than with the last message, so confirming it untouched
    // clears the postcard. Empty but confirmed is a change; cancelled is not.
    postcard->OnShowKeyboard();
    postcard->keyboard->Confirm();
    Frames(1);
    EXPECT_EQ(postcard->postcardMessage->text, "");
}

// Both waits follow the keyboard opened last and copy its text.
TEST_F(PostcardTest, AKeyboardOpenedAgainEndsBothWaitsWithItsText) {
    postcard->GetGameObject().SetActive(true);
    postcard->OnShowKeyboard();
    // Keeps hold of the older keyboard, since the second OnShowKeyboard() puts a new one in
    // postcard->keyboard.
    const auto first = postcard->keyboard;
    postcard->OnShowKeyboard();
    first->Type("old");
    first->Confirm();
    Frames(1);
    EXPECT_EQ(postcard->postcardMessage->text, "|") << "the newer keyboard is still being typed on";
    postcard->keyboard->Type("new");
    postcard->keyboard->Confirm();
    Frames(1);
    EXPECT_EQ(postcard->postcardMessage->text, "new");
}

// The desktop's keys stand in for the on-screen keyboard.
TEST_F(PostcardTest, TypedKeysWriteTheMessageAndEnterConfirmsIt) {
    postcard->GetGameObject().SetActive(true);
    postcard->OnShowKeyboard();
    Fingers().FeedText("Hi!");
    Frames(1);
    // The first two bytes are one accented letter in UTF-8. It must be dropped whole, so the text
    // goes from "Hi!" to "Hi!x", and one Backspace makes it "Hi!" again.
    Fingers().FeedText("\xC3\xA9x");
    Frames(1);
    Fingers().FeedKey(engine::KeyCode::Backspace, true);
    Frames(1);
    // Held for a single frame, so that just one character is taken back.
    Fingers().FeedKey(engine::KeyCode::Backspace, false);
    Fingers().FeedKey(engine::KeyCode::Enter, true);
    Frames(2);
    // The accented letter is not plain ASCII; the x was taken back.
    EXPECT_EQ(postcard->postcardMessage->text, "Hi!");
}

TEST_F(PostcardTest, TheMessageShowsWithACaretWhileTypedAndACancelBringsBackTheLastOne) {
    postcard->GetGameObject().SetActive(true);
    postcard->OnShowKeyboard();
    Frames(1);
    EXPECT_EQ(postcard->postcardMessage->text, "|") << "the caret waits before anything is typed";
    Fingers().FeedText("Hi");
    Frames(2);
    EXPECT_EQ(postcard->postcardMessage->text, "Hi|");
    Fingers().FeedKey(engine::KeyCode::Enter, true);
    Frames(2);
    // Released before the keyboard is opened again, so the old press cannot confirm the new text.
    Fingers().FeedKey(engine::KeyCode::Enter, false);
    EXPECT_EQ(postcard->postcardMessage->text, "Hi");

    postcard->OnShowKeyboard();
    Fingers().FeedText("Bye");
    Frames(2);
    EXPECT_EQ(postcard->postcardMessage->text, "Bye|");
    // "Bye|" was only a preview. The kept message must be remembered apart from the shown text, or
    // there would be no "Hi" to return to.
    postcard->keyboard->Cancel();
    Frames(1);
    EXPECT_EQ(postcard->postcardMessage->text, "Hi");
}

// The page played with the keys or a controller: the focus opens the
// message field, the keys then type (the ones that move or press the focus
// among them) until the message is kept or dropped, and going back closes
// the page.
struct FocusKeys {
    // Its first use only brings up the focus; the next one presses the focused element.
    engine::KeyCode press;
    // Confirms the typed message. It differs from the press key where that key is Space, which
    // writes a blank while the keyboard is open.
    engine::KeyCode keep;
    // Leaves the keyboard if one is open and otherwise closes the page, so it can take two presses
    // to get out.
    engine::KeyCode back;
};

class PostcardFocusTest : public PostcardTest, public ::testing::WithParamInterface<FocusKeys> {
protected:
    void Open() {
        // Past the level's fade-in, as the end page opens it.
        Frames(45);
        postcard->Wake();
        Frames(1);
    }
    // One full key stroke. The characters arrive in the same frame as the key, as from a real
    // keyboard, and the release with its two frames makes the next call count as a new press.
    void Key(engine::KeyCode key, const std::string& typed = {}) {
        Fingers().FeedKey(key, true);
        Fingers().FeedText(typed);
        Frames(1);
        Fingers().FeedKey(key, false);
        Frames(2);
    }
    // Gives an empty name when there is no focus object or nothing is focused, so a comparison
    // fails cleanly instead of following a null pointer.
    std::string Focused() {
        const UI_Focus* focus = runtime.FindObjectOfType<UI_Focus>();
        return focus && focus->Focused() ? focus->Focused()->GetGameObject().Name() : "";
    }
};

TEST_P(PostcardFocusTest, TheFocusOpensTheMessageTheKeysTypeItAndBackClosesThePage) {
    const FocusKeys keys = GetParam();
    Open();
    Key(keys.press);
    ASSERT_EQ(Focused(), "btn_Message");
    // Space brings a blank character along with the press. That blank belongs to opening the
    // keyboard and must not land in the message.
    Key(keys.press, keys.press == engine::KeyCode::Space ? " " : "");
    ASSERT_TRUE(postcard->Typing()) << "the press opens the keyboard and does not close it again";
    EXPECT_EQ(postcard->postcardMessage->text, "|") << "nor is it typed into the message";
    Key(engine::KeyCode::Space, "a b");
    Key(engine::KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "btn_Message") << "typing never moves the focus";
    Key(keys.keep);
    // Enter and the controller's button both keep the message and press the focus, so extra frames
    // are run to catch a keyboard that opens again late.
    Frames(3);
    EXPECT_FALSE(postcard->Typing()) << "the key that keeps the message does not open the keyboard again";
    EXPECT_EQ(postcard->postcardMessage->text, "a b");
    Key(keys.back);
    EXPECT_FALSE(postcard->GetGameObject().ActiveSelf());
}

TEST_P(PostcardFocusTest, GoingBackWhileTypingDropsTheMessageAndKeepsThePage) {
    const FocusKeys keys = GetParam();
    Open();
    Key(keys.press);
    Key(keys.press);
    Key(engine::KeyCode::Space, "hi");
    Key(keys.back);
    EXPECT_FALSE(postcard->Typing());
    // Nothing was confirmed before, so dropping "hi" leads back to an empty message.
    EXPECT_EQ(postcard->postcardMessage->text, "");
    EXPECT_TRUE(postcard->GetGameObject().ActiveSelf()) << "the first back only leaves the keyboard";
    Key(keys.back);
    EXPECT_FALSE(postcard->GetGameObject().ActiveSelf());
}

// Three sets of keys over two tests make six runs. In the Space row Enter has to keep the message,
// because Space is needed for typing.
INSTANTIATE_TEST_SUITE_P(
    KeysAndController, PostcardFocusTest,
    ::testing::Values(FocusKeys{engine::KeyCode::Enter, engine::KeyCode::Enter, engine::KeyCode::Escape},
                      FocusKeys{engine::KeyCode::Space, engine::KeyCode::Enter, engine::KeyCode::Escape},
                      FocusKeys{engine::KeyCode::PadA, engine::KeyCode::PadA, engine::KeyCode::PadB}));

} // namespace
} // namespace quillmere
