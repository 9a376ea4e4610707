/*
 * Plays one level on the rules' model and through the game's own services, and records in the
 * result the first point where the two part. Play hands its planner to PlayWith; PlayWith and
 * Replay both run inside InLevel, which starts a runtime, enters the level and listens to the
 * events. PlayThrough then makes each step in the game first and on the model second, comparing
 * them after every step. The model can be built only once the level is entered, since it takes its
 * supply seed from the running TileManager. The event handlers share m_Placed and m_Ended with the
 * playing code, and InLevel resets both for each run.
 */
#include "app/BotPlayer.h"

#include <algorithm>

#include "app/BotEstimate.h"
#include "app/BotSearch.h"
#include "app/BotStage.h"
#include "board/GridManager.h"
#include "board/GridModel.h"
#include "board/GridSlot.h"
#include "content/Catalogue.h"
#include "content/LevelModelBuilder.h"
#include "content/MenuScene.h"
#include "core/EventsManager.h"
#include "core/LevelData.h"
#include "core/WorldData.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "level/GameManager.h"
#include "rules/BoardRules.h"
#include "tiles/Tile.h"
#include "tiles/TileController.h"
#include "tiles/TileManager.h"
#include "tiles/TilePlacement.h"

namespace quillmere {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Frame limits for waiting on the game: at kFrame a step, 120 frames are two seconds of game time
// and 30 are half a second.
constexpr int kEnterFrames = 120;
constexpr int kHoverFrames = 30;
// A level that keeps taking tiles (over replaceable hexes) is ended with the
// button after this many placements per playable cell.
constexpr int kPlacementsPerCell = 3;
// The bot's dice follow the game's seed without drawing from the game's own generator.
constexpr std::uint32_t kBotDiceSalt = 0x9e3779b9u;

// A running minimum: `known` carries the smallest count of earlier offers, so the result can only
// fall. With 3 known, an offer of 4 and 2 hexes gives 2, and a later offer of 4 still gives 2.
// Negative entries are empty places of the tray and are skipped.
int SmallestOffered(const LevelModel& model, int known) {
    for (int tile : model.Supply().Offer())
        if (tile >= 0) known = std::min(known, model.Supply().ShapeOf(tile).hexCount);
    return known;
}

// A greedy or random run on the model, with an undo for a fresh draw where
// the tray offers one and nothing on offer brings an open quest nearer.
std::vector<BotStep> PlayStepByStep(LevelModel& model, const LevelData& level, BotPlanner& planner,
                                    const std::vector<int>& turns, int cap) {
    BotEstimate estimate(level.Mode() == GameModes::Tutorial);
    const bool drawsAnew =
        level.Mode() == GameModes::DefaultCSV ||
        (level.Mode() == GameModes::Tutorial && level.GetTileTypeSelection() == TileSelectionType::DEFAULT);
    std::vector<BotStep> steps;
    // Starts far above a tile's hex count, so that the first tile on offer replaces it.
    int smallest = 1 << 20;
    // The placement count at which the bot last undid, so each placement is drawn again at most once.
    int redrawnAt = -1;
    // The run stops when the level is over, when the cap is reached or when the planner finds no
    // move; Plan ends the level itself in the last two cases.
    while (!model.IsOver() && model.Placements() < cap) {
        smallest = SmallestOffered(model, smallest);
        estimate.SetSmallestTile(smallest);
        std::optional<PlacementMove> move = planner.Choose(model, turns, estimate);
        if (!move) break;
        // The move is tried on a copy, so the model still stands before it if the bot decides to
        // undo instead.
        LevelModel after = model;
        after.Place(*move);
        // Stale means that the move raises the quest value by no more than rounding noise; an
        // unchanged value counts as stale too.
        const bool stale = estimate.QuestValue(after) <= estimate.QuestValue(model) + 1e-9;
        if (drawsAnew && redrawnAt != model.Placements() && stale && !model.AllQuestsCompleted() &&
            model.UndoOffered(level.IsUndoDisabled())) {
            // The undo takes back the previous placement, not the move just tried. From 5
            // placements it leaves 4 and sets redrawnAt to 5, so once the next placement brings
            // the count back to 5, a stale move is played rather than undone again.
            model.Undo();
            steps.push_back({true, {}});
            redrawnAt = model.Placements() + 1;
            continue;
        }
        // The tried copy already holds the placement, so it becomes the model and the move is not
        // made a second time.
        model = std::move(after);
        steps.push_back({false, *move});
    }
    return steps;
}

// Why a move of a list cannot be played at all on the level as it stands,
// or nothing: a hand-made or damaged list is refused at its first such move,
// and so is an undo the tray would not offer a player there.
std::string Refusal(const BotStep& step, const LevelModel& model, const LevelData& level) {
    // Whether an undo exists at all is asked first, because the later reasons speak of a last
    // placement. An offered undo returns an empty reason; the rest only picks the wording.
    if (step.undo) {
        if (!model.CanUndo() || model.IsOver()) return "there is nothing to undo";
        if (model.UndoOffered(level.IsUndoDisabled())) return {};
        if (level.IsUndoDisabled()) return "the level has no undo";
        return model.LastPlacementMetQuest() ? "no undo is offered after a placement that meets a quest"
                                             : "no undo is offered after a placement that changes the weather";
    }
    const PlacementMove& move = step.move;
    if (move.turns < 0 || move.turns > 5) return "a tile turns 0 to 5 times";
    if (move.turns != 0 && level.IsRotationDisabled()) return "the level does not turn tiles";
    const std::vector<int>& offer = model.Supply().Offer();
    // The slot's range is checked before the offer is indexed with it below.
    if (move.slot < 0 || move.slot >= static_cast<int>(offer.size()))
        return "the tray holds " + std::to_string(offer.size()) + " tiles";
    if (offer[static_cast<std::size_t>(move.slot)] < 0) return "that place of the tray is empty";
    // Only the pivot cell is checked here. Whether the whole tile fits there is left to the
    // model's CanPlace, which PlayThrough asks afterwards.
    if (model.Board().IndexOf(move.pivot) < 0) return "the board has no such cell";
    return {};
}

} // namespace

