#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "ui/UI_Page.h"

namespace quillmere {

// The in-level menu: shows the level's number (counted from 1 across all
// worlds) over a dimmed screen while it is open.
class UI_GameSettings : public UI_Page {
public:
    static constexpr std::string_view level = "LEVEL ";

    engine::Ref<engine::Text> txt_Level;
    engine::Ref<engine::GameObject> blackPanel;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace quillmere
