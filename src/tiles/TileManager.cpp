#include "tiles/TileManager.h"

#include <algorithm>

#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "core/EventsManager.h"
#include "core/LevelData.h"
#include "core/TileData.h"
#include "core/WeatherData.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "quests/LevelFlowSeams.h"
#include "quests/QuestData_Terraformer_Transform.h"
#include "quests/QuestManager.h"
#include "quests/WeatherManager.h"
#include "tiles/ShapeFit.h"
#include "tiles/TileController.h"
#include "tiles/TileListParser.h"

namespace quillmere {

namespace {

engine::Random& Dice() {
    return engine::Runtime::Current().GetRandom();
}

template <class T>
T* Pick(const std::vector<T*>& from) {
    return from[static_cast<std::size_t>(Dice().Range(0, static_cast<int>(from.size())))];
}

void Swap(std::vector<Tile*>& tiles, const HexagonData* from, const HexagonData* to) {
    for (Tile* tile : tiles) {
        if (!tile) continue;
        for (const HexagonData*& type : tile->HexagonDatas())
            if (type == from) type = to;
    }
}

} // namespace

void TileManager::OnEnable() {
    Singleton::OnEnable();
    EventsManager::TilePlaced.Add(this, &TileManager::OnTilePlaced);
    EventsManager::Undo.Add(this, &TileManager::OnUndoButtonClick);
    EventsManager::TileSelected.Add(this, &TileManager::OnTileSelected);
}

void TileManager::OnDisable() {
    EventsManager::TilePlaced.Remove(this, &TileManager::OnTilePlaced);
    EventsManager::Undo.Remove(this, &TileManager::OnUndoButtonClick);
    EventsManager::TileSelected.Remove(this, &TileManager::OnTileSelected);
}

const LevelData* TileManager::CurrentLevel() const {
    return LevelFlowSeams::Current().CurrentLevel();
}

void TileManager::Init(GameModes mode, TileSelectionType type) {
    levelMode = mode;
    selectionType = type;
    currentPooledTile = 0;
    m_PuzzleNext = m_PreviousPuzzleNext = 0;
    m_SelectedTile = nullptr;
    const LevelData* level = CurrentLevel();
    activeTileNumber = 3;
    if (mode == GameModes::Tutorial && level)
        activeTileNumber = static_cast<std::int32_t>(level->TileSelectionAmount());
    Parse();
    isFirstShuffle = true;
    RefreshTiles();
    isFirstShuffle = false;
}

void TileManager::Parse() {
    tilePoolParsed.clear();
    const LevelData* level = CurrentLevel();
    if (!level || !tileDatabase || !hexDatabase) return;
    tilePoolParsed = TileListParser::Parse(level->LevelTilesCsv(), *tileDatabase, *hexDatabase);
}

Tile* TileManager::PoolTile(std::size_t index) const {
    return index < tilePoolParsed.size() ? tilePoolParsed[index].tile.get() : nullptr;
}

std::vector<GridSlot*> TileManager::GetAvailableSlots() const {
    const GridManager* grid = GridManager::Instance();
    if (!grid) return {};
    std::vector<GridSlot*> cells = grid->AvailableSlots();
    cells.insert(cells.end(), grid->ReplaceableSlots().begin(), grid->ReplaceableSlots().end());
    return cells;
}

bool TileManager::CanPlaceRefreshedTile(const Tile& tile, const std::vector<GridSlot*>& cells) const {
    const GridManager* grid = GridManager::Instance();
    if (!grid || !grid->EnoughSpaceOnBoard(tile.TileData().HexCount())) return false;
    return ShapeFit::Fits(*grid, tile.TileData(), cells);
}

void TileManager::RefreshTiles(const TileData* poolData) {
    previousActiveTiles = activeTiles;
    m_PreviousPuzzleNext = m_PuzzleNext;
    switch (levelMode) {
    case GameModes::Tutorial:
        RefreshTutorial();
        break;
    case GameModes::DefaultCSV:
        RefreshDefaultCSV(poolData);
        break;
    case GameModes::Puzzle:
        RefreshPuzzle();
        break;
    }
    CheckRefreshedTiles();
}

void TileManager::RefreshDefaultCSV(const TileData* poolData) {
    activeTiles.assign(static_cast<std::size_t>(std::max(activeTileNumber, 0)), nullptr);
    std::vector<GridSlot*> cells = GetAvailableSlots();
    std::size_t n = cells.size();
    if (n >= 1 && n <= 3) {
        GetBestFittingTiles(n, cells);
    } else {
        for (Tile*& slot : activeTiles) {
            Tile* drawn = GetRandomDefaultCSV(cells);
            if (!drawn) {
                GetBestFittingTiles(n, cells);
                break;
            }
            slot = drawn;
        }
    }
    if (poolData && !activeTiles.empty()) {
        std::vector<Tile*> sameShape;
        for (const TilePoolItem& item : tilePoolParsed)
            if (item.tile->TileData().TileName() == poolData->TileName()) sameShape.push_back(item.tile.get());
        if (!sameShape.empty()) activeTiles[0] = Pick(sameShape);
    }
    TransformTileData();
}

Tile* TileManager::GetRandomDefaultCSV(const std::vector<GridSlot*>& cells) {
    float r = Dice().Value();
    float prev = 0.0f;
    for (const TilePoolItem& item : tilePoolParsed) {
        if (prev <= r && r <= item.weight) return CanPlaceRefreshedTile(*item.tile, cells) ? item.tile.get() : nullptr;
        prev = item.weight;
    }
    return nullptr;
}

void TileManager::GetBestFittingTiles(std::size_t n, const std::vector<GridSlot*>& cells) {
    std::vector<Tile*> fitting;
    std::int32_t largest = 0;
    for (const TilePoolItem& item : tilePoolParsed) {
        std::int32_t count = item.tile->TileData().HexCount();
        if (count > static_cast<std::int64_t>(n) || !CanPlaceRefreshedTile(*item.tile, cells)) continue;
        fitting.push_back(item.tile.get());
        largest = std::max(largest, count);
    }
    std::erase_if(fitting, [largest](const Tile* tile) { return tile->TileData().HexCount() < largest; });
    // The literal 3, whatever the number of slots.
    if (fitting.size() > 3) {
        for (Tile*& slot : activeTiles) slot = Pick(fitting);
        return;
    }
    for (std::size_t i = 0; i < activeTiles.size(); ++i) {
        if (i < fitting.size())
            activeTiles[i] = fitting[i];
        else
            activeTiles[i] = fitting.empty() ? PoolTile(0) : Pick(fitting);
    }
}

void TileManager::RefreshTutorial() {
    activeTiles.assign(static_cast<std::size_t>(std::max(activeTileNumber, 0)), nullptr);
    switch (selectionType) {
    case TileSelectionType::REFRESH:
        for (std::size_t i = 0; i < activeTiles.size() && i < tilePoolParsed.size(); ++i) activeTiles[i] = PoolTile(i);
        for (Tile*& slot : activeTiles)
            if (!slot) slot = activeTiles.front();
        break;
    case TileSelectionType::SEQUENCE: {
        std::int32_t last = std::max(static_cast<std::int32_t>(tilePoolParsed.size()) - 1, 0);
        for (Tile*& slot : activeTiles) {
            slot = PoolTile(static_cast<std::size_t>(currentPooledTile));
            currentPooledTile = std::clamp(currentPooledTile + 1, 0, last);
        }
        break;
    }
    case TileSelectionType::DEFAULT:
        RefreshDefaultCSV(nullptr);
        break;
    }
    TransformTileData();
}

void TileManager::RefreshPuzzle() {
    // A puzzle hands out its list once, in order: the first draw fills every
    // slot, each later one refills only the slot the placed tile came from.
    if (isFirstShuffle || activeTiles.size() != static_cast<std::size_t>(kPuzzleSlots)) {
        activeTiles.assign(static_cast<std::size_t>(kPuzzleSlots), nullptr);
        for (Tile*& slot : activeTiles) slot = PoolTile(m_PuzzleNext++);
    } else {
        auto placed = std::find(activeTiles.begin(), activeTiles.end(), m_SelectedTile);
        if (placed != activeTiles.end()) *placed = PoolTile(m_PuzzleNext++);
    }
    m_PuzzleNext = std::min(m_PuzzleNext, tilePoolParsed.size());
    TransformTileData();
}

void TileManager::CheckRefreshedTiles() {
    std::vector<GridSlot*> cells = GetAvailableSlots();
    for (const Tile* tile : activeTiles) {
        if (!tile || !CanPlaceRefreshedTile(*tile, cells)) continue;
        if (const LevelData* level = CurrentLevel()) ChangeWeatherTiles(level->Weather());
        EventsManager::TileRefreshed.Raise(activeTiles);
        return;
    }
    if (isFirstShuffle) {
        EventsManager::TileRefreshed.Raise(activeTiles);
        return;
    }
    // A puzzle offers only what is left of its list: nothing else can help.
    if (levelMode != GameModes::Puzzle && !spaceChecked && EnoughSpaceOnGrid()) {
        EventsManager::TileRefreshed.Raise(activeTiles);
        return;
    }
    EventsManager::LevelCompleted.Raise();
}

bool TileManager::EnoughSpaceOnGrid() {
    spaceChecked = true;
    const GridManager* grid = GridManager::Instance();
    if (!grid) return false;
    std::vector<GridSlot*> cells = GetAvailableSlots();
    for (std::size_t i = 0; i < tilePoolParsed.size(); ++i) {
        const Tile& tile = *tilePoolParsed[i].tile;
        if (!grid->EnoughSpaceOnBoard(tile.TileData().HexCount()) || !CanPlaceRefreshedTile(tile, cells)) continue;
        RefreshTiles(&tile.TileData());
        return true;
    }
    return false;
}

void TileManager::ChangeWeatherTiles(const Weather& weather) {
    if (!weather.data) return;
    if (WeatherManager::isWeatherActive())
        Swap(activeTiles, weather.data->HexWeatherOff(), weather.data->HexWeatherOn());
    else
        Swap(activeTiles, weather.data->HexWeatherOn(), weather.data->HexWeatherOff());
}

void TileManager::TransformTileData() {
    const LevelData* level = CurrentLevel();
    if (!level) return;
    const LevelFlowSeams& flow = LevelFlowSeams::Current();
    for (const Quest& quest : level->Quests()) {
        const QuestData_Terraformer_Transform* transform = quest.TerraformerTransformQuestData();
        // Complete at 1 or more: a group can complete its quest past 1.
        if (flow.GetQuestProgress(quest) < 1.0f || !transform || !transform->SurroundedTransformsPermanently())
            continue;
        for (const HexagonData* required : transform->SurroundedRequired())
            Swap(activeTiles, required, transform->TransformedSurrounded());
    }
}

void TileManager::OnTilePlaced(const std::vector<GridSlot*>& /*cells*/) {
    spaceChecked = false;
    RefreshTiles();
}

void TileManager::OnTileSelected(const Tile& tile) {
    m_SelectedTile = &tile;
}

void TileManager::OnUndoButtonClick() {
    TileController* last = previousTile.Get();
    if (!last) return;
    activeTiles = previousActiveTiles;
    m_PuzzleNext = m_PreviousPuzzleNext;
    EventsManager::TileRefreshed.Raise(activeTiles);

    std::vector<GridSlot*> cells;
    for (Hexagon* hex : last->Hexes()) cells.push_back(hex->GetGridSlotUnderneath());
    engine::Runtime& runtime = engine::Runtime::Current();
    if (const engine::Template* effect = VFX_Undo.Resolve(runtime.Templates())) {
        for (GridSlot* cell : cells)
            if (cell && cell->Hex())
                runtime.Instantiate(*effect, cell->Hex()->GetTransform().Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    runtime.DestroyImmediate(last->GetGameObject());
    previousTile = nullptr;
    EventsManager::TileRemoved.Raise();
    std::erase(cells, nullptr);
    if (GridManager* grid = GridManager::Instance()) grid->UpdateGrid(cells, true, true);
    // Each freed cell leaves the list of the type its hex had, which the cell still knows.
    QuestManager::UpdateQuests(cells, false);
}

} // namespace quillmere
