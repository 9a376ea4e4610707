#pragma once

#include <string>
#include <vector>

#include "core/ContentRecord.h"
#include "core/TemplateRef.h"
#include "engine/Color.h"

namespace quillmere {

class LevelData;

// One world of levels. Sprites, textures, the clip and the curve are named
// engine assets. An empty entry of `levels` is null.
class WorldData : public ContentRecord {
public:
    static constexpr int levelsCount = 7;

    using ContentRecord::ContentRecord;

    const std::vector<const LevelData*>& Levels() const { return levels; }
    engine::Color LevelColorBackground() const { return levelColorBackground; }
    const std::string& ImageBalloon() const { return img_Balloon; }
    const std::string& ImageSky() const { return img_Sky; }
    const std::string& ImageTerrain() const { return img_Terrain; }
    const TemplateRef& VFX() const { return vfx; }
    const std::string& WorldClip() const { return worldClip; }
    const std::string& AudioCurve() const { return audioCurve; }
    const std::string& WorldImageBackground() const { return worldImageBackground; }
    const std::string& WorldInfoName() const { return worldName; }
    const std::vector<std::string>& WorldNewHex() const { return worldNewHex; }
    const std::string& WorldInfoDescription() const { return worldDescription; }

    // The authoring check: a world holds exactly seven levels. Otherwise it
    // logs "Level count for <name> exceeds 7", keeps the first seven entries and
    // pads with empty ones. True when the record was repaired.
    bool CheckLevelCount();

    std::vector<const LevelData*> levels;
    engine::Color levelColorBackground = engine::Color::White();
    std::string img_Balloon;
    std::string img_Sky;
    std::string img_Terrain;
    TemplateRef vfx;
    std::string worldClip;
    std::string audioCurve;
    std::string worldImageBackground;
    std::string path;
    std::string worldName;
    std::vector<std::string> worldNewHex;
    std::string worldDescription;
};

} // namespace quillmere
