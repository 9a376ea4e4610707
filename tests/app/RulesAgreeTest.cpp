// The rules' model against the game's services on the shipped levels: random
// placements and the undos the tray offers are made on both, and after every
// one the quests' progress, the rank, the tile supply (its offer, pool and
// dice) and the level's end must be equal, and at the end the board, rank and
// crown.
#include <gtest/gtest.h>

#include "../engine/TemporaryHome.h"
#include "app/BotPlayer.h"
#include "content/Catalogue.h"
#include "content/ContentLoader.h"
#include "core/EventsManager.h"
#include "core/LevelData.h"
#include "core/WorldData.h"
#include "engine/Random.h"

namespace quillmere {
namespace {

const std::filesystem::path kData = std::filesystem::path(QUILLMERE_SOURCE_DIR) / "data";

// Undos made where a level has a weather, and where a quest was already met.
struct Undone {
    int withWeather = 0;
    int afterAMetQuest = 0;
};

// Random moves of the offered tiles, and now and then an undo where the tray offers one.
std::vector<BotStep> RandomMovesAndUndos(LevelModel& model, const LevelData& level, std::uint32_t seed,
                                         Undone& undone) {
    engine::Random dice(seed);
    const std::vector<int> turns =
        level.IsRotationDisabled() ? std::vector<int>{0} : std::vector<int>{0, 1, 2, 3, 4, 5};
    std::vector<BotStep> steps;
    while (!model.IsOver() && steps.size() < 80) {
        if (model.UndoOffered(level.IsUndoDisabled()) && dice.Range(0, 4) == 0) {
            undone.withWeather += level.Weather().data ? 1 : 0;
            undone.afterAMetQuest += model.Rank() > model.HiddenCounted() ? 1 : 0;
            model.Undo();
            steps.push_back({true, {}});
            continue;
        }
        const std::vector<PlacementMove> moves = model.Moves(turns);
        if (moves.empty()) break;
        const PlacementMove move = moves[static_cast<std::size_t>(dice.Range(0, static_cast<int>(moves.size())))];
        model.Place(move);
        steps.push_back({false, move});
    }
    return steps;
}

class RulesAgreeTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        EventsManager::ClearAllForTests();
        home = testing::EnterTemporaryHome("quillmere-agree-");
    }
    void TearDown() override {
        EventsManager::ClearAllForTests();
        testing::LeaveTemporaryHome(home);
    }
    std::filesystem::path home;
};

TEST_P(RulesAgreeTest, TheModelAndTheGameAgreeAfterEveryPlacementAndUndo) {
    ContentLoadResult content = ContentLoader::Load(kData);
    ASSERT_TRUE(content.Ok());
    BotPlayer player(*content.catalogue, kData);
    const int world = GetParam();
    const auto& levels = content.catalogue->Worlds().Worlds()[static_cast<std::size_t>(world)]->Levels();
    int undos = 0;
    Undone undone;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        for (std::uint32_t seed : {11u, 12u}) {
            const BotResult run =
                player.PlayWith(world, static_cast<int>(level), seed, [&](LevelModel& model, const LevelData& data) {
                    return RandomMovesAndUndos(model, data, seed * 31 + static_cast<std::uint32_t>(level), undone);
                });
            EXPECT_EQ(run.disagreement, "") << "world " << world << " level " << level << " seed " << seed;
            EXPECT_FALSE(run.moves.empty());
            undos += run.undos;
        }
    }
    EXPECT_GT(undos, 0) << "the runs undo now and then";
    EXPECT_GT(undone.afterAMetQuest, 0) << "some undos come once a quest is met";
    EXPECT_GT(undone.withWeather, 0) << "each world has levels with a weather";
}

INSTANTIATE_TEST_SUITE_P(Worlds, RulesAgreeTest, ::testing::Values(0, 1, 2, 3));

} // namespace
} // namespace quillmere
