/*
 * Joins the supply's rules to the running level. Init parses the level's list into the pool and
 * builds the model that all later calls work on. The model deals in pool indexes, which are turned
 * into tile pointers here and back again. Refreshing, placing and undoing each change the model
 * and then go through Publish, which copies its state into the public fields before raising
 * events.
 */
#include "tiles/TileManager.h"

#include <algorithm>

#include "board/GridManager.h"
#include "board/GridModel.h"
#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "core/EventsManager.h"
#include "core/LevelData.h"
#include "core/LevelFlowSeams.h"
#include "core/QuestData_Terraformer_Transform.h"
#include "core/TileData.h"
#include "core/WeatherData.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "quests/WeatherManager.h"
#include "tiles/ShapeFit.h"
#include "tiles/SupplyPool.h"
#include "tiles/TileController.h"
#include "tiles/TileListParser.h"

namespace quillmere {

void TileManager::OnEnable() {
    Singleton::OnEnable();
    EventsManager::TilePlaced.Add(this, &TileManager::OnTilePlaced);
    EventsManager::TileSelected.Add(this, &TileManager::OnTileSelected);
}

void TileManager::OnDisable() {
    // Removes the same two handlers that OnEnable added, so enabling again does not make each
    // event arrive twice.
    EventsManager::TilePlaced.Remove(this, &TileManager::OnTilePlaced);
    EventsManager::TileSelected.Remove(this, &TileManager::OnTileSelected);
}

const LevelData* TileManager::CurrentLevel() const {
    return LevelFlowSeams::Current().CurrentLevel();
}

void TileManager::Init(GameModes mode, TileSelectionType type) {
    levelMode = mode;
    selectionType = type;
    currentPooledTile = 0;
    const LevelData* level = CurrentLevel();
    // Three tiles are offered, except in a tutorial with a level, which sets its own amount.
    activeTileNumber = 3;
    if (mode == GameModes::Tutorial && level)
        activeTileNumber = static_cast<std::int32_t>(level->TileSelectionAmount());
    // Must come before the model is built: the model's line numbers are the indexes of this pool.
    Parse();
    // The supply rolls its own dice, seeded from the game's generator, so its
    // draws do not depend on what else in the scene draws random numbers.
    const std::uint32_t seed = engine::Runtime::Current().GetRandom().NextUInt();
    m_Model = SupplyPool::Model(tilePoolParsed, mode, type, activeTileNumber, seed);
    activeTiles.clear();
    isFirstShuffle = true;
    const GridManager* grid = GridManager::Instance();
    const BoardModel board = grid ? GridModel::Of(*grid, hexDatabase) : BoardModel();
    previousActiveTiles = activeTiles;
    // Runs with isFirstShuffle still true, so listeners to the events raised here can tell the
    // opening set from later ones.
    Publish(m_Model.Start(Context(board)));
    isFirstShuffle = false;
}

void TileManager::Parse() {
    // The pool owns its tiles, so this ends every Tile pointer handed out before; the early return
    // then leaves the pool empty.
    tilePoolParsed.clear();
    const LevelData* level = CurrentLevel();
    if (!level || !tileDatabase || !hexDatabase) return;
    tilePoolParsed = TileListParser::Parse(level->LevelTilesCsv(), *tileDatabase, *hexDatabase);
}

Tile* TileManager::PoolTile(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < tilePoolParsed.size()
               ? tilePoolParsed[static_cast<std::size_t>(index)].tile.get()
               : nullptr;
}

// Compares addresses, not contents, so two equal lines of the list keep their own indexes.
int TileManager::PoolIndexOf(const Tile* tile) const {
    for (std::size_t i = 0; i < tilePoolParsed.size(); ++i)
        if (tilePoolParsed[i].tile.get() == tile) return static_cast<int>(i);
    return -1;
}

std::vector<GridSlot*> TileManager::GetAvailableSlots() const {
    const GridManager* grid = GridManager::Instance();
    if (!grid) return {};
    std::vector<GridSlot*> cells = grid->AvailableSlots();
    // The lists are simply joined: a cell that stands in both appears twice.
    cells.insert(cells.end(), grid->ReplaceableSlots().begin(), grid->ReplaceableSlots().end());
    return cells;
}

bool TileManager::CanPlaceRefreshedTile(const Tile& tile, const std::vector<GridSlot*>& cells) const {
    const GridManager* grid = GridManager::Instance();
    if (!grid) return false;
    const TileData& shape = tile.TileData();
    // Cells without a number on the board are left out, as in ShapeFit::Fits.
    std::vector<int> pivots;
    for (int number : GridModel::Numbers(*grid, cells))
        if (number >= 0) pivots.push_back(number);
    // The board as the draws read it, so this answers as the supply's own test does.
    const BoardModel board = GridModel::Of(*grid, hexDatabase);
    // The shape is put together from the same three parts as in SupplyPool::Model.
    return SupplyModel::FitsOn(Context(board), {shape.TileName(), shape.HexCount(), ShapeFit::Offsets(shape)}, pivots);
}

SupplyContext TileManager::Context(const BoardModel& board) const {
    SupplyContext context{board, false, nullptr, nullptr, {}};
    context.allQuestsCompleted = LevelFlowSeams::Current().AllQuestsCompleted();
    const LevelData* level = CurrentLevel();
    if (!level) return context;
    if (const WeatherData* weather = level->Weather().data) {
        // The swap runs toward the current weather: while it is on, the "off" types turn into the
        // "on" types, and the other way round while it is off.
        const bool on = WeatherManager::isWeatherActive();
        context.weatherFrom = on ? weather->HexWeatherOff() : weather->HexWeatherOn();
        context.weatherTo = on ? weather->HexWeatherOn() : weather->HexWeatherOff();
    }
    const LevelFlowSeams& flow = LevelFlowSeams::Current();
    // Only completed quests with a lasting transform count: progress of 0.5 is passed over, 1.25
    // is not. Each required type is paired with the quest's one resulting type.
    for (const Quest& quest : level->Quests()) {
        const QuestData_Terraformer_Transform* transform = quest.TerraformerTransformQuestData();
        // Complete at 1 or more: a group can complete its quest past 1.
        if (flow.GetQuestProgress(quest) < 1.0f || !transform || !transform->SurroundedTransformsPermanently())
            continue;
        for (const HexagonData* required : transform->SurroundedRequired())
            context.transforms.emplace_back(required, transform->TransformedSurrounded());
    }
    return context;
}

void TileManager::Publish(const std::vector<SupplyModel::Event>& events) {
    auto tiles = [this](const std::vector<int>& offer) {
        std::vector<Tile*> set;
        for (int index : offer) set.push_back(PoolTile(index));
        return set;
    };
    // All fields are filled before the first event, because listeners may read them while it is
    // being raised.
    activeTiles = tiles(m_Model.Offer());
    previousActiveTiles = tiles(m_Model.PreviousOffer());
    spaceChecked = m_Model.SpaceChecked();
    currentPooledTile = m_Model.CurrentPooledTile();
    // The types are written into the pool's own tiles, so each set pointing at a tile shows the
    // change without being rebuilt.
    for (std::size_t i = 0; i < tilePoolParsed.size(); ++i)
        tilePoolParsed[i].tile->HexagonDatas() = m_Model.TypesOf(static_cast<int>(i));
    // Anything other than Refreshed is raised as LevelCompleted, so a new kind of event needs its
    // own branch here.
    for (SupplyModel::Event event : events) {
        if (event == SupplyModel::Event::Refreshed)
            EventsManager::TileRefreshed.Raise(activeTiles);
        else
            EventsManager::LevelCompleted.Raise();
    }
}

void TileManager::RefreshTiles(const TileData* poolData) {
    const GridManager* grid = GridManager::Instance();
    const BoardModel board = grid ? GridModel::Of(*grid, hexDatabase) : BoardModel();
    // No shape asked for and a shape that no line has both give -1, so the model cannot tell them
    // apart.
    const int forced = poolData ? SupplyPool::ShapeIndex(m_Model, *poolData) : -1;
    Publish(m_Model.Refresh(Context(board), forced));
}

void TileManager::OnTilePlaced(const std::vector<GridSlot*>& /*cells*/) {
    const GridManager* grid = GridManager::Instance();
    // Place raises TilePlaced after binding all its hexes, so this snapshot already holds the new
    // tile and the cell list is not needed.
    const BoardModel board = grid ? GridModel::Of(*grid, hexDatabase) : BoardModel();
    Publish(m_Model.AfterPlacement(Context(board)));
}

void TileManager::OnTileSelected(const Tile& tile) {
    // Only the model is told; the public fields keep their values until the next Publish. A tile
    // outside the pool is passed as -1.
    m_Model.Select(PoolIndexOf(&tile));
}

bool TileManager::CanTakeBack() const {
    // The reference also tests false once the tile's object is gone, and a model that has ended is
    // not undone.
    return previousTile && !m_Model.Ended();
}

TileManager::TakenBack TileManager::TakeBackLast() {
    TakenBack taken;
    TileController* last = previousTile.Get();
    if (!last || m_Model.Ended()) return taken;
    Publish(m_Model.Undo());
    // Cells and covered hexes are copied out now, because the controller holding them is destroyed
    // below.
    taken.cells = last->PlacedCells();
    for (const TileController::CoveredHex& under : last->replaceableHex)
        if (under.cell && under.hex)
            taken.covered.push_back({under.cell.Get(), under.hex.Get(), under.listedAvailable});
    engine::Runtime& runtime = engine::Runtime::Current();
    // The effect is placed while the tile still stands, since its positions come from the hexes in
    // the cells.
    if (const engine::Template* effect = VFX_Undo.Resolve(runtime.Templates())) {
        for (GridSlot* cell : taken.cells)
            if (cell && cell->Hex())
                runtime.Instantiate(*effect, cell->Hex()->GetTransform().Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // Destroyed at once, so that TileController::OnDestroy shows the covered hexes before
    // TileRemoved is raised.
    runtime.DestroyImmediate(last->GetGameObject());
    previousTile = nullptr;
    EventsManager::TileRemoved.Raise();
    // Drops the entries of hexes that had no cell; after this the list no longer matches the
    // tile's hexes by index.
    std::erase(taken.cells, nullptr);
    return taken;
}

} // namespace quillmere
