#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace quillmere {

// A frame-rate readout, refreshed every 20th frame so it can be read.
class UI_FPSReader : public engine::Component {
public:
    static constexpr int kRefreshFrames = 20;

    void Update() override;

private:
    engine::Ref<engine::Text> text;
};

} // namespace quillmere
