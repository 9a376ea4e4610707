// The whole journey: `quillmere bot --all` in one fresh home, run as the
// built program over the shipped content.
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../core/SaveTestProcess.h"
#include "content/ContentLoader.h"
#include "core/GPGSIds.h"

namespace quillmere {
namespace {

// The achievement that finishing each world earns, in world order.
const std::string_view kWorldAchievements[] = {
    GPGSIds::achievement_wildlands,       GPGSIds::achievement_the_world_is_yours, GPGSIds::achievement_uknown_coasts,
    GPGSIds::achievement_land_in_sight,   GPGSIds::achievement_frostbite,          GPGSIds::achievement_the_right_path,
    GPGSIds::achievement_from_the_ashes,  GPGSIds::achievement_the_first_stone,    GPGSIds::achievement_forecasts,
    GPGSIds::achievement_a_grain_of_sand, GPGSIds::achievement_frozen_embers,      GPGSIds::achievement_far_beacons,
    GPGSIds::achievement_mix_vol1,        GPGSIds::achievement_mix_vol2,
};

// The achievement that wearing the crown on every level of a world earns, from
// the second world on.
const std::string_view kCrownAchievements[] = {
    GPGSIds::achievement_the_world_is_yours_2, GPGSIds::achievement_uknown_coasts_2,
    GPGSIds::achievement_land_in_sight_2,      GPGSIds::achievement_frostbite_2,
    GPGSIds::achievement_the_right_path_2,     GPGSIds::achievement_from_the_ashes_2,
    GPGSIds::achievement_the_first_stone_2,    GPGSIds::achievement_forecasts_2,
    GPGSIds::achievement_a_grain_of_sand_2,    GPGSIds::achievement_frozen_embers_2,
    GPGSIds::achievement_far_beacons_2,        GPGSIds::achievement_mix_vol1_2,
    GPGSIds::achievement_mix_vol2_2,
};

// The achievements the file holds as unlocked: lines of "id unlocked steps".
std::vector<std::string> Unlocked(const std::string& file) {
    std::vector<std::string> ids;
    std::istringstream lines(file);
    std::string id;
    int unlocked = 0, steps = 0;
    while (lines >> id >> unlocked >> steps)
        if (unlocked) ids.push_back(id);
    return ids;
}

bool Holds(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), std::string(id)) != ids.end();
}

TEST(Journey, OneFreshHomePlaysEveryLevelInOrderAndEarnsEveryWorldsAchievement) {
    const std::string data = std::string(QUILLMERE_SOURCE_DIR) + "/data";
    ContentLoadResult content = ContentLoader::Load(data);
    ASSERT_TRUE(content.catalogue);
    const auto& worlds = content.catalogue->Worlds().Worlds();
    ASSERT_EQ(worlds.size(), std::size(kWorldAchievements)) << "fourteen worlds, ninety-eight levels";

    savetest::ScratchFolder scratch;
    const std::filesystem::path home = scratch.Path() / "home";
    const savetest::Outcome outcome =
        savetest::Run({QUILLMERE_BINARY, "--home", home.string(), "bot", "--all", "--data", data, "--seed", "7"},
                      scratch.Path(), std::chrono::seconds(600));
    ASSERT_EQ(outcome.status, 0) << outcome.err;

    // One run per level, world after world, each level after the one before: a
    // level the bot could not open would have stopped the journey.
    std::vector<std::string> expected;
    for (std::size_t w = 0; w < worlds.size(); ++w)
        for (std::size_t l = 0; l < worlds[w]->Levels().size(); ++l)
            expected.push_back("{\"world\":" + std::to_string(w) + ",\"level\":" + std::to_string(l) + ",");
    std::istringstream lines(outcome.out);
    std::string line;
    std::size_t played = 0;
    while (std::getline(lines, line)) {
        ASSERT_LT(played, expected.size()) << line;
        EXPECT_EQ(line.rfind(expected[played], 0), 0u) << line;
        EXPECT_NE(line.find("\"rank\":"), std::string::npos) << line;
        EXPECT_EQ(line.find("\"rank\":0"), std::string::npos) << "a level opened nothing: " << line;
        ++played;
    }
    EXPECT_EQ(played, expected.size());

    // The eighth world played again in the same home, three seeded runs a
    // level, until every one of its levels wears the crown.
    const std::size_t crowned = 7;
    for (std::size_t l = 0; l < worlds[crowned]->Levels().size(); ++l) {
        const savetest::Outcome again =
            savetest::Run({QUILLMERE_BINARY, "--home", home.string(), "bot", "--data", data, "--world",
                           std::to_string(crowned), "--level", std::to_string(l), "--runs", "3"},
                          scratch.Path(), std::chrono::seconds(300));
        ASSERT_EQ(again.status, 0) << again.err;
    }

    const std::vector<std::string> unlocked = Unlocked(savetest::ReadAll(home / "data" / "Achievements.txt"));
    for (std::size_t w = 0; w < worlds.size(); ++w)
        EXPECT_TRUE(Holds(unlocked, kWorldAchievements[w])) << "world " << w << ": " << kWorldAchievements[w];
    // Stars gathered on the way to the thirteenth world.
    EXPECT_TRUE(Holds(unlocked, GPGSIds::achievement_star_master));
    // A world crowned in every level holds its crown achievement, and only such a world.
    for (std::size_t w = 1; w < worlds.size(); ++w) {
        const savetest::Outcome saved =
            savetest::Run({QUILLMERE_BINARY, "save", "dump",
                           (home / "data" / ("WorldSaveData" + std::to_string(w) + ".txt")).string()},
                          scratch.Path(), std::chrono::seconds(60));
        ASSERT_EQ(saved.status, 0) << saved.err;
        const bool everyCrown = saved.out.find("\"platinum\":false") == std::string::npos;
        if (w == crowned) {
            EXPECT_TRUE(everyCrown) << saved.out;
        }
        EXPECT_EQ(Holds(unlocked, kCrownAchievements[w - 1]), everyCrown) << "world " << w << ": " << saved.out;
    }
}

} // namespace
} // namespace quillmere
