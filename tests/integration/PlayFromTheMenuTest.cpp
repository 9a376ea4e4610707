// A shipped level played from the menu to its end through the game's own
// services: the menu's level flow selects it, the scene changes load it, the
// placement driver lays every tile where a player's finger would, and the
// result reaches the save files and the games service.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "MenuWithLevels.h"
#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "content/ContentLoader.h"
#include "core/EventsManager.h"
#include "core/GPGSIds.h"
#include "core/LevelData.h"
#include "core/LocalGamesService.h"
#include "core/PlayServiceManager.h"
#include "core/PlayerSaveData.h"
#include "core/SaveManager.h"
#include "core/TileData.h"
#include "engine/Camera.h"
#include "engine/Folders.h"
#include "engine/Runtime.h"
#include "level/GameManager.h"
#include "level/ScenesManager.h"
#include "rules/BoardRules.h"
#include "tiles/ShapeFit.h"
#include "tiles/Tile.h"
#include "tiles/TileController.h"
#include "tiles/TileManager.h"
#include "tiles/TilePlacement.h"

namespace quillmere {
namespace {

class PlayFromTheMenuTest : public testing::MenuWithLevels {
protected:
    void SetUp() override {
        MenuWithLevels::SetUp();
        if (HasFatalFailure()) return;
        EventsManager::LevelCompleted.Add(this, &PlayFromTheMenuTest::OnLevelCompleted);
    }

    void OnLevelCompleted() { ++completions; }

    struct Fit {
        const Tile* tile = nullptr;
        GridSlot* cell = nullptr;
        int turns = 0;
    };

    // The driver's turn in steps of 60 degrees, from 0 to 5.
    static int DriverTurns() { return BoardRules::TurnsOf(TilePlacement::Instance()->TileRotation()); }

    // An offered tile, a cell and a turn where it fits: at the preferred turn
    // if possible, else at the next ones; only as the driver holds tiles now
    // when the level does not allow turning.
    static std::optional<Fit> FindFit(bool mayTurn, int preferredTurns) {
        const TileManager& supply = *TileManager::Instance();
        const GridManager& grid = *GridManager::Instance();
        for (int extra = 0; extra < (mayTurn ? 6 : 1); ++extra) {
            const int turns = ((mayTurn ? preferredTurns : DriverTurns()) + extra) % 6;
            for (const Tile* offered : supply.activeTiles) {
                if (!offered) continue;
                for (GridSlot* candidate : supply.GetAvailableSlots())
                    if (ShapeFit::FitsAt(grid, offered->TileData(), candidate->coords, turns))
                        return Fit{offered, candidate, turns};
            }
        }
        return std::nullopt;
    }

    // Puts the finger on the cell, picks the tile as a long tap on the tray
    // does, turns it with the rotate control, waits for it to glide there and
    // lifts the finger.
    void PlaceWithTheDriver(const Fit& fit) {
        engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        glm::vec3 screen = camera->WorldToScreenPoint(fit.cell->GetTransform().Position());
        EventsManager::TouchInputPosition.Raise({screen.x, screen.y});
        TilePlacement& driver = *TilePlacement::Instance();
        driver.OnTileSelected(*fit.tile);
        // Each step of the control turns the tile back by 60 degrees.
        while (DriverTurns() != fit.turns) {
            EventsManager::RotateTileInput.Raise(1);
            runtime->StepFrames(30);
        }
        ASSERT_TRUE(runtime->StepUntil([&] { return driver.HoveredSlot() == fit.cell; }, 60));
        runtime->StepFrames(30);
        ASSERT_TRUE(driver.CurrentTile()->CanPlace());
        EventsManager::TouchInputUp.Raise();
        runtime->Step(1.0f / 60.0f);
    }

    // Selects the level as the level selection page does, waits for its
    // board and places offered tiles until the level ends. The placements made.
    int PlayToTheEnd(int levelIndex) {
        GameManager& game = *GameManager::Instance();
        EXPECT_TRUE(EnterLevel(levelIndex));
        const int before = completions;
        const std::size_t cells = GridManager::Instance()->AvailableSlots().size();
        int placements = 0;
        while (completions == before && static_cast<std::size_t>(placements) <= cells) {
            // Turning tiles around, as players do.
            std::optional<Fit> fit = FindFit(!game.CurrentLevel()->IsRotationDisabled(), placements % 6);
            EXPECT_TRUE(fit) << "the level ends once nothing fits";
            if (!fit) break;
            PlaceWithTheDriver(*fit);
            if (::testing::Test::HasFatalFailure()) break;
            ++placements;
        }
        EXPECT_EQ(completions, before + 1);
        return placements;
    }

    std::optional<WorldSaveData> World(int index) const {
        return SaveManager().Load<WorldSaveData>(SaveManager::WorldFileName, std::to_string(index));
    }

    int completions = 0;
};

TEST_F(PlayFromTheMenuTest, TheFirstLevelPlayedToItsEndIsStoredAndOpensTheNext) {
    GameManager* game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(World(0) && World(0)->levelSaveData[0]->isUnlocked) << "the first launch opened the first level";
    ASSERT_FALSE(World(0)->levelSaveData[1]->isUnlocked);
    ASSERT_TRUE(PlayServiceManager::Instance()->IsPlayerSignedIn());

    const int placements = PlayToTheEnd(0);
    EXPECT_EQ(placements, 19) << "single tiles fill every cell";
    EXPECT_EQ(game->CurrentRank(), 3) << "two hidden quests count from the start, the meadow adds one";
    EXPECT_TRUE(game->IsPlatinum());

    std::optional<WorldSaveData> world = World(0);
    ASSERT_TRUE(world);
    EXPECT_EQ(*world->levelSaveData[0], LevelSaveData(true, 3, true));
    EXPECT_TRUE(world->levelSaveData[1]->isUnlocked);
    EXPECT_FALSE(world->levelSaveData[2]->isUnlocked);
    std::optional<PlayerSaveData> player = SaveManager().Load<PlayerSaveData>(SaveManager::PlayerFileName, "");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->encounteredQuest.Items(), std::vector<std::string>{"Green Meadow"});
    EXPECT_TRUE(PlayServiceManager::Instance()->IsAchievementUnlocked(GPGSIds::achievement_your_first_planet))
        << "a crown in a level with hidden quests";

    ScenesManager::Instance()->ChangeScene(SceneType::MENU);
    ASSERT_TRUE(runtime->StepUntil([] { return ScenesManager::Instance()->IsSceneOfType(SceneType::MENU); }, 60));
    EXPECT_EQ(GameManager::Instance(), game);
    EXPECT_EQ(game->LastUnlockedLevel(), 1);

    // The level just opened, with pairs to turn around a pond.
    PlayToTheEnd(1);
    const std::int32_t rank = game->CurrentRank();
    EXPECT_GT(rank, game->CurrentHiddenQuest()) << "filling the board completes a visible quest";
    world = World(0);
    EXPECT_EQ(world->levelSaveData[1]->rank, rank);
    EXPECT_TRUE(world->levelSaveData[2]->isUnlocked);
    EXPECT_EQ(SaveManager().Load<PlayerSaveData>(SaveManager::PlayerFileName, "")->encounteredQuest.Items(),
              (std::vector<std::string>{"Green Meadow", "Deep Woods"}));
}

} // namespace
} // namespace quillmere
