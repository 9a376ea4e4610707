#pragma once

namespace engine {
class Runtime;
}

namespace quillmere {

class Catalogue;
class LevelData;

// The mood of the scenes: each weather's screen look under the name the
// content gives it, the handler that fades a level's weather in and out (and
// sets the menu's and the levels' render scales), and the puffs of wind that
// drift over a level's board.
class AtmosphereScene {
public:
    static constexpr const char* DefaultLook = "PostProcess_Default";
    static constexpr float WeatherFadeSeconds = 2.5f;

    static void RegisterLooks(engine::Runtime& runtime, const Catalogue& catalogue);
    // After the level's dressing, whose render scale the level keeps.
    static void DressLevel(engine::Runtime& runtime, const LevelData& level);
    static void DressMenu(engine::Runtime& runtime);
};

} // namespace quillmere
