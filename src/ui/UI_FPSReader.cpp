/*
 * On every 20th frame, writes one divided by that frame's unscaled time, rounded up, so a frame of
 * 0.016 seconds reads 63.
 */
#include "ui/UI_FPSReader.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace quillmere {

void UI_FPSReader::Update() {
    if (engine::Time::FrameCount() % kRefreshFrames != 0) return;
    if (!text) text = GetGameObject().GetComponent<engine::Text>();
    const float frame = engine::Time::UnscaledDeltaTime();
    if (!text || frame <= 0.0f) return;
    text->text = std::to_string(static_cast<long>(std::ceil(1.0f / frame)));
}

} // namespace quillmere
