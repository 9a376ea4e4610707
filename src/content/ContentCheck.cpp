/*
 * Turns a data folder into a printed report and an exit code. Run loads the content and prints the
 * problems of the load, then those of the achievements and links, then the boards drawn twice.
 * After that it builds the levels one by one in a headless runtime through CheckLevel and prints
 * what came out of them. One running count of problems passes through these steps and decides the
 * exit code. The steps after the load share the catalogue it produced.
 */
#include "content/ContentCheck.h"

#include <map>
#include <ostream>

#include "board/GridManager.h"
#include "content/AchievementsConfig.h"
#include "content/Catalogue.h"
#include "content/ContentLoader.h"
#include "content/LevelBoard.h"
#include "content/LevelScene.h"
#include "content/LinksConfig.h"
#include "core/HexagonData.h"
#include "core/LevelData.h"
#include "core/Quest.h"
#include "core/WorldData.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace quillmere {

namespace {

// Frames of 1/60 s to step past the board's set-up.
constexpr int kSetupFrames = 30;

ContentProblem LevelProblem(const LevelBoard* board, const LevelData& level, std::string message) {
    // Without a board, or with a board of no cells, there is no position to point at, so the
    // problem names the record at 1:1. Testing for emptiness first also keeps front() below valid.
    if (!board || board->cells.empty()) return {level.RecordName(), 1, 1, std::move(message)};
    return {board->file, board->cells.front().line, board->cells.front().column, std::move(message)};
}

// What a board's drawing comes to: its layout and every cell with what it holds.
std::string Drawing(const LevelBoard& board) {
    // Cells are written in stored order, so two boards match only when layout, order, coordinates,
    // obstacle marks, path types and starting hexes agree. A pointy obstacle board starts
    // "pointy", then the first cell's coordinates, "#" and its path type's number.
    std::string drawing = board.flatCoords ? "flat" : "pointy";
    for (const BoardCell& cell : board.cells) {
        drawing += ' ' + cell.coords.ToString() + (cell.isObstacle ? "#" : "") +
                   std::to_string(static_cast<int>(cell.pathfinderType));
        if (cell.startingHex) drawing += cell.startingHex->HexName();
    }
    return drawing;
}

} // namespace

std::vector<ContentProblem> ContentCheck::RepeatedBoards(const Catalogue& catalogue) {
    std::vector<ContentProblem> problems;
    std::map<std::string, const LevelBoard*> drawn;
    for (const auto& world : catalogue.Worlds().Worlds()) {
        for (const LevelData* level : world->Levels()) {
            const LevelBoard* board = level ? catalogue.BoardOf(*level) : nullptr;
            if (!board || board->cells.empty()) continue;
            // emplace leaves an existing entry alone, so a third copy is still reported against
            // the first board, not the second.
            auto [first, fresh] = drawn.emplace(Drawing(*board), board);
            if (!fresh)
                problems.push_back({board->file, board->cells.front().line, board->cells.front().column,
                                    "the board is drawn the same as in " + first->second->file});
        }
    }
    return problems;
}

