#pragma once

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "core/HexagonDatabase.h"
#include "core/LevelData.h"
#include "core/LevelFlowSeams.h"
#include "core/TileData.h"
#include "core/TileDatabase.h"
#include "core/WeatherData.h"
#include "engine/Runtime.h"
#include "level/LevelServices.h"
#include "quests/QuestManager.h"
#include "quests/WeatherManager.h"
#include "tiles/TileController.h"
#include "tiles/TileControllerTemplate.h"
#include "tiles/TileManager.h"

#include "TileTestBoard.h"

namespace quillmere::testing {

// A level with four hex types (Snow is replaceable), the shipped shapes and
// a board, played by a tile supply. A stand-in for the level flow hears
// TilePlaced first and updates the board and the quests, as the real one does.
class TileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EventsManager::ClearAllForTests();
        for (const char* name : {"Grass", "Water", "Wheat", "Snow"}) {
            HexagonData& type = types.emplace_back(name);
            type.hexName = name;
            type.isReplaceable = type.hexName == "Snow";
            hexDatabase.hexDatas.push_back(&type);
        }
        AddShape("Single", {{0, 0, 0}});
        AddShape("Pair", {{0, 0, 0}, {1, -1, 0}});
        AddShape("Line3", {{-1, 1, 0}, {0, 0, 0}, {1, -1, 0}});
        AddShape("Triangle", {{0, 0, 0}, {1, -1, 0}, {1, 0, -1}});
        AddShape("Line4", {{-1, 1, 0}, {0, 0, 0}, {1, -1, 0}, {2, -2, 0}});
        rain.name = "Rain";
        rain.hexWeatherOff = Type("Wheat");
        rain.hexWeatherOn = Type("Water");
        // The fixture stands in for the level flow: the board's services
        // are connected as the level flow connects them, and the level is the fixture's.
        LevelServices::ConnectBoard();
        LevelFlowSeams& flow = LevelFlowSeams::Current();
        flow.currentLevel = [this] { return &level; };
        flow.getQuestProgress = [this](const Quest& quest) {
            auto found = progress.find(&quest);
            return found == progress.end() ? 0.0f : found->second;
        };
        TileControllerTemplate::RegisterAll(runtime.Templates(), tileDatabase, {});
        EventsManager::TilePlaced.Add(this, &TileFixture::UpdateBoard);
        EventsManager::Undo.Add(&LevelServices::UndoLastPlacement);
        EventsManager::TileRefreshed.Add(this, &TileFixture::OnTileRefreshed);
        EventsManager::LevelCompleted.Add(this, &TileFixture::OnLevelCompleted);
    }
    void TearDown() override { EventsManager::ClearAllForTests(); }

    void AddShape(const std::string& name, std::vector<glm::ivec3> offsets) {
        TileData& shape = shapes.emplace_back(name);
        shape.tileName = name;
        shape.tileControllerPrefab.name = "Tile_" + name;
        shape.hexOffsets = std::move(offsets);
        shape.hexCount = static_cast<std::int32_t>(shape.hexOffsets.size());
        tileDatabase.tileDatas.push_back(&shape);
    }
    const HexagonData* Type(const std::string& name) const {
        for (const HexagonData& type : types)
            if (type.hexName == name) return &type;
        return nullptr;
    }
    const TileData* Shape(const std::string& name) const {
        for (const TileData& shape : shapes)
            if (shape.tileName == name) return &shape;
        return nullptr;
    }

    GridManager& Board(const LevelBoard& drawn) {
        grid = &TileTestBoard::Build(runtime, drawn);
        return *grid;
    }

    // The supply, created after the level flow's stand-in, started on the level.
    TileManager& Supply(const std::string& tileList, GameModes mode = GameModes::DefaultCSV,
                        TileSelectionType type = TileSelectionType::REFRESH) {
        level.levelTilesCsv = tileList;
        level.mode = mode;
        level.tileSelectionType = type;
        engine::GameObject& object = runtime.CreateObject("TileManager");
        TileManager& supply = object.AddComponent<TileManager>();
        supply.tileDatabase = &tileDatabase;
        supply.hexDatabase = &hexDatabase;
        supply.Init(mode, type);
        return supply;
    }

    // What the tray would show: "Shape:Type+Type" per slot, "-" for an empty one.
    static std::string Describe(const std::vector<Tile*>& tiles) {
        std::string text;
        for (const Tile* tile : tiles) {
            if (!text.empty()) text += " ";
            if (!tile) {
                text += "-";
                continue;
            }
            text += tile->TileData().TileName() + ":";
            for (std::size_t i = 0; i < tile->HexagonDatas().size(); ++i)
                text += (i ? "+" : "") + tile->HexagonDatas()[i]->HexName();
        }
        return text;
    }

    // Covers the cells with bare hexes of the type and tells the game a tile
    // was placed there, as a placed controller would.
    void PlaceOn(const std::vector<Coordinates>& where, const std::string& type = "Grass") {
        std::vector<GridSlot*> cells;
        for (const Coordinates& at : where) {
            GridSlot* cell = grid->SlotAt(at);
            Hexagon& hex = runtime.CreateObject("placed").AddComponent<Hexagon>();
            hex.SetData(Type(type));
            cell->SetHex(&hex);
            cells.push_back(cell);
        }
        EventsManager::TilePlaced.Raise(cells);
    }

    // Lays a real tile of the offer with its pivot on the cell, unturned, as
    // the placement driver would, and tells the supply it was placed last.
    TileController& PlaceTile(TileManager& supply, const Tile& tile, Coordinates at) {
        TileController& controller =
            *runtime.InstantiateNamed(tile.TileData().ControllerPrefab().name)->GetComponent<TileController>();
        controller.Init(tile);
        glm::vec3 above = grid->SlotAt(at)->GetTransform().Position() + supply.offset;
        controller.GetTransform().SetPosition(above);
        controller.SetTargetPos(above);
        EXPECT_TRUE(controller.CanPlace());
        EventsManager::TileSelected.Raise(tile);
        controller.Place();
        supply.previousTile = &controller;
        return controller;
    }

    void UpdateBoard(const std::vector<GridSlot*>& cells) {
        grid->UpdateGrid(cells, true, false);
        QuestManager::UpdateQuests(cells, true);
    }
    void OnTileRefreshed(const std::vector<Tile*>& tiles) { events.push_back("TileRefreshed " + Describe(tiles)); }
    void OnLevelCompleted() { events.push_back("LevelCompleted"); }

    engine::Runtime runtime;
    std::deque<HexagonData> types;
    std::deque<TileData> shapes;
    HexagonDatabase hexDatabase;
    TileDatabase tileDatabase;
    WeatherData rain;
    LevelData level;
    std::map<const Quest*, float> progress;
    GridManager* grid = nullptr;
    std::vector<std::string> events;
};

} // namespace quillmere::testing
