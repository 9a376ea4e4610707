#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/ContentRecord.h"

namespace quillmere {

// A camera set-up. The camera service stores the current projection into the
// in-game record's `isOrtographic` before it switches to the screenshot set-up:
// the one write to a content record at run time, which is why the catalogue
// hands these out without const.
class CameraData : public ContentRecord {
public:
    using ContentRecord::ContentRecord;

    glm::vec3 cameraPos{0.0f};
    glm::quat cameraRot{1.0f, 0.0f, 0.0f, 0.0f};
    bool isOrtographic = false;
};

} // namespace quillmere