// The catalogue is kept by reference and must outlive the player; the folder is stored by value.
BotPlayer::BotPlayer(const Catalogue& catalogue, std::filesystem::path contentFolder)
    : m_Catalogue(catalogue), m_ContentFolder(std::move(contentFolder)) {}

// The frame shared by all runs: `run` is called only when the level was entered, so it may use the
// game's services at once. Whatever it finds goes into the result it is handed.
template <class Run>
BotResult BotPlayer::InLevel(int world, int level, std::uint32_t seed, BotStage& stage, Run&& run) {
    BotResult result;
    result.world = world;
    result.level = level;
    result.seed = seed;
    m_Placed = 0;
    m_Ended = false;
    // The services' notes (sign-in, missing looks) are not the bot's output.
    engine::LogCapture log;
    engine::Runtime runtime;
    // The seed is set before the stage is dressed and the level entered, so that random draws made
    // on the way in depend on it as well.
    runtime.GetRandom().SetSeed(seed);
    // A stage that cannot be dressed skips Enter, and either failure gives the same report below.
    const bool entered = stage.Dress(runtime, m_Catalogue, m_ContentFolder) && Enter(runtime, world, level);
    if (entered) {
        // Listening starts only after the level is entered, so nothing raised on the way in counts
        // as a placement or an end.
        EventsManager::TilePlaced.Add(this, &BotPlayer::OnTilePlaced);
        EventsManager::LevelCompleted.Add(this, &BotPlayer::OnLevelCompleted);
        run(runtime, *GameManager::Instance()->CurrentLevel(), result);
        // The events are static and outlive this run, so the handlers are taken off before the
        // stage is left.
        EventsManager::TilePlaced.Remove(this, &BotPlayer::OnTilePlaced);
        EventsManager::LevelCompleted.Remove(this, &BotPlayer::OnLevelCompleted);
    } else {
        result.disagreement = "the level could not be entered";
    }
    // The stage is left after a failed entry too, and is told which of the two happened.
    stage.Leave(runtime, entered);
    return result;
}

