/*
 * Subscribes one handler to each slot of the event bus and writes what it hears as JSON lines.
 * Follow ties a slot to Hear with the slot's index as a template argument; Hear turns the
 * arguments into text through the Describe overloads, and Write finds the event's name by that
 * index. Each Describe returns finished JSON, so Write joins the pieces without quoting them. The
 * constructor and destructor run the same list of slots, so what is added is also removed.
 */
#include "content/EventTrace.h"

#include <cmath>
#include <sstream>

#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "core/JsonWriter.h"
#include "core/Quest.h"
#include "core/TileData.h"
#include "core/Weather.h"
#include "core/WeatherData.h"
#include "core/WorldData.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "tiles/Tile.h"
#include "ui/Btn_Quest.h"

namespace quillmere {

namespace {

// Builds a JSON array; show must return a valid JSON value for each item. An empty list gives
// "[]".
template <class Item, class Show>
std::string List(const std::vector<Item>& items, Show show) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + show(items[i]);
    return out + "]";
}

std::string NameOf(const HexagonData* type) {
    return type ? type->HexName() : "none";
}

} // namespace

// An existing file is emptied. If the file can't be opened nothing is thrown: IsOpen tells, and
// Write drops the events.
EventTrace::EventTrace(const std::string& path) : m_Out(path, std::ios::out | std::ios::trunc) {
    FollowAll(true);
}

// The slots were given this object's address, so it must be taken out of them before the object
// goes.
EventTrace::~EventTrace() {
    FollowAll(false);
}

// The slots in the order the bus declares them, so each line carries its event's name.
void EventTrace::FollowAll(bool listen) {
    using E = EventsManager;
    // The index must be the event's position in EventNames(): two swapped indices still compile,
    // and each event is then logged under the other's name.
    Follow<0>(E::TileRefreshed, listen);
    Follow<1>(E::GridSetup, listen);
    Follow<2>(E::LevelCompleted, listen);
    Follow<3>(E::WeatherUpdate, listen);
    Follow<4>(E::WorldUnlocked, listen);
    Follow<5>(E::Undo, listen);
    Follow<6>(E::TileRemoved, listen);
    Follow<7>(E::TouchInputDown, listen);
    Follow<8>(E::TouchInputUp, listen);
    Follow<9>(E::TouchInputPosition, listen);
    Follow<10>(E::RotateGridInput, listen);
    Follow<11>(E::WorldSelected, listen);
    Follow<12>(E::CameraRotation, listen);
    Follow<13>(E::LevelButtonClick, listen);
    Follow<14>(E::QuestButtonClick, listen);
    Follow<15>(E::RotateTileInput, listen);
    Follow<16>(E::DragInput, listen);
    Follow<17>(E::QuestTooltipUpdate, listen);
    Follow<18>(E::WeatherTooltipUpdate, listen);
    Follow<19>(E::TileSelected, listen);
    Follow<20>(E::BeginPlacement, listen);
    Follow<21>(E::EndPlacement, listen);
    Follow<22>(E::TilePlaced, listen);
    Follow<23>(E::HexTransformed, listen);
    Follow<24>(E::QuestProgressUpdate, listen);
    Follow<25>(E::PathFound, listen);
    Follow<26>(E::GameOverStarsDisplayed, listen);
    Follow<27>(E::PawnDestroyed, listen);
    Follow<28>(E::ProgressReset, listen);
    Follow<29>(E::VolumeSet, listen);
    Follow<30>(E::SFX_ButtonClick, listen);
    Follow<31>(E::SFX_WorldUnlock, listen);
    Follow<32>(E::SFX_TileRotate, listen);
    Follow<33>(E::SFX_LevelCleared, listen);
    Follow<34>(E::SFX_QuestCompleted, listen);
    Follow<35>(E::SFX_CrownObtained, listen);
    Follow<36>(E::SFX_Share, listen);
    Follow<37>(E::SFX_StarGained, listen);
    // Stops the build when the number of events changes without this list; a mere change of order
    // passes unnoticed.
    static_assert(EventsManager::kEventCount == 38);
}

void EventTrace::Write(std::size_t index, std::initializer_list<std::string> args) {
    // Once a write has failed the stream stays false, so later events are neither written nor
    // counted.
    if (!m_Out) return;
    // Events can be raised with no runtime current; they are logged as frame 0.
    const int frame = engine::Runtime::HasCurrent() ? engine::Time::FrameCount() : 0;
    m_Out << "{\"frame\":" << frame << ",\"event\":" << JsonWriter::Quote(EventsManager::EventNames()[index])
          << ",\"args\":[";
    bool first = true;
    for (const std::string& arg : args) {
        m_Out << (first ? "" : ",") << arg;
        first = false;
    }
    m_Out << "]}\n";
    // Hands over each line at once, so a sudden end of the program does not lose the events before
    // it.
    m_Out.flush();
    ++m_Lines;
}

std::string EventTrace::Describe(std::int32_t value) {
    return std::to_string(value);
}

std::string EventTrace::Describe(float value) {
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(value)) return "null";
    std::ostringstream out;
    // The stream's default keeps six significant digits: 1234567 becomes 1.23457e+06, still a
    // valid JSON number.
    out << value;
    return out.str();
}

std::string EventTrace::Describe(bool value) {
    return value ? "true" : "false";
}

std::string EventTrace::Describe(glm::vec2 value) {
    return "[" + Describe(value.x) + "," + Describe(value.y) + "]";
}

std::string EventTrace::Describe(SoundTypes value) {
    switch (value) {
    case SoundTypes::BGM:
        return JsonWriter::Quote("BGM");
    case SoundTypes::SFX:
        return JsonWriter::Quote("SFX");
    default:
        return JsonWriter::Quote("NONE");
    }
}

std::string EventTrace::Describe(const std::vector<Tile*>& tiles) {
    return List(tiles, [](const Tile* tile) { return tile ? Describe(*tile) : std::string("null"); });
}

std::string EventTrace::Describe(const std::vector<GridSlot*>& cells) {
    return List(cells, [](const GridSlot* cell) {
        // A missing cell is a bare null, not a quoted word.
        return cell ? JsonWriter::Quote(cell->coords.ToString()) : std::string("null");
    });
}

std::string EventTrace::Describe(const Weather& weather) {
    return JsonWriter::Quote(weather.data ? weather.data->Name() : "none");
}

std::string EventTrace::Describe(const WorldData& world) {
    return JsonWriter::Quote(world.RecordName());
}

std::string EventTrace::Describe(Btn_Quest& button) {
    return JsonWriter::Quote(button.Quest() ? button.Quest()->QuestName() : "none");
}

std::string EventTrace::Describe(const Quest& quest) {
    // The name is asked for only when the quest has its data.
    return JsonWriter::Quote(quest.QuestData() ? quest.QuestName() : "none");
}

std::string EventTrace::Describe(const Tile& tile) {
    // A tile "Duo" of Grass and Water reads "Duo:Grass+Water"; a hex without a type reads "none".
    std::string text = tile.TileData().TileName() + ":";
    for (std::size_t i = 0; i < tile.HexagonDatas().size(); ++i)
        text += (i ? "+" : "") + NameOf(tile.HexagonDatas()[i]);
    return JsonWriter::Quote(text);
}

std::string EventTrace::Describe(Hexagon& hex) {
    return JsonWriter::Quote(NameOf(hex.Data()));
}

std::string EventTrace::Describe(const HexagonData& type) {
    return JsonWriter::Quote(type.HexName());
}

std::string EventTrace::Describe(engine::GameObject* object) {
    return object ? JsonWriter::Quote(object->Name()) : "null";
}

} // namespace quillmere
