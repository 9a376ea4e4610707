#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <string>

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

// Writes every event of the bus as it is raised, one JSON line each:
// {"frame":12,"event":"TilePlaced","args":[["(1, -1, 0)"]]}. Records are
// named by their names, cells by their coordinates, tiles by their shape
// and hex types. Listens from creation to destruction.
class EventTrace {
public:
    explicit EventTrace(const std::string& path);
    ~EventTrace();
    EventTrace(const EventTrace&) = delete;
    EventTrace& operator=(const EventTrace&) = delete;

    bool IsOpen() const { return m_Out.is_open(); }
    std::size_t Lines() const { return m_Lines; }

    // The readable forms of the events' arguments, as JSON values.
    static std::string Describe(std::int32_t value);
    static std::string Describe(float value);
    static std::string Describe(bool value);
    static std::string Describe(glm::vec2 value);
    static std::string Describe(SoundTypes value);
    static std::string Describe(const std::vector<Tile*>& tiles);
    static std::string Describe(const std::vector<GridSlot*>& cells);
    static std::string Describe(const Weather& weather);
    static std::string Describe(const WorldData& world);
    static std::string Describe(Btn_Quest& button);
    static std::string Describe(const Quest& quest);
    static std::string Describe(const Tile& tile);
    static std::string Describe(Hexagon& hex);
    static std::string Describe(const HexagonData& type);
    static std::string Describe(engine::GameObject* object);

private:
    template <std::size_t Index, class... Args>
    void Hear(Args... args) {
        Write(Index, {Describe(args)...});
    }
    template <std::size_t Index, class... Args>
    void Follow(Event<Args...>& slot, bool listen) {
        if (listen)
            slot.Add(this, &EventTrace::Hear<Index, Args...>);
        else
            slot.Remove(this, &EventTrace::Hear<Index, Args...>);
    }
    void FollowAll(bool listen);
    void Write(std::size_t index, std::initializer_list<std::string> args);

    std::ofstream m_Out;
    std::size_t m_Lines = 0;
};

} // namespace quillmere