// The planner returns only steps, so the time-limit flag comes out through a captured local and is
// copied once the run is done. It stays false when no search ran.
BotResult BotPlayer::Play(int world, int level, std::uint32_t seed, BotPlanner::Strategy strategy,
                          BotSearch::Budget budget) {
    bool outOfTime = false;
    BotResult result = PlayWith(world, level, seed, [&](LevelModel& model, const LevelData& data) {
        return Plan(model, data, strategy, seed, budget, &outOfTime);
    });
    result.outOfTime = outOfTime;
    return result;
}

BotResult BotPlayer::PlayWith(int world, int level, std::uint32_t seed, const Planner& plan) {
    BotStage headless;
    return InLevel(world, level, seed, headless,
                   [&](engine::Runtime& runtime, const LevelData& data, BotResult& result) {
                       std::optional<LevelModel> model = ModelOf(data);
                       if (!model) {
                           result.disagreement = "the level has no drawn board";
                           return;
                       }
                       // The planner runs its copy to the end of the level, while the first model
                       // stays at the start for PlayThrough to advance move by move beside the
                       // game.
                       LevelModel planned = *model;
                       result.moves = plan(planned, data);
                       // A false return means that PlayThrough has already written the reason,
                       // which the final comparison must not overwrite.
                       if (!PlayThrough(runtime, data, result.moves, *model, result)) return;
                       result.disagreement = Compare(*model, result);
                   });
}

BotResult BotPlayer::Replay(int world, int level, std::uint32_t seed, const std::vector<BotStep>& moves) {
    BotStage headless;
    return Replay(world, level, seed, moves, headless);
}

// Nothing is planned here; the model serves to check each given move and to compare with the game.
// The result takes the whole list before play begins, so a run that is refused halfway still
// reports all its moves.
BotResult BotPlayer::Replay(int world, int level, std::uint32_t seed, const std::vector<BotStep>& moves,
                            BotStage& stage) {
    return InLevel(world, level, seed, stage, [&](engine::Runtime& runtime, const LevelData& data, BotResult& result) {
        result.moves = moves;
        std::optional<LevelModel> model = ModelOf(data);
        if (!model) {
            result.disagreement = "the level has no drawn board";
            return;
        }
        if (PlayThrough(runtime, data, moves, *model, result)) result.disagreement = Compare(*model, result);
    });
}

bool BotPlayer::Enter(engine::Runtime& runtime, int world, int level) {
    const auto& worlds = m_Catalogue.Worlds().Worlds();
    // Both indices are checked before a scene is loaded, and a null entry in the world's levels
    // counts as no level.
    if (world < 0 || world >= static_cast<int>(worlds.size())) return false;
    const WorldData& chosen = *worlds[static_cast<std::size_t>(world)];
    if (level < 0 || level >= static_cast<int>(chosen.Levels().size()) ||
        !chosen.Levels()[static_cast<std::size_t>(level)])
        return false;
    runtime.LoadScene(MenuScene::RecordName);
    runtime.StepFrames(2, kFrame);
    GameManager* game = GameManager::Instance();
    if (!game) return false;
    // As the level selection page does: the world's page, then the level's button.
    EventsManager::WorldSelected.Raise(chosen, world);
    game->SelectLevel(level);
    // Read after SelectLevel, since the scene to wait for belongs to the level that has just
    // become current.
    const std::string scene = game->CurrentLevel()->SceneInfo().SceneName();
    // The scene's name alone is not enough: ModelOf, PlayThrough and Place use the tile manager
    // and the placement driver without a null check, so entry succeeds only when these exist and
    // the grid is set up.
    return runtime.StepUntil(
        [&] {
            return runtime.ActiveScene().Name() == scene && GridManager::Instance() &&
                   GridManager::Instance()->IsSetUp() && TileManager::Instance() && TilePlacement::Instance();
        },
        kEnterFrames, kFrame);
}

