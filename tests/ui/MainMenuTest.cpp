/*
 * Checks the title menu with the pages it opens, and the addresses those pages hand to the
 * browser. A menu test typically calls StartGame and OpenMenu, gives the opening fade about a
 * second of frames, then uses a click handler or a fed key and steps on until the page has slid in
 * or out. activePage is empty on the title and refers to the open page otherwise. The links tests
 * need no menu: they load a small file from a temporary folder or the shipped one, or ask Device
 * about single addresses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "MenuFixture.h"
#include "art/Image.h"
#include "art/Pictures.h"
#include "content/LinksConfig.h"
#include "core/LocalGamesService.h"
#include "core/PlayServiceManager.h"
#include "engine/Device.h"
#include "engine/KeyCode.h"
#include "ui/UI_Achievements.h"
#include "ui/UI_AudioSettingButton.h"
#include "ui/UI_HoldableButton.h"
#include "ui/UI_Settings.h"

using namespace quillmere;

namespace {

// Adds ways to reach the settings page and to look up objects by name in the menu's tree, where
// the built rows and buttons have no field of their own.
class MainMenuTest : public MenuFixture {
protected:
    // Needs an open menu whose settings page is a UI_Settings, as the cast's result is used
    // without a check.
    UI_Settings& Settings() { return *dynamic_cast<UI_Settings*>(menu->settingsPage.Get()); }
    // The settings page opened from the title.
    UI_Settings& OpenSettings() {
        // The first 60 frames end the fade to the title, the second 60 the page's own slide, so
        // callers get a page at rest.
        StartGame();
        OpenMenu();
        Frames(60);
        menu->OnSettingsClick();
        Frames(60);
        return Settings();
    }
    // For objects that have to be there: a missing name throws with that name in the message,
    // which fails the test at once instead of handing on a null pointer.
    engine::GameObject& Find(engine::GameObject& root, const std::string& name) {
        if (root.Name() == name) return root;
        for (const auto& child : root.Children())
            if (engine::GameObject* found = FindIn(*child, name)) return *found;
        throw std::runtime_error("no " + name);
    }
    // Searches depth first, parent before children, so with duplicate names the first in that
    // order wins. Returns null when nothing matches.
    engine::GameObject* FindIn(engine::GameObject& root, const std::string& name) {
        if (root.Name() == name) return &root;
        for (const auto& child : root.Children())
            if (engine::GameObject* found = FindIn(*child, name)) return found;
        return nullptr;
    }
    // Asks for the whole chain of parents, so an image that is itself on under a hidden parent
    // counts as not shown.
    bool Shown(const engine::Ref<engine::Image>& image) { return image->GetGameObject().ActiveInHierarchy(); }
};

TEST_F(MainMenuTest, TheFirstMenuOfARunFadesToTheTitleAndEveryLaterOneOpensTheLevelSelection) {
    StartGame();
    UI_MainMenu& first = OpenMenu();
    // mainMenuAccess is static and outlives the menu object. That is how the second menu below,
    // built after the first is destroyed, knows that it is not the first of the run.
    EXPECT_EQ(UI_MainMenu::mainMenuAccess, 1);
    EXPECT_TRUE(first.blackPanelTweener->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Shown(first.gameLogo));
    // 5 frames are 0.078 s, still inside the 0.1 s wait; 3 more make 0.125 s, just past it.
    Frames(5);
    EXPECT_FALSE(first.blackPanelTweener->IsPlaying()) << "the fade waits a tenth of a second";
    Frames(3);
    EXPECT_TRUE(first.blackPanelTweener->IsPlaying());
    Frames(60);
    EXPECT_TRUE(Shown(first.gameLogo));
    EXPECT_TRUE(first.playButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first.blackPanelTweener->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first.levelSelectionPage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first.activePage);

    runtime.Destroy(first.GetGameObject());
    // One frame lets the destruction take effect before the next menu is created.
    Frames(1);
    UI_MainMenu& second = OpenMenu();
    EXPECT_EQ(UI_MainMenu::mainMenuAccess, 2);
    EXPECT_TRUE(second.levelSelectionPage->GetGameObject().ActiveSelf()) << "back from a level: no title";
    EXPECT_EQ(second.activePage.Get(), second.levelSelectionPage.Get());
    EXPECT_FALSE(second.diorama->ActiveSelf());
    Frames(60);
    // This menu skipped the title on opening, so its buttons appear here for the first time. The
    // scale is checked as well, because a button could be active and still be shrunk to nothing.
    second.OnBackToMenuClick();
    Frames(60);
    ASSERT_TRUE(second.trophiesButton->GetGameObject().ActiveInHierarchy()) << "the title keeps its achievements";
    EXPECT_NEAR(second.trophiesButton->GetTransform().LocalScale().x, 1.0f, 1e-3f);
}

TEST_F(MainMenuTest, PlayLeadsToTheLevelSelectionAndBackToTheTitle) {
    StartGame();
    OpenMenu();
    Frames(60);
    menu->OnLevelSelectionClick();
    Frames(40);
    EXPECT_TRUE(menu->levelSelectionPage->GetGameObject().ActiveSelf());
    // Input is asked for only after the slide has had its 40 frames.
    EXPECT_TRUE(menu->levelSelectionPage->InputEnabled());
    menu->OnBackToMenuClick();
    Frames(40);
    EXPECT_FALSE(menu->levelSelectionPage->GetGameObject().ActiveSelf());
    EXPECT_TRUE(menu->playButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(menu->diorama->ActiveSelf());
    EXPECT_FALSE(menu->activePage);
}

TEST_F(MainMenuTest, TheAchievementsScreenOpensOnlyForASignedInPlayerAndListsEveryAchievement) {
    auto& service = runtime.Get<LocalGamesService>();
    // The last value is the number of steps: 0 makes an achievement that is simply locked or not,
    // 10 one that counts up.
    service.Configure({{"a.one", "First", "Do one thing.", 0}, {"a.two", "Second", "Do it ten times.", 10}});
    service.SetSignInAnswer(SignInStatus::Canceled);
    StartGame();
    engine::GameObject& services = runtime.CreateObject("PlayServiceManager");
    services.AddComponent<PlayServiceManager>();
    OpenMenu();
    Frames(60);
    // Passing true includes inactive objects; the list is still hidden here and would not be found
    // otherwise.
    auto* list = runtime.FindObjectOfType<UI_Achievements>(true);
    ASSERT_NE(list, nullptr);
    menu->OnAchievementsClick();
    EXPECT_FALSE(list->GetGameObject().ActiveSelf()) << "nothing while signed out";

    service.SetSignInAnswer(SignInStatus::Success);
    // A new answer alone does not sign the player in. A fresh manager has to ask again, and the
    // old one is gone for a frame before it is created.
    runtime.Destroy(services);
    Frames(1);
    runtime.CreateObject("PlayServiceManager").AddComponent<PlayServiceManager>();
    Frames(3);
    // Three of ten steps must appear as "3/10" in the second row, while the achievement without
    // steps reads "Locked". The rows keep the order given to Configure.
    service.IncrementAchievement("a.two", 3, {});
    menu->OnAchievementsClick();
    ASSERT_TRUE(list->GetGameObject().ActiveSelf());
    engine::GameObject& rows = *list->rowsParent;
    ASSERT_EQ(rows.Children().size(), 2u);
    EXPECT_EQ(FindIn(*rows.Children()[0], "txt_Name")->GetComponent<engine::Text>()->text, "First");
    EXPECT_EQ(FindIn(*rows.Children()[0], "txt_Progress")->GetComponent<engine::Text>()->text, "Locked");
    EXPECT_EQ(FindIn(*rows.Children()[1], "txt_Progress")->GetComponent<engine::Text>()->text, "3/10");
    EXPECT_EQ(FindIn(*rows.Children()[1], "txt_Description")->GetComponent<engine::Text>()->text, "Do it ten times.");
    // The words keep to their own boxes, which wrap and never reach the progress.
    auto box = [this, &rows](const char* name) {
        return FindIn(*rows.Children()[0], name)->GetComponent<engine::RectTransform>()->ScreenRect();
    };
    for (const char* words : {"txt_Name", "txt_Description"}) {
        // Max().x is the right edge of the words and x the left edge of the progress, so the boxes
        // may touch but not overlap.
        EXPECT_LE(box(words).Max().x, box("txt_Progress").x) << words;
        EXPECT_TRUE(FindIn(*rows.Children()[0], words)->GetComponent<engine::Text>()->wrap);
    }
    // Screen y grows upwards: the top of the description may not rise above the bottom of the
    // name, with half a pixel allowed for rounding.
    EXPECT_LE(box("txt_Description").Max().y, box("txt_Name").y + 0.5f) << "the description sits under the name";
}

TEST_F(MainMenuTest, ResettingTakesAHeldPressVibratesOnceAndLeavesTheVolumes) {
    StartGame();
    // Progress, both volumes and the launch value are all moved off their defaults first, so that
    // what the reset clears and what it spares can be told apart.
    Unlock(0, 5);
    MPlayerPrefs::SetBGMVolume(0.4f);
    MPlayerPrefs::SetSFXVolume(0.0f);
    MPlayerPrefs::SetIsFirstLaunch(3);
    OpenMenu();
    Frames(60);
    menu->OnSettingsClick();
    Frames(60);
    auto* reset = Find(menu->settingsPage->GetGameObject(), "btn_ResetProgress").GetComponent<UI_HoldableButton>();
    ASSERT_NE(reset, nullptr);
    // Measured only once the page has come to rest, as touches are fed in screen positions and a
    // sliding button would be missed.
    const glm::vec2 at = reset->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect().Center();
    // Two frames are about 0.03 s, a mere tap; the fifth level, at index 4, has to stay unlocked.
    Press(at);
    Frames(2);
    Lift(at);
    Frames(2);
    auto& device = runtime.Get<engine::Device>();
    EXPECT_EQ(device.Vibrations(), 0) << "a tap erases nothing";
    EXPECT_TRUE(game->LoadWorld(0)->levelSaveData[4]->isUnlocked);
    Press(at);
    // The cast drops a partial frame, and the two extra frames make up for it. A hold of 1 s, for
    // example, would give 64 + 2 = 66 frames.
    Frames(static_cast<int>(reset->holdDuration / kFrame) + 2);
    Lift(at);
    Frames(1);
    // Exactly one vibration, although the finger stays down past the end of the hold and is lifted
    // afterwards.
    EXPECT_EQ(device.Vibrations(), 1);
    EXPECT_FALSE(game->LoadWorld(0)->levelSaveData[1]->isUnlocked);
    EXPECT_EQ(MPlayerPrefs::IsFirstLaunch(), 0);
    EXPECT_FLOAT_EQ(MPlayerPrefs::BGMVolume(), 0.4f);
    // A silenced 0.0 is a choice of the player's too and must survive like the 0.4.
    EXPECT_FLOAT_EQ(MPlayerPrefs::SFXVolume(), 0.0f);
}

TEST_F(MainMenuTest, TheCreditsCloseHiddenAndTheLinksOpenTheirFixedAddresses) {
    UI_Settings& settings = OpenSettings();
    EXPECT_TRUE(settings.GetGameObject().ActiveSelf());
    // The handlers are called directly, so the 30 frames (about 0.47 s) after each are there for
    // the panel's slide alone.
    settings.OnCreditsClick();
    Frames(30);
    EXPECT_TRUE(settings.pnl_Credits->ActiveSelf());
    settings.OnCreditsBackClick();
    EXPECT_TRUE(settings.pnl_Credits->ActiveSelf()) << "until its closing slide ends";
    Frames(30);
    EXPECT_FALSE(settings.pnl_Credits->ActiveSelf());

    settings.OnWebsiteClick();
    settings.OnTwitterClick();
    // The whole list is compared, so a wrong order, a repeated address or one opened along the way
    // would fail too.
    const std::vector<std::string> opened{kWebsite, kSocial};
    EXPECT_EQ(runtime.Get<engine::Device>().OpenedAddresses(), opened);

    menu->OnBackToMenuClick();
    Frames(40);
    EXPECT_FALSE(settings.GetGameObject().ActiveSelf());
    // The play button has to take taps again, not merely be visible, once the settings page has
    // gone.
    EXPECT_TRUE(menu->playButton->Interactable());
}

// A desktop where no program can open a browser.
class NoBrowser : public engine::Device {
public:
    // The false answer is what the settings page goes by when it writes the address out instead.
    bool OpenURL(const std::string&) override { return false; }
};

TEST_F(MainMenuTest, WithoutABrowserTheLinksShowTheirAddressOnThePage) {
    UI_Settings& settings = OpenSettings();
    ASSERT_TRUE(settings.linkMessage);
    EXPECT_FALSE(settings.linkMessage->GetGameObject().ActiveSelf());
    settings.OnWebsiteClick();
    EXPECT_FALSE(settings.linkMessage->GetGameObject().ActiveSelf()) << "opened: nothing to say";

    // Replaces the device while the page is open, which works because the page asks the runtime
    // for it at each click. The click before it went through the ordinary device and left the
    // message hidden.
    runtime.Provide<engine::Device>(std::make_shared<NoBrowser>());
    settings.OnTwitterClick();
    ASSERT_TRUE(settings.linkMessage->GetGameObject().ActiveInHierarchy());
    EXPECT_NE(settings.linkMessage->text.find(kSocial), std::string::npos);
    settings.OnWebsiteClick();
    EXPECT_NE(settings.linkMessage->text.find(kWebsite), std::string::npos);
}

TEST_F(MainMenuTest, PageKeysOrTheShouldersBrowseTheWorldsAndEscapeLeadsBackToTheTitle) {
    StartGame();
    // Any value but the 0 of a first visit keeps the balloon from flying over the map during the
    // key presses.
    MPlayerPrefs::SetIsFirstLaunch(1);
    OpenMenu();
    Frames(60);
    // Holds the key for one frame, so that the menu sees it go down, then releases it and waits 40
    // frames for the strip or page to stop moving.
    auto key = [this](engine::KeyCode code) {
        Fingers().FeedKey(code, true);
        Frames(1);
        Fingers().FeedKey(code, false);
        Frames(40);
    };
    key(engine::KeyCode::PageDown);
    EXPECT_EQ(game->CurrentWorldIndex(), 0) << "the title screen does not browse";
    menu->OnLevelSelectionClick();
    Frames(40);
    // The arrows only move the focus over the map.
    key(engine::KeyCode::RightArrow);
    key(engine::KeyCode::RightArrow);
    EXPECT_EQ(game->CurrentWorldIndex(), 0);
    key(engine::KeyCode::PageDown);
    EXPECT_EQ(game->CurrentWorldIndex(), 1);
    // From world 1 the shoulder leads to world 2 and the first PageDown to the page after it. The
    // second PageDown has nowhere to go, so the strip stays at -3 steps.
    key(engine::KeyCode::PadRightShoulder);
    key(engine::KeyCode::PageDown);
    key(engine::KeyCode::PageDown);
    EXPECT_NEAR(StripX(), -3.0f * selection->ScrollStep(), 0.01f) << "the coming-soon page is the end of the strip";
    key(engine::KeyCode::PageUp);
    EXPECT_EQ(game->CurrentWorldIndex(), 2);
    key(engine::KeyCode::PadLeftShoulder);
    EXPECT_EQ(game->CurrentWorldIndex(), 1);
    EXPECT_TRUE(selection->topPanel->GetGameObject().ActiveSelf());
    key(engine::KeyCode::Escape);
    EXPECT_FALSE(selection->GetGameObject().ActiveSelf());
    EXPECT_TRUE(menu->playButton->GetGameObject().ActiveSelf());
}

TEST_F(MainMenuTest, EscapeClosesTheWorldsInfoBeforeLeavingTheMapAndTheInfoIsClosedNextTime) {
    StartGame();
    OpenMenu();
    Frames(60);
    menu->OnLevelSelectionClick();
    Frames(40);
    selection->OnWorldInfoClick();
    Frames(30);
    ASSERT_TRUE(selection->WorldInfoShown());
    // One full press and release with time for a slide, so two calls are two separate key presses
    // and one press cannot close both the info and the map.
    auto escape = [this] {
        Fingers().FeedKey(engine::KeyCode::Escape, true);
        Frames(1);
        Fingers().FeedKey(engine::KeyCode::Escape, false);
        Frames(40);
    };
    escape();
    EXPECT_FALSE(selection->WorldInfoShown());
    // The first press is used up by the panel: the map remains the active page and goes on taking
    // input. Only the second press empties activePage.
    EXPECT_EQ(menu->activePage.Get(), selection) << "still on the map";
    EXPECT_TRUE(selection->InputEnabled());
    escape();
    EXPECT_FALSE(menu->activePage);
    EXPECT_TRUE(menu->playButton->GetGameObject().ActiveSelf());

    // Left open while the map closes, the info does not greet the next visit.
    menu->OnLevelSelectionClick();
    Frames(40);
    selection->OnWorldInfoClick();
    Frames(30);
    // Leaves by the back button with the info still showing, so it is the closing of the map that
    // has to put the panel away.
    menu->OnBackToMenuClick();
    Frames(40);
    menu->OnLevelSelectionClick();
    Frames(40);
    EXPECT_FALSE(selection->WorldInfoShown());
}

TEST_F(MainMenuTest, SilencedMusicAndEffectsEachKeepTheirOwnPictureStruckThrough) {
    StartGame();
    OpenMenu();
    // The settings page has not been opened, so its two switches are found only because inactive
    // objects are included.
    std::vector<UI_AudioSettingButton*> switches = runtime.FindObjectsOfType<UI_AudioSettingButton>(true);
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_NE(switches[0]->silencedSprite, switches[1]->silencedSprite);
    const std::vector<std::string>& pictures = art::Pictures::InterfaceNames();
    for (UI_AudioSettingButton* toggle : switches) {
        EXPECT_EQ(toggle->silencedSprite, toggle->defaultSprite + "Off");
        // Sprite names carry a prefix of three characters that the picture names lack; substr(3)
        // cuts it off before the lookup and the drawing.
        const std::string picture = toggle->silencedSprite.substr(3);
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), picture), pictures.end()) << picture << " is drawn";
        // Struck through: less of the glyph, and a stroke where it had none.
        const art::Image plain = art::Pictures::Interface({64, 64}, toggle->defaultSprite.substr(3));
        const art::Image off = art::Pictures::Interface({64, 64}, picture);
        EXPECT_NE(plain.Pixels(), off.Pixels());
        // Pixel (32, 32) is the middle of the 64 x 64 picture, where the stroke has to be more
        // than half opaque.
        EXPECT_GT(off.Get(32, 32).a, 0.5f) << "the stroke across the middle";
    }
}

// Gives each test a links file of its own in a new temporary folder, so no test reads what another
// has written.
class LinksConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps test runs at the same time out of each other's folders.
        folder = std::filesystem::temp_directory_path() / ("quillmere-links-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        // Errors go into the code instead of being thrown, so a failed removal does not fail the
        // test.
        std::filesystem::remove_all(folder, ignored);
    }
    LinksLoadResult Load(const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before Load reads it.
        std::ofstream(folder / LinksConfig::FileName) << text;
        return LinksConfig::Load(folder);
    }
    std::filesystem::path folder;
};

TEST_F(LinksConfigTest, OnlyHttpsAddressesAreKeptAndAWrongOneIsNamedByItsPlace) {
    LinksLoadResult good = Load("website = \"https://a.example\"\nsocial = \"https://b.example/x\"\n"
                                "postcard = \"https://c.example\"\n");
    ASSERT_TRUE(good.Ok()) << good.problems.front().ToString();
    EXPECT_EQ(good.links.social, "https://b.example/x");

    LinksLoadResult bad = Load("website = \"https://a.example\"\nsocial = \"https://b.example/ --flag\"\n"
                               "postcard = \"file:///etc/passwd\"\n");
    ASSERT_EQ(bad.problems.size(), 2u);
    EXPECT_NE(bad.problems[0].ToString().find("links.toml:2:"), std::string::npos) << bad.problems[0].ToString();
    EXPECT_NE(bad.problems[1].ToString().find("links.toml:3:"), std::string::npos) << bad.problems[1].ToString();
    EXPECT_EQ(bad.links.website, "https://a.example");
    EXPECT_EQ(bad.links.social, "");
    EXPECT_EQ(bad.links.postcard, "");

    // Plain http is refused here, although IsWebAddress accepts it below: the links file has the
    // stricter rule.
    LinksLoadResult plain = Load("website = \"http://a.example\"\n");
    EXPECT_EQ(plain.links.website, "");
    EXPECT_NE(plain.problems.front().message.find("must be an https address"), std::string::npos)
        << plain.problems.front().ToString();
}

TEST(DeviceTest, WebAddressesAreTheOnlyOnesHandedOn) {
    for (const char* good : {"https://quillmere.example.org", "http://a.b/c?d=e&f=g"})
        EXPECT_TRUE(engine::Device::IsWebAddress(good)) << good;
    for (const char* bad :
         {"", "https://", "ftp://a.b", "-https://a.b", "https://a.b c", "https://a.b\n", "javascript:x", "$(reboot)"})
        EXPECT_FALSE(engine::Device::IsWebAddress(bad)) << bad;
}

// Loads the real file from the source tree, so a bad edit there fails here. The entries are
// checked one by one because a refused address is left empty.
TEST(LinksShippedTest, TheGameShipsItsAddresses) {
    LinksLoadResult shipped = LinksConfig::Load(std::filesystem::path(QUILLMERE_SOURCE_DIR) / "data");
    EXPECT_TRUE(shipped.Ok());
    EXPECT_FALSE(shipped.links.website.empty());
    EXPECT_FALSE(shipped.links.social.empty());
    EXPECT_FALSE(shipped.links.postcard.empty());
}

} // namespace
