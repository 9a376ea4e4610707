/*
 * Flips the stored volume of one kind of sound between off and full, then redraws the button and
 * raises the new volume as an event. The stored preference is the only state, and the picture is
 * derived from it at the start and after each switch.
 */
#include "ui/UI_AudioSettingButton.h"

#include "core/EventsManager.h"
#include "core/MPlayerPrefs.h"

namespace quillmere {

namespace {

// Anything but 0 counts as on, so 0.4 goes to 0 and then to 1; the earlier level is not kept.
float Toggled(float volume) {
    return volume == 0.0f ? 1.0f : 0.0f;
}

} // namespace

bool UI_AudioSettingButton::Silenced() const {
    switch (type) {
    case SoundTypes::BGM:
        return MPlayerPrefs::BGMVolume() == 0.0f;
    case SoundTypes::SFX:
        return MPlayerPrefs::SFXVolume() == 0.0f;
    default:
        return true;
    }
}

void UI_AudioSettingButton::Start() {
    ShowState();
}

void UI_AudioSettingButton::ShowState() {
    if (engine::Image* image = Image()) image->SetSprite(Silenced() ? silencedSprite : defaultSprite);
}

void UI_AudioSettingButton::Switch() {
    if (type == SoundTypes::SFX) MPlayerPrefs::SetSFXVolume(Toggled(MPlayerPrefs::SFXVolume()));
    if (type == SoundTypes::BGM) MPlayerPrefs::SetBGMVolume(Toggled(MPlayerPrefs::BGMVolume()));
    // Comes after the volume is stored, because the picture is chosen by reading it back.
    ShowState();
    const float volume = type == SoundTypes::BGM ? MPlayerPrefs::BGMVolume() : MPlayerPrefs::SFXVolume();
    if (EventsManager::VolumeSet) EventsManager::VolumeSet.Raise(type, volume);
}

// The switch acts on the press itself; the tap logic follows as for any button.
void UI_AudioSettingButton::OnPointerDown(const engine::PointerEventData& eventData) {
    Switch();
    UI_Button::OnPointerDown(eventData);
}

void UI_AudioSettingButton::Activate() {
    // The base makes this check too, but only after Switch would already have changed the volume.
    if (!Interactable()) return;
    Switch();
    UI_Button::Activate();
}

} // namespace quillmere
