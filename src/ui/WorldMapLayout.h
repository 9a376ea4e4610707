#pragma once

#include "engine/Template.h"

namespace engine {
class Runtime;
}

namespace quillmere {

// A world's map page for the level selection strip: its background, the
// dotted path, the seven level plates with their rank panels, and the marker.
class WorldMapLayout {
public:
    WorldMapLayout() = delete;

    static constexpr const char* PageTemplateName = "UI_WorldLayout";
    static constexpr const char* MarkerTemplateName = "UI_WorldMarker";
    static constexpr const char* PathSprite = "Menu_WorldPath";
    static constexpr const char* PlateSprite = "Menu_LevelPlate";
    static constexpr const char* LockedPlateSprite = "Menu_LevelPlateLocked";
    static constexpr const char* MarkerSprite = "Menu_Marker";
    static constexpr const char* RankPanelSprite = "Menu_RankPanel";
    static constexpr const char* CrownedRankPanelSprite = "Menu_RankPanelCrowned";

    static engine::Template Page();
    static engine::Template Marker();
    // Paints the map's own pictures on first use.
    static void RegisterArt(engine::Runtime& runtime);
};

} // namespace quillmere
