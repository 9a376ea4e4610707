#include "app/BotPlayer.h"

#include <algorithm>
#include <cmath>

#include "app/BotBoard.h"
#include "app/BotEstimate.h"
#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "content/Catalogue.h"
#include "content/GameTemplates.h"
#include "content/LevelLook.h"
#include "content/LevelScene.h"
#include "content/MenuScene.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/LevelData.h"
#include "core/WorldData.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "tiles/Tile.h"
#include "tiles/TileController.h"
#include "tiles/TileManager.h"
#include "tiles/TilePlacement.h"

namespace quillmere {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kEnterFrames = 120;
constexpr int kHoverFrames = 30;
// A level that keeps taking tiles (over replaceable hexes) is ended with the
// button after this many placements per playable cell.
constexpr int kPlacementsPerCell = 3;
// The bot's dice follow the game's seed without drawing from the game's own generator.
constexpr std::uint32_t kBotDiceSalt = 0x9e3779b9u;

// The driver's turn in steps of 60 degrees, from 0 to 5.
int DriverTurns() {
    const int turns = static_cast<int>(std::lround(TilePlacement::Instance()->TileRotation() / 60.0f));
    return ((turns % 6) + 6) % 6;
}

int SmallestOffered(const std::vector<Tile*>& offer, int known) {
    for (const Tile* tile : offer)
        if (tile) known = std::min(known, static_cast<int>(tile->TileData().HexCount()));
    return known;
}

} // namespace

BotPlayer::BotPlayer(const Catalogue& catalogue, std::filesystem::path contentFolder)
    : m_Catalogue(catalogue), m_ContentFolder(std::move(contentFolder)) {}

BotResult BotPlayer::Play(int world, int level, std::uint32_t seed, BotPlanner::Strategy strategy) {
    BotResult result;
    result.world = world;
    result.level = level;
    result.seed = seed;
    m_Placed = 0;
    m_Ended = false;
    m_LastWasPlacement = false;
    {
        // The services' notes (sign-in, missing looks) are not the bot's output.
        engine::LogCapture log;
        engine::Runtime runtime;
        runtime.GetRandom().SetSeed(seed);
        const Catalogue& catalogue = m_Catalogue;
        // The game's pieces, pawns and carts, so the level runs as it is played.
        GameTemplates::Register(runtime, catalogue);
        LevelScene::RegisterAll(runtime, catalogue, [&catalogue](engine::Runtime& rt, const LevelData& data) {
            LevelLook::Dress(rt, data, catalogue);
        });
        if (MenuScene::Register(runtime, catalogue, m_ContentFolder) && Enter(runtime, world, level)) {
            EventsManager::TilePlaced.Add(this, &BotPlayer::OnTilePlaced);
            EventsManager::LevelCompleted.Add(this, &BotPlayer::OnLevelCompleted);
            EventsManager::WeatherUpdate.Add(this, &BotPlayer::OnWeatherUpdate);
            engine::Random dice(seed ^ kBotDiceSalt);
            BotPlanner planner(strategy, dice);
            PlayToTheEnd(runtime, *GameManager::Instance()->CurrentLevel(), planner, result);
            result.saved = GameManager::Instance()->ResultSaved();
            if (!result.saved) result.saveProblem = GameManager::Instance()->SaveProblem();
            EventsManager::TilePlaced.Remove(this, &BotPlayer::OnTilePlaced);
            EventsManager::LevelCompleted.Remove(this, &BotPlayer::OnLevelCompleted);
            EventsManager::WeatherUpdate.Remove(this, &BotPlayer::OnWeatherUpdate);
        }
    }
    return result;
}

bool BotPlayer::Enter(engine::Runtime& runtime, int world, int level) {
    const auto& worlds = m_Catalogue.Worlds().Worlds();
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
    const std::string scene = game->CurrentLevel()->SceneInfo().SceneName();
    return runtime.StepUntil(
        [&] {
            return runtime.ActiveScene().Name() == scene && GridManager::Instance() &&
                   GridManager::Instance()->IsSetUp() && TileManager::Instance() && TilePlacement::Instance();
        },
        kEnterFrames, kFrame);
}