LevelCheck ContentCheck::CheckLevel(const Catalogue& catalogue, const LevelData& level, int world, int index) {
    LevelCheck check;
    check.world = world;
    check.level = index;
    check.name = level.RecordName();
    const LevelBoard* board = catalogue.BoardOf(level);
    if (!board) {
        check.problems.push_back(LevelProblem(board, level, "the level has no board"));
        return check;
    }
    // Declared outside the inner block so that it outlives the runtime: errors logged while the
    // scene is torn down can still be read below.
    engine::LogCapture log;
    {
        engine::Runtime runtime;
        LevelScene::RegisterAll(runtime, catalogue);
        runtime.LoadScene(level.SceneInfo().SceneName());
        // The instance is tested before it is used, because the scene may hold no board. 30 frames
        // of 1/60 s give the set-up half a second.
        runtime.StepUntil([] { return GridManager::Instance() && GridManager::Instance()->IsSetUp(); }, kSetupFrames);
        if (GridManager* grid = GridManager::Instance()) {
            // The numbers are copied out while the runtime still exists; with no grid they keep
            // their zero defaults.
            check.cells = static_cast<int>(grid->Grid().size());
            check.obstacles = grid->ObstacleSlotCount();
            check.gridSize = grid->GridSize();
            check.startingHexes = static_cast<int>(grid->StartingHexes().size());
            if (!grid->IsSetUp()) check.problems.push_back(LevelProblem(board, level, "the board was not set up"));
        } else {
            check.problems.push_back(LevelProblem(board, level, "the level scene holds no board"));
        }
    }
    // Log entries below Error level do not count as problems of the level.
    for (const engine::Log::Entry& entry : log.Entries())
        if (entry.level == engine::LogLevel::Error) check.problems.push_back(LevelProblem(board, level, entry.message));
    return check;
}

std::string ContentCheck::Describe(const LevelCheck& check) {
    std::string problems = check.problems.empty() ? "none" : std::to_string(check.problems.size());
    return "world " + std::to_string(check.world) + " level " + std::to_string(check.level) + " " + check.name +
           ": cells " + std::to_string(check.cells) + ", obstacles " + std::to_string(check.obstacles) + ", GridSize " +
           std::to_string(check.gridSize) + ", starting hexes " + std::to_string(check.startingHexes) + ", problems " +
           problems;
}

int ContentCheck::Run(const std::filesystem::path& dataFolder, const engine::TemplateRegistry* templates,
                      std::ostream& out) {
    ContentLoadResult loaded = ContentLoader::Load(dataFolder, {templates});
    std::size_t problems = loaded.problems.size();
    for (const ContentProblem& problem : loaded.problems) out << problem.ToString() << '\n';
    AchievementsLoadResult achievements = AchievementsConfig::LoadIfPresent(dataFolder);
    for (const ContentProblem& problem : achievements.problems) out << problem.ToString() << '\n';
    problems += achievements.problems.size();
    // The game reads its addresses at start-up and opens or shares them later.
    LinksLoadResult links = LinksConfig::Load(dataFolder);
    for (const ContentProblem& problem : links.problems) out << problem.ToString() << '\n';
    problems += links.problems.size();
    // The load hands over a catalogue even when files failed to read, so the remaining checks run
    // on whatever was loaded.
    const Catalogue& catalogue = *loaded.catalogue;
    for (const ContentProblem& problem : RepeatedBoards(catalogue)) {
        out << problem.ToString() << '\n';
        ++problems;
    }
    const auto& worlds = catalogue.Worlds().Worlds();
    for (std::size_t w = 0; w < worlds.size(); ++w) {
        const auto& levels = worlds[w]->Levels();
        for (std::size_t l = 0; l < levels.size(); ++l) {
            // The loader leaves a null slot for a level it could not load and reports the reason
            // itself, so the count is not raised again here.
            if (!levels[l]) {
                out << "world " << w << " level " << l << ": missing\n";
                continue;
            }
            LevelCheck check = CheckLevel(catalogue, *levels[l], static_cast<int>(w), static_cast<int>(l));
            out << Describe(check) << '\n';
            // The sentences as the quest panel shows them, so authors can read them.
            for (const Quest& quest : levels[l]->Quests())
                out << "  quest " << quest.QuestName() << (quest.IsHidden() ? " (hidden)" : "") << ": "
                    << quest.QuestDescription() << '\n';
            for (const ContentProblem& problem : check.problems) out << "  " << problem.ToString() << '\n';
            problems += check.problems.size();
        }
    }
    // This note is not a problem: a run without templates can still return 0.
    if (!templates) out << "template names were not checked: no templates are registered\n";
    if (problems == 0) {
        out << "content is fine\n";
        return 0;
    }
    out << problems << (problems == 1 ? " problem\n" : " problems\n");
    return 1;
}

} // namespace quillmere
