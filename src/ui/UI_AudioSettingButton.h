#pragma once

#include <string>

#include "core/SoundTypes.h"
#include "ui/UI_Button.h"

namespace quillmere {

// The music or sound-effects switch: each press turns its kind's stored
// volume fully off or fully on, shows which, and tells the audio service.
class UI_AudioSettingButton : public UI_Button {
public:
    SoundTypes type = SoundTypes::NONE;
    std::string defaultSprite;
    std::string silencedSprite;

    // The stored volume of the button's kind is 0 (always, for no kind).
    bool Silenced() const;

    void Start() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    // A press of the keyboard's focus switches as a finger's does.
    void Activate() override;

private:
    void Switch();
    void ShowState();
};

} // namespace quillmere
