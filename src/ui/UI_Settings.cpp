/*
 * Plays the page in and out with the tweeners on its own object, and opens and closes the credits
 * panel the same way. Wake runs the slide and, once it ends, the links' scale tween; Sleep plays
 * the slide backwards and reports when it is done. Every tweener is optional, and a missing one
 * skips its animation.
 */
#include "ui/UI_Settings.h"

#include "engine/Device.h"
#include "engine/Runtime.h"

namespace quillmere {

void UI_Settings::Open(const std::string& address) {
    if (address.empty()) return;
    const bool opened = engine::Runtime::Current().Get<engine::Device>().OpenURL(address);
    if (!linkMessage) return;
    // A success clears the line too, so a notice from an earlier failed try goes away.
    linkMessage->text = opened ? std::string() : "No browser to open it here. Visit:\n" + address;
    linkMessage->GetGameObject().SetActive(!opened);
}

void UI_Settings::Awake() {
    if (linkMessage) linkMessage->GetGameObject().SetActive(false);
    if (!pnl_Credits) return;
    pnl_CreditsPosition = pnl_Credits->GetComponent<PositionTweener>();
    pnl_CreditsColor = pnl_Credits->GetComponent<ColorTweener>();
}

void UI_Settings::Wake() {
    UI_Page::Wake();
    const engine::Ref<ScaleTweener> links = twitterButton;
    if (auto* slide = GetGameObject().GetComponent<PositionTweener>())
        slide->Play([links] {
            if (links) links->Play();
        });
    if (auto* fade = GetGameObject().GetComponent<ColorTweener>()) fade->Play();
}

// Input is turned off before the slide starts. Without a slide there is nothing to wait for, so
// onClosed runs at once.
void UI_Settings::Sleep(Callback onClosed) {
    inputEnabled = false;
    if (auto* slide = GetGameObject().GetComponent<PositionTweener>())
        slide->Play(std::move(onClosed), true);
    else if (onClosed)
        onClosed();
    if (auto* fade = GetGameObject().GetComponent<ColorTweener>()) fade->PlayReversed();
}

void UI_Settings::OnCreditsClick() {
    if (pnl_CreditsPosition) pnl_CreditsPosition->Play();
    if (pnl_CreditsColor) pnl_CreditsColor->Play();
    if (pnl_Credits) pnl_Credits->SetActive(true);
}

void UI_Settings::OnCreditsBackClick() {
    if (pnl_CreditsColor) pnl_CreditsColor->PlayReversed();
    // The panel stays active until the reversed slide ends, or the animation would not be seen.
    const engine::Ref<engine::GameObject> panel = pnl_Credits;
    if (!pnl_CreditsPosition) {
        if (panel) panel->SetActive(false);
        return;
    }
    pnl_CreditsPosition->Play(
        [panel] {
            if (panel) panel->SetActive(false);
        },
        true);
}

void UI_Settings::OnWebsiteClick() {
    Open(websiteAddress);
}

void UI_Settings::OnTwitterClick() {
    Open(socialAddress);
}

} // namespace quillmere