void BotPlayer::PlayToTheEnd(engine::Runtime& runtime, const LevelData& level, BotPlanner& planner, BotResult& result) {
    GameManager& game = *GameManager::Instance();
    BotEstimate estimate(level, level.Mode() == GameModes::Tutorial);
    const bool mayTurn = !level.IsRotationDisabled();
    const bool drawsAnew =
        level.Mode() == GameModes::DefaultCSV ||
        (level.Mode() == GameModes::Tutorial && level.GetTileTypeSelection() == TileSelectionType::DEFAULT);
    int smallest = 1 << 20;
    const int cap = kPlacementsPerCell * std::max(1, GridManager::Instance()->GridSize());
    // The placement count at which the bot last undid, so each placement is drawn again at most once.
    int redrawnAt = -1;
    while (!m_Ended && result.placements < cap) {
        const std::vector<Tile*> offer = TileManager::Instance()->activeTiles;
        smallest = SmallestOffered(offer, smallest);
        BotBoard board = BotBoard::Read(*GridManager::Instance());
        estimate.SetMet(MetQuests(level));
        estimate.SetSmallestTile(smallest);
        std::vector<int> turns;
        if (mayTurn)
            turns = {0, 1, 2, 3, 4, 5};
        else
            turns = {DriverTurns()};
        std::optional<BotMove> move = planner.Choose(board, offer, turns, estimate);
        if (!move) break;
        // A fresh draw is worth an undo when nothing on offer brings an open quest nearer.
        BotBoard after = board;
        after.Lay(move->hexes);
        const bool stale = estimate.QuestValue(after) <= estimate.QuestValue(board) + 1e-9;
        if (drawsAnew && redrawnAt != result.placements && stale && !game.AllQuestsCompleted() && UndoOffered(level)) {
            EventsManager::Undo.Raise();
            runtime.Step(kFrame);
            ++result.undos;
            --result.placements;
            m_LastWasPlacement = false;
            redrawnAt = result.placements + 1;
            continue;
        }
        const std::vector<bool> metBefore = MetQuests(level);
        m_WeatherChanged = false;
        if (!Place(runtime, *move, mayTurn)) break;
        ++result.placements;
        m_LastWasPlacement = true;
        m_LastMetAQuest = MetQuests(level) != metBefore;
    }
    result.completed = m_Ended;
    if (!m_Ended) {
        // The complete-level button of the quest panel.
        EventsManager::LevelCompleted.Raise();
    }
    runtime.Step(kFrame);
    result.rank = game.CurrentRank();
    result.platinum = game.IsPlatinum();
    result.opensNext = game.CurrentRank() != game.CurrentHiddenQuest() || game.CurrentHiddenQuest() >= 3;
}

bool BotPlayer::Place(engine::Runtime& runtime, const BotMove& move, bool mayTurn) {
    TilePlacement& driver = *TilePlacement::Instance();
    GridSlot* cell = GridManager::Instance()->SlotAt(move.pivot);
    engine::Camera* camera = engine::Camera::Main();
    if (!cell || !camera) return false;
    // The tray's rotate control turns the next picked tile; each press turns it back by 60 degrees.
    while (mayTurn && DriverTurns() != move.turns) EventsManager::RotateTileInput.Raise(1);
    const glm::vec3 screen = camera->WorldToScreenPoint(cell->GetTransform().Position());
    EventsManager::TouchInputPosition.Raise({screen.x, screen.y});
    driver.OnTileSelected(*move.tile);
    const bool fits = runtime.StepUntil(
        [&] {
            TileController* placing = driver.CurrentTile();
            return driver.HoveredSlot() == cell && placing && placing->CanPlace();
        },
        kHoverFrames, kFrame);
    const int before = m_Placed;
    EventsManager::TouchInputUp.Raise();
    runtime.Step(kFrame);
    return fits && m_Placed > before;
}

bool BotPlayer::UndoOffered(const LevelData& level) const {
    return !level.IsUndoDisabled() && m_LastWasPlacement && !m_LastMetAQuest && !m_WeatherChanged;
}

std::vector<bool> BotPlayer::MetQuests(const LevelData& level) const {
    std::vector<bool> met;
    for (const Quest& quest : level.Quests()) met.push_back(GameManager::Instance()->GetQuestProgress(quest) >= 1.0f);
    return met;
}

void BotPlayer::OnTilePlaced(const std::vector<GridSlot*>&) {
    ++m_Placed;
}

void BotPlayer::OnLevelCompleted() {
    m_Ended = true;
}

void BotPlayer::OnWeatherUpdate(const Weather&, std::int32_t, bool changed) {
    if (changed) m_WeatherChanged = true;
}

} // namespace quillmere
