/*
 * Guards the content that ships with the game, through the loader in this process and through the
 * built program run as a command. The first group loads data/ and checks that it has no problems,
 * that every level has a board, that no type or quest lies idle, that no quest is met at the start
 * and that the worlds differ from one another. The second group runs the check and bot commands,
 * on data/ or on small folders with one mistake put in, and compares exit codes and messages.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "art/HexTypeArt.h"
#include "art/WorldStyle.h"
#include "content/ContentCheck.h"
#include "content/ContentLoader.h"
#include "content/GameTemplates.h"
#include "content/LevelBoard.h"
#include "content/LevelModelBuilder.h"
#include "core/EventsManager.h"
#include "core/QuestData_Pathfinder.h"
#include "core/QuestData_Terraformer_Transform.h"
#include "core/WeatherData.h"

#include "ContentFolder.h"

namespace quillmere {
namespace {

const std::filesystem::path kData = std::filesystem::path(QUILLMERE_SOURCE_DIR) / "data";

TEST(ShippedContent, LoadsWithoutProblems) {
    ContentLoadResult result = ContentLoader::Load(kData);
    // Every problem becomes a failure of its own and the test goes on, so one run lists them all.
    for (const ContentProblem& problem : result.problems) ADD_FAILURE() << problem.ToString();
    const Catalogue& catalogue = *result.catalogue;
    ASSERT_GE(catalogue.Worlds().Worlds().size(), 1u);
    for (const WorldData* world : catalogue.Worlds().Worlds()) {
        ASSERT_EQ(world->Levels().size(), 7u);
        for (const LevelData* level : world->Levels()) {
            ASSERT_NE(level, nullptr);
            EXPECT_GE(level->Quests().size(), 3u);
            EXPECT_NE(catalogue.BoardOf(*level), nullptr);
        }
    }
    for (const char* shape : {"Single", "Pair", "Line3", "Triangle", "Bent3", "Line4", "Diamond4"})
        EXPECT_NE(catalogue.FindTile(shape), nullptr) << shape;
    const HexJointSetting* road = catalogue.JointSettingOf(*catalogue.FindHex("Road"));
    ASSERT_NE(road, nullptr);
    EXPECT_TRUE(road->automatic);
    // The whole list is compared, so a second database for the road would fail as well. Grass,
    // which has no joints, must give null and not an empty setting.
    EXPECT_EQ(road->databases, (std::vector<const HexJointDatabase*>{catalogue.FindJointDatabase("Joints_Road")}));
    EXPECT_EQ(catalogue.JointSettingOf(*catalogue.FindHex("Grass")), nullptr);
}

TEST(ShippedContent, EveryLevelBuildsItsBoard) {
    EventsManager::ClearAllForTests();
    std::ostringstream out;
    int status = ContentCheck::Run(kData, nullptr, out);
    EXPECT_EQ(status, 0) << out.str();
    // The text pins this level as drawn: redrawing its board or changing its starting hexes means
    // changing this line too. With no obstacles, GridSize equals the 44 cells.
    EXPECT_NE(
        out.str().find("world 0 level 6 w0_l6: cells 44, obstacles 0, GridSize 44, starting hexes 3, problems none"),
        std::string::npos)
        << out.str();
}

// The hex types a level can show: on its tile list, on its board, brought by
// its weather or left by its transforms.
void AddTypesOf(const Catalogue& catalogue, const LevelData& level, std::set<const HexagonData*>& types) {
    std::string word;
    // The added newline ends the last word, which would otherwise be lost when the text has no
    // line break at its end. In "Grass,3" the comma ends "Grass", which is a type and is kept; the
    // newline ends "3", which names no type and is dropped.
    for (char c : level.LevelTilesCsv() + "\n") {
        if (c != ',' && c != '\n' && c != '\r') {
            word += c;
            continue;
        }
        if (const HexagonData* type = catalogue.FindHex(word)) types.insert(type);
        word.clear();
    }
    // A null pointer among these does no harm, because the caller only looks up the addresses of
    // catalogue records in the set.
    for (const BoardCell& cell : catalogue.BoardOf(level)->cells) types.insert(cell.startingHex);
    if (const WeatherData* weather = level.Weather().data) types.insert(weather->HexWeatherOn());
    for (const Quest& quest : level.Quests()) {
        // Null for quests of another kind, which leave no new types on the board.
        if (const QuestData_Terraformer_Transform* transform = quest.TerraformerTransformQuestData()) {
            types.insert(transform->TransformedContiguous());
            types.insert(transform->TransformedSurrounded());
        }
    }
}

TEST(ShippedContent, EveryHexTypeAndQuestIsUsedAndEveryTypeHasALookOfItsOwn) {
    ContentLoadResult result = ContentLoader::Load(kData);
    ASSERT_TRUE(result.catalogue);
    const Catalogue& catalogue = *result.catalogue;
    std::set<const HexagonData*> types;
    std::set<const QuestData*> quests;
    for (const WorldData* world : catalogue.Worlds().Worlds()) {
        for (const LevelData* level : world->Levels()) {
            AddTypesOf(catalogue, *level, types);
            for (const Quest& quest : level->Quests()) quests.insert(quest.QuestData());
        }
    }
    // Types and quests are matched by address, so the sets and these records must come from the
    // same load.
    for (const HexagonData& type : catalogue.hexes) {
        EXPECT_TRUE(types.count(&type)) << type.HexName() << " is in no level";
        // A type the art does not know is drawn as grass, which would pass for a meadow.
        EXPECT_TRUE(type.HexName() == "Grass" || GameTemplates::ArtFor(type).name != "Grass") << type.HexName();
    }
    for (const auto& quest : catalogue.QuestRecords())
        EXPECT_TRUE(quests.count(quest.get())) << quest->QuestName() << " is asked for by no level";
}

// A quest the drawn board already meets before the first tile is a star
// given for nothing: every quest of every level must ask for play.
TEST(ShippedContent, NoQuestIsMetBeforeTheFirstTile) {
    ContentLoadResult result = ContentLoader::Load(kData);
    ASSERT_TRUE(result.catalogue);
    const Catalogue& catalogue = *result.catalogue;
    for (const WorldData* world : catalogue.Worlds().Worlds()) {
        for (const LevelData* level : world->Levels()) {
            std::optional<LevelModel> model = LevelModelBuilder::Build(catalogue, *level, 1);
            ASSERT_TRUE(model) << level->SceneInfo().SceneName();
            // Progress is read after the start and before any tile is placed, so it counts only
            // what the starting board gives.
            model->Start();
            for (std::size_t quest = 0; quest < level->Quests().size(); ++quest)
                EXPECT_LT(model->Progress(static_cast<int>(quest)), 1.0f)
                    << level->SceneInfo().SceneName() << ": " << level->Quests()[quest].QuestName()
                    << " is met before the first tile";
        }
    }
}

// Worlds 0 and 1 keep the game's first look; every later world brings its own
// balloon, sky and tune, so that no two map pages or balloon flights look alike.
TEST(ShippedContent, EveryWorldAfterTheFirstTwoHasAStyleOfItsOwn) {
    ContentLoadResult result = ContentLoader::Load(kData);
    ASSERT_TRUE(result.catalogue);
    const int worlds = static_cast<int>(result.catalogue->Worlds().Worlds().size());
    for (int world = 2; world < worlds; ++world) {
        SCOPED_TRACE(world);
        const art::WorldStyle* style = art::WorldStyle::Of(world);
        ASSERT_NE(style, nullptr);
        // Comparing only with earlier worlds covers each pair once. The earlier style needs no
        // null check, as its own turn in the outer loop would already have ended the test.
        for (int other = 2; other < world; ++other) {
            const art::WorldStyle* earlier = art::WorldStyle::Of(other);
            EXPECT_NE(style->balloon, earlier->balloon) << "world " << other;
            EXPECT_NE(style->skyZenith, earlier->skyZenith) << "world " << other;
            EXPECT_NE(style->melody, earlier->melody) << "world " << other;
        }
    }
}

TEST(ShippedContent, FourteenWorldsOfSevenLevelsEachWithPicturesAndATuneOfTheirOwn) {
    ContentLoadResult result = ContentLoader::Load(kData);
    ASSERT_TRUE(result.catalogue);
    const Catalogue& catalogue = *result.catalogue;
    const auto& worlds = catalogue.Worlds().Worlds();
    ASSERT_EQ(worlds.size(), 14u);
    // One set for all five kinds of name over all worlds, so 14 * 5 = 70 names must differ. A
    // picture used for both the sky and the terrain of one world would fail too.
    std::set<std::string> names;
    for (std::size_t w = 0; w < worlds.size(); ++w) {
        const WorldData& world = *worlds[w];
        SCOPED_TRACE(world.WorldInfoName());
        EXPECT_EQ(world.Levels().size(), 7u);
        EXPECT_FALSE(world.WorldInfoDescription().empty());
        for (const std::string& name : {world.WorldClip(), world.ImageBalloon(), world.ImageSky(), world.ImageTerrain(),
                                        world.WorldImageBackground()})
            EXPECT_TRUE(names.insert(name).second) << name << " is named by another world too";
        for (const std::string& hex : world.WorldNewHex()) EXPECT_NE(catalogue.FindHex(hex), nullptr) << hex;
    }
}

// Runs the built program through the shell and returns its exit code with everything it printed.
// Error output is joined to standard output, so messages are found whichever stream they went to.
// The arguments reach the shell as written, so spaces separate them.
std::pair<int, std::string> RunProgram(const std::string& arguments) {
    std::string command = std::string(QUILLMERE_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[512];
    while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    // pclose gives a wait status and not the exit code, which has to be taken out of it. A program
    // ended by a signal has no exit code and is reported as -1, which no test takes for success.
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(CheckCommand, PassesOnTheShippedContentAndFailsNamingTheFileLineAndColumn) {
    auto [fine, report] = RunProgram("check --data " + kData.string());
    EXPECT_EQ(fine, 0) << report;
    EXPECT_NE(report.find("world 0 level 0 w0_l0: cells 19"), std::string::npos) << report;

    testing::ContentFolder folder;
    // Three blanks put the first cell of the upper row at column 4, the column the message must
    // name. The line number counts from the top of the whole file, where other lines come before
    // the drawing.
    folder.Write("levels/l3.toml", testing::ContentFolder::Level("   . .\n. . .\n"));
    auto [failed, problems] = RunProgram("check --data " + folder.Root().string());
    EXPECT_NE(failed, 0) << problems;
    EXPECT_NE(problems.find((folder.Root() / "levels/l3.toml").generic_string() + ":11:4: the first cell of this row"),
              std::string::npos)
        << problems;
    // The board is still summed up in spite of the problem: 2 + 3 = 5 cells.
    EXPECT_NE(problems.find("world 0 level 3 l3: cells 5"), std::string::npos) << problems;
}

TEST(CheckCommand, PrintsTheAuthoringMessageOfAShortWorldOnce) {
    testing::ContentFolder folder;
    std::string world = testing::ContentFolder::DefaultFiles().at("worlds/w.toml");
    // Takes one level out of the world's list. The erased length is that of the same text that is
    // searched for, so the two literals must be kept alike.
    world.erase(world.find("    \"levels/l6.toml\",\n"), std::string("    \"levels/l6.toml\",\n").size());
    folder.Write("worlds/w.toml", world);
    auto [status, report] = RunProgram("check --data " + folder.Root().string());
    EXPECT_EQ(status, 1) << report;
    // The same wording serves for a world with too few levels, as here.
    const std::string message = "Level count for w exceeds 7";
    const std::size_t first = report.find(message);
    // This has to stop the test: with npos, first + 1 wraps round to 0, and the search for a
    // second copy would pass although there was no first.
    ASSERT_NE(first, std::string::npos) << report;
    EXPECT_EQ(report.find(message, first + 1), std::string::npos) << report;
}

TEST(BotCommand, RefusesAchievementsItCannotReport) {
    testing::ContentFolder folder;
    folder.Write("achievements.toml", "[[achievement]]\nid = \"a b\"\nname = \"A\"\n");
    auto [status, report] = RunProgram("bot --data " + folder.Root().string() + " --world 0 --level 0");
    EXPECT_EQ(status, 1) << report;
    EXPECT_NE(report.find((folder.Root() / "achievements.toml").generic_string() + ":2:6: an achievement id"),
              std::string::npos)
        << report;
    // No result may be printed either: the command has to refuse before it reports a played level.
    EXPECT_EQ(report.find("\"completed\""), std::string::npos) << report;
}

} // namespace
} // namespace quillmere
