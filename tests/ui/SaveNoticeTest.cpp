/*
 * Checks the notice that tells the player progress could not be stored. One test plants an
 * unreadable save before the game starts and follows the notice until it has gone for good; the
 * other expects silence when nothing is wrong.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MenuFixture.h"
#include "ui/UI_SaveNotice.h"

using namespace quillmere;

namespace {

class SaveNoticeTest : public MenuFixture {
protected:
    UI_SaveNotice& Notice() {
        UI_SaveNotice* notice = runtime.FindObjectOfType<UI_SaveNotice>();
        if (!notice) throw std::runtime_error("no save notice on the screen");
        return *notice;
    }
};

TEST_F(SaveNoticeTest, AFileFoundUnreadableAtStartIsToldOnceWithItsReason) {
    // A folder where world 1's file should be cannot be read, whoever runs the test.
    const SaveManager saves(engine::Folders::Data());
    ASSERT_TRUE(saves.Save(WorldSaveData(7, true), SaveManager::WorldFileName, "0"));
    // Done before StartGame, because the fault has to be in place when the game starts.
    std::filesystem::create_directories(saves.PathOf(SaveManager::WorldFileName, "1"));
    StartGame();
    OpenMenu();
    UI_SaveNotice& notice = Notice();
    ASSERT_TRUE(notice.pnl_Notice->ActiveSelf());
    EXPECT_EQ(notice.txt_Notice->text,
              "Progress not saved: WorldSaveData1.txt cannot be read (it is not a regular file)");

    // The cast drops a part frame, so 2 more frames carry the clock past kShowSeconds.
    Frames(static_cast<int>(UI_SaveNotice::kShowSeconds / kFrame) + 2);
    EXPECT_FALSE(notice.pnl_Notice->ActiveSelf()) << "it goes away by itself";
    Frames(10);
    EXPECT_FALSE(notice.pnl_Notice->ActiveSelf()) << "and is not told again";
}

TEST_F(SaveNoticeTest, NothingIsShownWhileEverythingIsStored) {
    StartGame();
    OpenMenu();
    Frames(10);
    EXPECT_FALSE(Notice().pnl_Notice->ActiveSelf());
}

} // namespace
