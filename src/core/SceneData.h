#pragma once

#include "core/ContentRecord.h"
#include "core/SceneInfo.h"

namespace quillmere {

// A record that names a scene: the menu and loading scenes, and the base of a level.
class SceneData : public ContentRecord {
public:
    using ContentRecord::ContentRecord;

    // A copy, as scene names are handed around by value.
    quillmere::SceneInfo SceneInfo() const { return sceneInfo; }

    quillmere::SceneInfo sceneInfo;
};

} // namespace quillmere
