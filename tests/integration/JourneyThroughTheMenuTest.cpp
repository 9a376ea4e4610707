// The level selection of the shipped game over all its worlds: browsed by drag
// and by its arrows from the first world to the coming-soon page after the
// last, with each world's balloon flight shown when that world opens.
#include <gtest/gtest.h>

#include "MenuWithLevels.h"
#include "art/SoundLibrary.h"
#include "audio/AudioManager.h"
#include "content/AudioScene.h"
#include "content/GameTemplates.h"
#include "content/InterfaceTemplates.h"
#include "core/EventsManager.h"
#include "core/MPlayerPrefs.h"
#include "core/WorldData.h"
#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "level/GameManager.h"
#include "tween/PositionTweener.h"
#include "ui/MainMenuLayout.h"
#include "ui/UI_LevelSelection.h"
#include "ui/UI_MainMenu.h"
#include "ui/UI_WorldTransiction.h"

namespace quillmere {
namespace {

class JourneyThroughTheMenuTest : public testing::MenuWithLevels {
protected:
    void SetUp() override {
        MenuWithLevels::SetUp();
        if (HasFatalFailure()) return;
        GameManager::Instance()->UnlockAllLevel();
        // The pictures and tunes the worlds name.
        GameTemplates::Register(*runtime, *content.catalogue);
        InterfaceTemplates::Register(*runtime, *content.catalogue);
        AudioScene::RegisterSounds(*runtime, *content.catalogue);
        MPlayerPrefs::SetSFXVolume(1.0f);
        // Straight to the level selection, as on a return from a level.
        UI_MainMenu::mainMenuAccess = 1;
        UI_MainMenu& menu = MainMenuLayout::Build(*runtime, content.catalogue->Worlds(), {"https://a", "https://b"});
        page = dynamic_cast<UI_LevelSelection*>(menu.levelSelectionPage.Get());
        ASSERT_NE(page, nullptr);
        runtime->StepFrames(300);
    }

    // A drag across `widths` of the screen in a few steps, then the finger lifted.
    void Swipe(float widths) {
        for (int i = 0; i < 5; ++i) EventsManager::DragInput.Raise({widths / 5.0f, 0.0f});
        EventsManager::TouchInputUp.Raise();
        runtime->StepFrames(40);
    }

    bool Playing(const std::string& clip) const {
        const auto tune = runtime->Get<art::SoundLibrary>().Find(clip);
        if (!tune || !AudioManager::Instance()) return false;
        for (const auto& source : AudioManager::Instance()->activeSources)
            if (source && source->Clip() == tune && source->IsPlaying()) return true;
        return false;
    }

    const std::vector<const WorldData*>& Worlds() const { return content.catalogue->Worlds().Worlds(); }

    UI_LevelSelection* page = nullptr;
};

TEST_F(JourneyThroughTheMenuTest, EveryWorldIsReachedInTurnAndTheComingSoonPageComesAfterTheLast) {
    const int last = static_cast<int>(Worlds().size()) - 1;
    ASSERT_EQ(last, 13);
    for (int world = 1; world <= last; ++world) {
        // Dragged to every other world, the arrow to the rest.
        if (world % 2)
            Swipe(-0.4f);
        else
            page->OnNextClick();
        runtime->StepFrames(40);
        ASSERT_EQ(page->CurrentWorldIndex(), world);
        EXPECT_EQ(page->worldName->text, Worlds()[static_cast<std::size_t>(world)]->WorldInfoName());
    }
    EXPECT_TRUE(page->nextWorldButton->ActiveSelf()) << "the last world leads on to the coming-soon page";
    Swipe(-0.4f);
    EXPECT_FALSE(page->topPanel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(page->nextWorldButton->ActiveSelf());
    EXPECT_NEAR(page->GridRect()->LocalPosition().x, page->StripPositionOf(last + 1), 0.01f);
    // And all the way back.
    Swipe(0.4f);
    for (int world = last - 1; world >= 0; --world) {
        page->OnPrevClick();
        runtime->StepFrames(40);
        ASSERT_EQ(page->CurrentWorldIndex(), world);
    }
}

TEST_F(JourneyThroughTheMenuTest, EachWorldOpenedFliesItsOwnBalloonOverItsOwnSky) {
    for (std::size_t world = 1; world < Worlds().size(); ++world) {
        SCOPED_TRACE(Worlds()[world]->WorldInfoName());
        ASSERT_EQ(page->CurrentWorldIndex(), static_cast<int>(world) - 1);
        EventsManager::WorldUnlocked.Raise(static_cast<std::int32_t>(world));
        ASSERT_TRUE(page->anim_Balloon->ActiveSelf());
        const auto* flight = page->anim_Balloon->GetComponent<UI_WorldTransiction>();
        ASSERT_NE(flight, nullptr);
        ASSERT_TRUE(flight->img_Balloon && flight->img_Balloon->sprite);
        EXPECT_EQ(flight->img_Balloon->sprite->name, Worlds()[world]->ImageBalloon());
        ASSERT_TRUE(flight->img_Sky && flight->img_Sky->sprite);
        EXPECT_EQ(flight->img_Sky->sprite->name, Worlds()[world]->ImageSky());
        EXPECT_TRUE(Playing(Worlds()[world]->WorldClip())) << "the world's tune comes with its flight";
        runtime->StepFrames(400);
        EXPECT_FALSE(page->anim_Balloon->ActiveSelf()) << "it flew and landed";
        page->OnNextClick();
        runtime->StepFrames(40);
    }
}

} // namespace
} // namespace quillmere
