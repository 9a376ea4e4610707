#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "core/Event.h"
#include "core/SoundTypes.h"

namespace engine {
class GameObject;
}

namespace quillmere {

class Btn_Quest;
class GridSlot;
class Hexagon;
class HexagonData;
class Quest;
class Tile;
class WorldData;
struct Weather;

// The game's event bus: one static slot per event, alive for the whole run
// and never cleared by the game, so handlers survive scene loads. Raisers and
// handlers never know each other.
class EventsManager {
public:
    EventsManager() = delete;

    static inline Event<const std::vector<Tile*>&> TileRefreshed;
    static inline Event<> GridSetup;
    static inline Event<> LevelCompleted;
    static inline Event<const Weather&, std::int32_t, bool> WeatherUpdate;
    static inline Event<std::int32_t> WorldUnlocked;
    static inline Event<> Undo;
    static inline Event<> TileRemoved;
    static inline Event<glm::vec2> TouchInputDown;
    static inline Event<> TouchInputUp;
    static inline Event<glm::vec2> TouchInputPosition;
    static inline Event<std::int32_t> RotateGridInput;
    static inline Event<const WorldData&, std::int32_t> WorldSelected;
    static inline Event<float> CameraRotation;
    static inline Event<std::int32_t> LevelButtonClick;
    static inline Event<Btn_Quest&, const Quest&> QuestButtonClick;
    static inline Event<std::int32_t> RotateTileInput;
    static inline Event<glm::vec2> DragInput;
    static inline Event<bool> QuestTooltipUpdate;
    static inline Event<bool> WeatherTooltipUpdate;
    static inline Event<const Tile&> TileSelected;
    static inline Event<> BeginPlacement;
    static inline Event<bool> EndPlacement;
    static inline Event<const std::vector<GridSlot*>&> TilePlaced;
    static inline Event<Hexagon&> HexTransformed;
    static inline Event<const Quest&, float> QuestProgressUpdate;
    static inline Event<const HexagonData&, const std::vector<GridSlot*>&> PathFound;
    static inline Event<> GameOverStarsDisplayed;
    static inline Event<const HexagonData&, const std::vector<GridSlot*>&, engine::GameObject*> PawnDestroyed;
    static inline Event<> ProgressReset;
    static inline Event<SoundTypes, float> VolumeSet;
    static inline Event<> SFX_ButtonClick;
    static inline Event<> SFX_WorldUnlock;
    static inline Event<> SFX_TileRotate;
    static inline Event<> SFX_LevelCleared;
    static inline Event<> SFX_QuestCompleted;
    static inline Event<> SFX_CrownObtained;
    static inline Event<> SFX_Share;
    static inline Event<std::int32_t> SFX_StarGained;

    static constexpr std::size_t kEventCount = 38;

    // The events' names in the order the bus declares them.
    static const std::array<std::string_view, kEventCount>& EventNames();
    // The number of handlers in each slot, in declared order.
    static std::array<std::size_t, kEventCount> HandlerCounts();
    // Empties every slot, so each test starts from a silent bus.
    static void ClearAllForTests();

private:
    template <class Visitor>
    static void VisitSlots(Visitor&& visit);
};

} // namespace quillmere