std::optional<LevelModel> BotPlayer::ModelOf(const LevelData& level) const {
    // Seeded as the game seeded its supply when the level started.
    std::optional<LevelModel> model =
        LevelModelBuilder::Build(m_Catalogue, level, TileManager::Instance()->SupplySeed());
    // Started before it is handed out, so the planner's copy and the one played beside the game
    // begin from the same state.
    if (model) model->Start();
    return model;
}

// Works on the model alone and leaves it at the end of the run whose steps are returned. The same
// start, seed and strategy give the same greedy or random plan, whereas a search may also depend
// on its time limit.
std::vector<BotStep> BotPlayer::Plan(LevelModel& model, const LevelData& level, BotPlanner::Strategy strategy,
                                     std::uint32_t seed, BotSearch::Budget budget, bool* outOfTime) {
    const std::vector<int> turns =
        level.IsRotationDisabled() ? std::vector<int>{0} : std::vector<int>{0, 1, 2, 3, 4, 5};
    // A board of 20 cells allows 60 placements; the lower bound of 1 keeps the cap at 3 even for a
    // grid size of zero.
    const int cap = kPlacementsPerCell * std::max(1, model.Board().GridSize());
    engine::Random dice(seed ^ kBotDiceSalt);
    BotPlanner greedy(BotPlanner::Strategy::Greedy, dice);
    BotPlanner random(BotPlanner::Strategy::Random, dice);
    // Kept because the greedy run below advances the model, while the search has to begin at the
    // start again.
    LevelModel start = model;
    std::vector<BotStep> steps =
        PlayStepByStep(model, level, strategy == BotPlanner::Strategy::Random ? random : greedy, turns, cap);
    // A run stopped by the cap or for want of a move is ended here, as PlayThrough later does with
    // the complete-level button, so the crown and score read below belong to an ended level.
    if (!model.IsOver()) model.End();
    // A greedy run that already wins the crown is kept without a search, and outOfTime is then
    // left untouched.
    if (strategy != BotPlanner::Strategy::Search || model.Crown()) return steps;
    // The greedy run is the one to beat.
    BotEstimate estimate(level.Mode() == GameModes::Tutorial);
    BotSearch search(turns, estimate, cap);
    BotSearch::Found found = search.Run(start, budget);
    if (outOfTime) *outOfTime = found.outOfTime;
    // A tie keeps the greedy run. When the search wins, its level and its steps are taken
    // together, so the model still matches the returned list.
    if (BotSearch::Score(found.level) <= BotSearch::Score(model)) return steps;
    model = found.level;
    return found.steps;
}

