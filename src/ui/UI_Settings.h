#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "tween/ColorTweener.h"
#include "tween/PositionTweener.h"
#include "tween/ScaleTweener.h"
#include "ui/UI_Page.h"

namespace quillmere {

// The menu's settings page: it slides and fades in, holds the credits panel
// and the two links to the maker's pages, which open in the browser. Where
// no browser can be started, a line on the page gives the address instead.
class UI_Settings : public UI_Page {
public:
    engine::Ref<engine::GameObject> pnl_Credits;
    engine::Ref<ScaleTweener> twitterButton;
    // The fixed addresses the links open.
    std::string websiteAddress;
    std::string socialAddress;
    // Shows the address when it could not be opened; hidden until then.
    engine::Ref<engine::Text> linkMessage;

    void Awake() override;
    void Wake() override;
    void Sleep(Callback onClosed) override;

    // Bound to the page's buttons.
    void OnCreditsClick();
    void OnCreditsBackClick();
    void OnWebsiteClick();
    void OnTwitterClick();

private:
    void Open(const std::string& address);

    engine::Ref<PositionTweener> pnl_CreditsPosition;
    engine::Ref<ColorTweener> pnl_CreditsColor;
};

} // namespace quillmere
