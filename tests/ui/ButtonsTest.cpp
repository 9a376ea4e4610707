/*
 * Drives the interface buttons with simulated fingers and keys and checks which taps, holds,
 * sounds and stored settings result. Each fixture places its control at one screen point, counts
 * the callbacks it raises, and lets time pass only by running frames. A frame lasts 1/64 s, as 96
 * of them fill a hold of 1.5 s, so the frame counts in the tests are really durations. Input is
 * followed by a frame or two before its effect is checked, except where a control is activated
 * directly.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "InterfaceFixture.h"
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "core/MPlayerPrefs.h"
#include "engine/Preferences.h"
#include "engine/SpriteRegistry.h"
#include "ui/Btn_ConfirmPlacement.h"
#include "ui/UI_AudioSettingButton.h"
#include "ui/UI_Button.h"
#include "ui/UI_HoldableButton.h"
#include "ui/UI_Page.h"

using namespace quillmere;

namespace {

// Controls are built here and pressed here, so a press at this point lands on the control under
// test.
constexpr glm::vec2 kCentre{540.0f, 960.0f};

class ButtonsTest : public InterfaceFixture {
protected:
    ButtonsTest() {
        EventsManager::SFX_ButtonClick.Add(&clicks, &RaiseCounter::Hear);
        button = &MakeElement(*canvas, "Button", kCentre).AddComponent<UI_Button>();
        // Short and long taps are counted apart because the tests must show that one press never
        // gives both.
        button->OnClick.AddListener([this] { ++shortTaps; });
        button->OnLongClick.AddListener([this] { ++longTaps; });
    }

    UI_Button* button = nullptr;
    int shortTaps = 0;
    int longTaps = 0;
    RaiseCounter clicks;
};

// The long tap comes on the eighth frame, 8/64 = 0.125 s after the press, while the finger is
// still down. Holding ends at that moment, so neither the remaining 30 frames nor the release
// fires anything, and no click sound is raised.
TEST_F(ButtonsTest, AStillPressFiresTheLongTapWhileHeldAndItsReleaseNothing) {
    Press(kCentre);
    Frames(7);
    EXPECT_EQ(longTaps, 0);
    EXPECT_TRUE(button->Holding());
    Frames(1);
    EXPECT_EQ(longTaps, 1);
    EXPECT_FALSE(button->Holding());
    Frames(30);
    Lift(kCentre);
    Frames(2);
    EXPECT_EQ(longTaps, 1);
    EXPECT_EQ(shortTaps, 0);
    EXPECT_EQ(clicks.count, 0);
}

// The distance from press to release must be below ten pixels: 5 and 9.9 give a tap, while 12 and
// exactly 10 do not. The finger is held for about six frames, short of the eight that would make a
// long tap.
TEST_F(ButtonsTest, AQuickReleaseTapsOnlyWithinTenPixels) {
    struct Case {
        glm::vec2 release;
        int taps;
    };
    for (const Case& c :
         {Case{{545.0f, 960.0f}, 1}, Case{{540.0f, 969.9f}, 1}, Case{{552.0f, 960.0f}, 0}, Case{{540.0f, 970.0f}, 0}}) {
        shortTaps = 0;
        clicks.count = 0;
        Press(kCentre);
        Frames(5);
        Move(c.release);
        Frames(1);
        Lift(c.release);
        Frames(2);
        EXPECT_EQ(shortTaps, c.taps) << c.release.x << "," << c.release.y;
        EXPECT_EQ(clicks.count, c.taps);
        EXPECT_EQ(longTaps, 0);
    }
}

// The flag silences the sound only; the tap itself still counts.
TEST_F(ButtonsTest, TheClickSoundFollowsTheButtonsFlag) {
    button->playButtonSound = false;
    Press(kCentre);
    Frames(2);
    Lift(kCentre);
    Frames(2);
    EXPECT_EQ(shortTaps, 1);
    EXPECT_EQ(clicks.count, 0);
}

// The ten-pixel limit applies to the short tap alone. Two frames before the slide and six after it
// add up to the eight needed for the long tap.
TEST_F(ButtonsTest, APressThatSlidesAwayStillFiresTheLongTap) {
    Press(kCentre);
    Frames(2);
    Move(kCentre + glm::vec2(50.0f, 0.0f));
    Frames(6);
    EXPECT_EQ(longTaps, 1);
    Lift(kCentre + glm::vec2(50.0f, 0.0f));
    Frames(2);
    EXPECT_EQ(shortTaps, 0);
}

// The first press would be long enough for a long tap and the second short enough for a tap, so
// both routes are covered while the button is off. The last press shows that nothing from the
// ignored ones lingers.
TEST_F(ButtonsTest, AButtonThatIsNotInteractableIgnoresPressAndRelease) {
    button->SetInteractability(false);
    Press(kCentre);
    Frames(10);
    Lift(kCentre);
    Frames(2);
    Press(kCentre);
    Frames(2);
    Lift(kCentre);
    Frames(2);
    EXPECT_EQ(longTaps + shortTaps + clicks.count, 0);
    button->SetInteractability(true);
    Press(kCentre);
    Frames(2);
    Lift(kCentre);
    Frames(2);
    EXPECT_EQ(shortTaps, 1);
}

// Lifting the second finger clears the hold, so three more seconds with the first finger down give
// no long tap. That first finger can still tap: its release is (4, 4) away, about 5.7 pixels,
// which is inside the limit.
TEST_F(ButtonsTest, LiftingOneFingerOfTwoCancelsThePressAndTheOtherFingerCanStillTap) {
    Press(kCentre, 0);
    Press({100.0f, 100.0f}, 1);
    Frames(2);
    Lift({100.0f, 100.0f}, 1);
    Frames(2);
    EXPECT_FALSE(button->Holding());
    EXPECT_FLOAT_EQ(button->HoldTime(), 0.0f);
    Frames(64 * 3);
    EXPECT_EQ(longTaps, 0);
    Lift(kCentre + glm::vec2(4.0f, 4.0f), 0);
    Frames(2);
    EXPECT_EQ(shortTaps, 1);
    EXPECT_EQ(clicks.count, 1);
}

// It is the lift of another finger that cancels a press, not its presence.
TEST_F(ButtonsTest, ASecondFingerThatStaysDownDoesNotCancel) {
    Press(kCentre, 0);
    Press({100.0f, 100.0f}, 1);
    Frames(8);
    EXPECT_EQ(longTaps, 1);
}

class HoldableButtonTest : public InterfaceFixture {
protected:
    HoldableButtonTest() {
        engine::GameObject& object = MakeElement(*canvas, "Hold", kCentre);
        fill = &object.CreateChild("Fill").AddComponent<engine::Image>();
        holdable = &object.AddComponent<UI_HoldableButton>();
        holdable->holdDuration = 1.5f;
        holdable->holdFeedbackImages.emplace_back(fill);
        holdable->onHoldComplete.AddListener([this] { ++completed; });
        // Both ordinary button events feed one counter, so a value of 0 proves that a hold raises
        // neither of them.
        holdable->OnClick.AddListener([this] { ++taps; });
        holdable->OnLongClick.AddListener([this] { ++taps; });
        EventsManager::SFX_ButtonClick.Add(&clicks, &RaiseCounter::Hear);
        Frames(1);
    }

    engine::Image* fill = nullptr;
    UI_HoldableButton* holdable = nullptr;
    int completed = 0;
    int taps = 0;
    RaiseCounter clicks;
};

// At 1/64 s a frame, 48 frames are 0.75 s, half of the 1.5 s hold. Frame 95 must not complete it
// and frame 96 must. The fill then empties while the finger is still down, and the release adds
// nothing.
TEST_F(HoldableButtonTest, TheFillShowsTheHoldAndEmptiesWhenItCompletes) {
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
    Press(kCentre);
    Frames(48);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
    Frames(47);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
    Lift(kCentre);
    Frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(clicks.count, 0);
}

// Each attempt lasts 48 frames, so the two together would complete the hold if progress carried
// over. The second finger position is off the button and stays down for 100 more frames without
// starting a new hold.
TEST_F(HoldableButtonTest, LiftingOrSlidingOffCancelsTheHold) {
    Press(kCentre);
    Frames(48);
    Lift(kCentre);
    Frames(1);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
    Press(kCentre);
    Frames(48);
    Move({100.0f, 100.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
    Frames(100);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(taps, 0);
}

// A quick press must never do what asks for a hold (resetting progress).
TEST_F(HoldableButtonTest, TheFocusHoldsOnlyWhileItsKeyIsHeld) {
    // The key goes up before any frame runs after Activate, so no hold time may build up over the
    // next 200 frames.
    Fingers().FeedKey(engine::KeyCode::Enter, true);
    Frames(1);
    holdable->Activate();
    Fingers().FeedKey(engine::KeyCode::Enter, false);
    Frames(200);
    EXPECT_EQ(completed, 0) << "a press and release only starts the hold";
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);

    // With the key kept down the hold follows the same timing as a finger: half full after 48
    // frames, complete after 96.
    Fingers().FeedKey(engine::KeyCode::PadA, true);
    Frames(1);
    holdable->Activate();
    Frames(48);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
    Frames(48);
    EXPECT_EQ(completed, 1);
    Fingers().FeedKey(engine::KeyCode::PadA, false);
    Frames(2);
    EXPECT_EQ(completed, 1);
}

// Unlike the press of a UI_Button, the hold runs its full 96 frames even when interactability is
// off.
TEST_F(HoldableButtonTest, AHoldIsNotGatedByInteractability) {
    holdable->SetInteractability(false);
    Press(kCentre);
    Frames(96);
    EXPECT_EQ(completed, 1);
}

TEST_F(InterfaceFixture, AConfirmButtonGreysItsImagesWhenItCannotBeUsed) {
    engine::GameObject& object = MakeElement(*canvas, "Confirm", kCentre);
    auto& icon = object.CreateChild("Icon").AddComponent<engine::Image>();
    // A colour that is neither white nor the grey below shows that turning the button back on sets
    // white rather than restoring what the image had.
    icon.color = engine::Color::FromBytes(20, 200, 20);
    auto& confirm = object.AddComponent<Btn_ConfirmPlacement>();
    confirm.uninteractableColor = engine::Color(0.5f, 0.5f, 0.5f, 0.8f);
    confirm.SetInteractability(false);
    EXPECT_EQ(icon.color, confirm.uninteractableColor);
    EXPECT_EQ(object.GetComponent<engine::Image>()->color, confirm.uninteractableColor);
    confirm.SetInteractability(true);
    EXPECT_EQ(icon.color, engine::Color::White());
    // The element already carries an image of its own, and that is the one the button reports, not
    // the icon in its child.
    EXPECT_EQ(confirm.Image(), object.GetComponent<engine::Image>());
}

// No frame runs after Sleep, so this checks its immediate effect: input is off at once, while the
// object stays active and the closing callback has not been called yet.
TEST_F(InterfaceFixture, AWokenPageIsShownAndTakesInputUntilItSleeps) {
    engine::GameObject& object = MakeElement(*canvas, "Page", kCentre);
    auto& page = object.AddComponent<UI_Page>();
    object.SetActive(false);
    page.Wake();
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_TRUE(page.InputEnabled());
    bool closed = false;
    page.Sleep([&] { closed = true; });
    EXPECT_FALSE(page.InputEnabled());
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FALSE(closed);
}

class AudioSettingButtonTest : public InterfaceFixture {
protected:
    AudioSettingButtonTest() {
        // The process id keeps test processes that run at the same time from sharing one
        // preferences file.
        file = std::filesystem::temp_directory_path() / ("quillmere-ui-prefs-" + std::to_string(::getpid()) + ".txt");
        // A file left over from an earlier run would supply stored volumes, and the tests rely on
        // a volume that was never set reading as 1.
        std::filesystem::remove(file);
        runtime.Provide(std::make_shared<engine::Preferences>(file));
        auto& sprites = runtime.Get<engine::SpriteRegistry>();
        auto texture = sprites.AddTexture("atlas", {8, 8});
        // Both sprites share one texture because the tests tell them apart by name only.
        sprites.AddSprite("Music", texture);
        sprites.AddSprite("MusicOff", texture);
        EventsManager::VolumeSet.Add(this, &AudioSettingButtonTest::OnVolumeSet);
        EventsManager::SFX_ButtonClick.Add(&clicks, &RaiseCounter::Hear);
    }
    ~AudioSettingButtonTest() override { std::filesystem::remove(file); }

    UI_AudioSettingButton& MakeSwitch(SoundTypes type) {
        auto& button = MakeElement(*canvas, "Switch", kCentre).AddComponent<UI_AudioSettingButton>();
        button.type = type;
        button.defaultSprite = "Music";
        button.silencedSprite = "MusicOff";
        // The type and sprite names must be set before this frame, since the switch picks the
        // sprite for the stored volume on it. Tests therefore store the volume before calling
        // this.
        Frames(1);
        return button;
    }
    // Two frames of holding stay well below the eight that turn a UI_Button press into a long tap.
    void Tap() {
        Press(kCentre);
        Frames(2);
        Lift(kCentre);
        Frames(2);
    }
    void OnVolumeSet(SoundTypes type, float volume) { volumes.emplace_back(type, volume); }
    // Reads through the image's sprite pointer, so the switch must already have chosen a sprite.
    std::string Shown(UI_AudioSettingButton& button) { return button.Image()->sprite->name; }

    std::filesystem::path file;
    std::vector<std::pair<SoundTypes, float>> volumes;
    RaiseCounter clicks;
};

// The old volume is not remembered: 0.4 goes to 0 and then to 1. Each tap raises one volume event
// and one click, and the effects volume is left alone.
TEST_F(AudioSettingButtonTest, TheMusicSwitchTurnsAnyVolumeOffAndThenFullyOn) {
    MPlayerPrefs::SetBGMVolume(0.4f);
    UI_AudioSettingButton& music = MakeSwitch(SoundTypes::BGM);
    EXPECT_EQ(Shown(music), "Music");
    Tap();
    EXPECT_EQ(MPlayerPrefs::BGMVolume(), 0.0f);
    EXPECT_TRUE(music.Silenced());
    EXPECT_EQ(Shown(music), "MusicOff");
    Tap();
    EXPECT_EQ(MPlayerPrefs::BGMVolume(), 1.0f);
    EXPECT_EQ(Shown(music), "Music");
    using Volume = std::pair<SoundTypes, float>;
    EXPECT_EQ(volumes, (std::vector<Volume>{{SoundTypes::BGM, 0.0f}, {SoundTypes::BGM, 1.0f}}));
    EXPECT_EQ(clicks.count, 2);
    EXPECT_EQ(MPlayerPrefs::SFXVolume(), 1.0f);
}

// Activate takes effect without a frame in between and raises the click sound too. Once
// interactability is off, the volume has to stay at 0, where another switch would have set it to
// 1.
TEST_F(AudioSettingButtonTest, APressOfTheFocusSwitchesAsATapDoes) {
    MPlayerPrefs::SetSFXVolume(1.0f);
    UI_AudioSettingButton& effects = MakeSwitch(SoundTypes::SFX);
    effects.Activate();
    EXPECT_EQ(MPlayerPrefs::SFXVolume(), 0.0f);
    EXPECT_EQ(Shown(effects), "MusicOff");
    EXPECT_EQ(clicks.count, 1);
    effects.SetInteractability(false);
    effects.Activate();
    EXPECT_EQ(MPlayerPrefs::SFXVolume(), 0.0f) << "a switch that takes no taps takes no presses";
}

// The silenced sprite must appear without any tap, taken from the stored volume of 0.
TEST_F(AudioSettingButtonTest, TheEffectsSwitchShowsTheStoredStateOnItsFirstFrame) {
    MPlayerPrefs::SetSFXVolume(0.0f);
    UI_AudioSettingButton& effects = MakeSwitch(SoundTypes::SFX);
    EXPECT_EQ(Shown(effects), "MusicOff");
    Tap();
    EXPECT_EQ(MPlayerPrefs::SFXVolume(), 1.0f);
    EXPECT_EQ(Shown(effects), "Music");
}

// With no kind the switch counts as silenced even though the effects volume is 0.7. A tap writes
// nothing, yet it still raises the volume event, carrying NONE and the effects volume of 0.7.
TEST_F(AudioSettingButtonTest, ASwitchOfNoKindChangesNothingAndReportsTheEffectsVolume) {
    MPlayerPrefs::SetSFXVolume(0.7f);
    UI_AudioSettingButton& none = MakeSwitch(SoundTypes::NONE);
    EXPECT_TRUE(none.Silenced());
    Tap();
    EXPECT_EQ(MPlayerPrefs::SFXVolume(), 0.7f);
    using Volume = std::pair<SoundTypes, float>;
    EXPECT_EQ(volumes, (std::vector<Volume>{{SoundTypes::NONE, 0.7f}}));
}

} // namespace