bool BotPlayer::PlayThrough(engine::Runtime& runtime, const LevelData& level, const std::vector<BotStep>& moves,
                            LevelModel& model, BotResult& result) {
    GameManager& game = *GameManager::Instance();
    const bool mayTurn = !level.IsRotationDisabled();
    bool played = true;
    // Compared once before the first move, so a difference in the starting state is not blamed on
    // that move.
    std::string parted = CompareInPlay(model, level);
    if (!parted.empty()) {
        result.disagreement = "at the start: " + parted;
        played = false;
    }
    // Moves left over once the game has ended the level are not played.
    for (std::size_t i = 0; played && i < moves.size() && !m_Ended; ++i) {
        const std::string which = "move " + std::to_string(i + 1) + " of " + std::to_string(moves.size()) + " (" +
                                  BotStep::ToJson({moves[i]}) + ")";
        // Asked before the game is touched, so a refused move leaves both game and model as they
        // were.
        if (const std::string refused = Refusal(moves[i], model, level); !refused.empty()) {
            result.disagreement = "the game would not take " + which + ": " + refused;
            played = false;
            break;
        }
        if (moves[i].undo) {
            EventsManager::Undo.Raise();
            // The game gets one frame to act on the undo before the two are compared.
            runtime.Step(kFrame);
            model.Undo();
            ++result.undos;
            // Placements are counted net of undos: five placements and one undo are reported as 4
            // placements and 1 undo.
            --result.placements;
        } else if (!model.CanPlace(moves[i].move) || !Place(runtime, moves[i].move, mayTurn)) {
            // The model is asked first, so a move the rules reject raises no input in the game. A
            // move that the rules allow but the game does not place ends up here as well.
            result.disagreement = "the game would not take " + which;
            played = false;
            break;
        } else {
            // The model follows only after the game has placed the tile, so both hold the same
            // number of placements when they are compared.
            model.Place(moves[i].move);
            ++result.placements;
        }
        parted = CompareInPlay(model, level);
        if (!parted.empty()) {
            result.disagreement = "after " + which + ": " + parted;
            played = false;
        }
    }
    // Must be read before the button is pressed below: that event also reaches OnLevelCompleted
    // and sets m_Ended, which would make every run look as if it had ended by itself.
    result.completed = m_Ended;
    // The complete-level button of the quest panel.
    if (!m_Ended) EventsManager::LevelCompleted.Raise();
    model.End();
    // One more frame for the game to act on the end before its rank, crown and save state are
    // read. This is done after a refused or differing move too, so such a result still carries
    // them.
    runtime.Step(kFrame);
    result.rank = game.CurrentRank();
    result.platinum = game.IsPlatinum();
    // The rules' own reading of the rank: CompareInPlay holds the game's rank and hidden count to the model's.
    result.opensNext = model.OpensNext();
    result.saved = game.ResultSaved();
    if (!result.saved) result.saveProblem = game.SaveProblem();
    return played;
}

// Returns the first difference found, from the quests to the tile supply, so one text names one
// cause even when several things differ.
std::string BotPlayer::CompareInPlay(const LevelModel& model, const LevelData& level) const {
    const GameManager& flow = *GameManager::Instance();
    for (std::size_t i = 0; i < level.Quests().size(); ++i) {
        const float inGame = flow.GetQuestProgress(level.Quests()[i]);
        const float inModel = model.Progress(static_cast<int>(i));
        // The floats are compared exactly, without a tolerance: the game and the model have to
        // arrive at the very same progress value.
        if (inGame != inModel)
            return "quest " + std::to_string(i + 1) + " stands at " + std::to_string(inGame) + " in the game, " +
                   std::to_string(inModel) + " in the model";
    }
    if (flow.CurrentRank() != model.Rank())
        return "rank " + std::to_string(flow.CurrentRank()) + " in the game, " + std::to_string(model.Rank()) +
               " in the model";
    if (flow.CurrentHiddenQuest() != model.HiddenCounted())
        return std::to_string(flow.CurrentHiddenQuest()) + " hidden quests count in the game, " +
               std::to_string(model.HiddenCounted()) + " in the model";
    // m_Ended comes from the game's event, so this also catches a level that the game ended
    // earlier or later than the rules do.
    if (m_Ended != model.IsOver())
        return std::string("the level ") + (m_Ended ? "ended" : "goes on") + " in the game, not in the model";
    const TileManager& supply = *TileManager::Instance();
    // The supplies are compared as a whole; the code below only looks for a more telling
    // description. Differing hex types on a line replace the general wording, and the last such
    // line is the one named.
    if (!(supply.Model() == model.Supply())) {
        const SupplyModel& game = supply.Model();
        const SupplyModel& rules = model.Supply();
        std::string what = game.Offer() != rules.Offer() ? "offers other tiles" : "stands otherwise";
        for (int i = 0; i < game.PoolSize() && i < rules.PoolSize(); ++i)
            if (game.TypesOf(i) != rules.TypesOf(i)) what = "holds other hex types on line " + std::to_string(i + 1);
        return "the game's tile supply " + what + " than the model's";
    }
    return {};
}

