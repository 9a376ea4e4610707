/*
 * Holds the achievements file to the ids the game reports and checks how mistakes in it are told.
 * The shipped file is loaded from the source tree and compared with the id constants in code.
 * Small files written to a temporary content folder then go straight to the loader for exact
 * positions, and through the whole content check to show that the loader's problems reach its
 * output and exit code.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ContentFolder.h"
#include "content/AchievementsConfig.h"
#include "content/ContentCheck.h"
#include "core/GPGSIds.h"

namespace quillmere {
namespace {

TEST(AchievementsConfig, TheShippedFileDescribesEveryAchievementTheGameReports) {
    AchievementsLoadResult loaded = AchievementsConfig::Load(std::filesystem::path(QUILLMERE_SOURCE_DIR) / "data");
    ASSERT_TRUE(loaded.Ok()) << loaded.problems.front().ToString();
    const std::string_view reported[] = {
        GPGSIds::achievement_wildlands,         GPGSIds::achievement_the_world_is_yours_2,
        GPGSIds::achievement_mix_vol2,          GPGSIds::achievement_mix_vol2_2,
        GPGSIds::achievement_star_master,       GPGSIds::achievement_your_first_planet,
        GPGSIds::achievement_sharing_is_caring, GPGSIds::achievement_oopsie_daisy,
    };
    // The ids in code and in the data are kept apart, so an id changed on one side alone is caught
    // here.
    for (std::string_view id : reported) {
        auto found = std::find_if(loaded.definitions.begin(), loaded.definitions.end(),
                                  [id](const AchievementDefinition& definition) { return definition.id == id; });
        ASSERT_NE(found, loaded.definitions.end()) << id;
        EXPECT_FALSE(found->name.empty());
        // Of the ids listed above, one counts up in steps; the other seven must unlock at once.
        EXPECT_EQ(found->IsIncremental(), id == GPGSIds::achievement_oopsie_daisy) << id;
    }
    EXPECT_EQ(loaded.definitions.size(), 31u);
}

TEST(AchievementsConfig, MistakesAreNamedByFileLineAndColumn) {
    testing::ContentFolder folder;
    folder.Write("achievements.toml", "[[achievement]]\n"
                                      "id = \"a\"\n"
                                      "name = \"A\"\n"
                                      "\n"
                                      "[[achievement]]\n"
                                      "id = \"a\"\n"
                                      "name = \"Again\"\n"
                                      "\n"
                                      "[[achievement]]\n"
                                      "id = \"has space\"\n"
                                      "name = \"B\"\n"
                                      "steps = 0\n"
                                      "\n"
                                      "[[achievement]]\n"
                                      "id = \"c\"\n"
                                      "name = \"C\"\n"
                                      "steps = -3\n");
    AchievementsLoadResult loaded = AchievementsConfig::Load(folder.Root());
    ASSERT_EQ(loaded.problems.size(), 3u);
    EXPECT_EQ(loaded.problems[0].ToString(), (folder.Root() / "achievements.toml").generic_string() +
                                                 ":6:6: duplicate achievement id \"a\" (first given at line 1)");
    EXPECT_EQ(loaded.problems[1].line, 10);
    EXPECT_EQ(loaded.problems[2].line, 17);
    EXPECT_EQ(loaded.definitions.size(), 2u);
}

TEST(AchievementsConfig, TheContentCheckReportsItsMistakes) {
    testing::ContentFolder folder;
    std::ostringstream fine;
    // The untouched folder passes first, so the later failure can come only from the file written
    // next.
    ASSERT_EQ(ContentCheck::Run(folder.Root(), nullptr, fine), 0) << fine.str();
    folder.Write("achievements.toml", "[[achievement]]\nname = \"No id\"\n");
    std::ostringstream out;
    EXPECT_EQ(ContentCheck::Run(folder.Root(), nullptr, out), 1);
    // A missing key has no place of its own, so the problem points at the table's header, 1:1.
    EXPECT_NE(out.str().find((folder.Root() / "achievements.toml").generic_string() + ":1:1: missing \"id\""),
              std::string::npos)
        << out.str();
}

} // namespace
} // namespace quillmere