// Plays one placement by input alone, in the order turn, finger position, pick, wait, lift. The
// wanted turns are first brought into 0 to 5, so 7 would ask for 1 and -1 for 5. A missing cell,
// camera or tile returns false before any input is raised.
bool BotPlayer::Place(engine::Runtime& runtime, const PlacementMove& move, bool mayTurn) {
    TilePlacement& driver = *TilePlacement::Instance();
    const std::vector<Tile*>& offer = TileManager::Instance()->activeTiles;
    GridSlot* cell = GridManager::Instance()->SlotAt(move.pivot);
    engine::Camera* camera = engine::Camera::Main();
    if (!cell || !camera || move.slot < 0 || move.slot >= static_cast<int>(offer.size()) ||
        !offer[static_cast<std::size_t>(move.slot)])
        return false;
    Tile& tile = *offer[static_cast<std::size_t>(move.slot)];
    // The tray's rotate control turns the next picked tile; each press turns it back by 60 degrees.
    while (mayTurn && BoardRules::TurnsOf(driver.TileRotation()) != ((move.turns % 6) + 6) % 6)
        EventsManager::RotateTileInput.Raise(1);
    // The finger works in screen coordinates, so the cell's centre goes through the camera. The
    // position is sent before the tile is picked, so the driver already knows where the finger is.
    const glm::vec3 screen = camera->WorldToScreenPoint(cell->GetTransform().Position());
    EventsManager::TouchInputPosition.Raise({screen.x, screen.y});
    driver.OnTileSelected(tile);
    // Both conditions are needed: the tile must hover over the wanted cell itself, and it must fit
    // there.
    const bool fits = runtime.StepUntil(
        [&] {
            TileController* placing = driver.CurrentTile();
            return driver.HoveredSlot() == cell && placing && placing->CanPlace();
        },
        kHoverFrames, kFrame);
    // The finger is lifted even if the tile never fitted, so the touch does not carry over into
    // what follows. Success needs the fit and a counted TilePlaced event, which shows that the
    // game really accepted the tile.
    const int before = m_Placed;
    EventsManager::TouchInputUp.Raise();
    runtime.Step(kFrame);
    return fits && m_Placed > before;
}

// The closing comparison, made after PlayThrough has ended the level on both sides; like
// CompareInPlay it stops at the first difference.
std::string BotPlayer::Compare(const LevelModel& model, const BotResult& result) const {
    if (result.rank != model.Rank())
        return "rank " + std::to_string(result.rank) + " in the game, " + std::to_string(model.Rank()) +
               " in the model";
    if (result.platinum != model.Crown())
        return std::string("crown ") + (result.platinum ? "won" : "missed") + " in the game, not in the model";
    const GridManager* grid = GridManager::Instance();
    if (!grid) return "the game has no board";
    // Reads the live grid into the rules' own board type, so that the two boards can be compared
    // cell by cell.
    const BoardModel board = GridModel::Of(*grid, &m_Catalogue.Hexes());
    const BoardModel& expected = model.Board();
    // The sizes must agree first, since the loop uses one index for both boards.
    if (board.Size() != expected.Size()) return "the game's board has another number of cells";
    for (int cell = 0; cell < board.Size(); ++cell)
        if (board.CoordsOf(cell) != expected.CoordsOf(cell) || board.TypeAt(cell) != expected.TypeAt(cell))
            return "the cell " + expected.CoordsOf(cell).ToString() + " holds another hex in the game";
    if (board.AvailableCells() != expected.AvailableCells()) return "the game's free cells differ from the model's";
    if (board.ReplaceableCells() != expected.ReplaceableCells())
        return "the game's handed-over cells differ from the model's";
    return {};
}

// Counts events, not cells, so a tile of several hexes adds one. Place only checks that the count
// has risen.
void BotPlayer::OnTilePlaced(const std::vector<GridSlot*>&) {
    ++m_Placed;
}

// Runs for the game's own ending and for the button press in PlayThrough alike.
void BotPlayer::OnLevelCompleted() {
    m_Ended = true;
}

} // namespace quillmere
