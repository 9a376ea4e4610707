/*
 * Builds the weather panel's objects and hands them to a UI_Weather. Build creates the panel and
 * its component first, since the cancel button and the badge call back into that component and the
 * tooltip fills in its references. Both tap handlers hold a Ref and test it before use.
 */
#include "ui/WeatherPanelLayout.h"

#include "engine/CanvasGroup.h"
#include "ui/InterfaceBuilder.h"
#include "ui/InterfaceMotion.h"
#include "ui/UI_Button.h"

namespace quillmere {

namespace {

using B = InterfaceBuilder;

// The cancel button: see-through, over the whole screen and just under the panel.
engine::GameObject& BuildCancelButton(engine::GameObject& screen, UI_Weather& weather) {
    engine::GameObject& cancel = B::Stretched(screen, "btn_CancelWeatherTooltip");
    // The panel already exists, so a button added after it would cover it; taking the panel's
    // index puts the button beneath, and the badge can still be tapped.
    cancel.SetSiblingIndex(weather.GetGameObject().SiblingIndex());
    B::Picture(cancel, engine::Color::Clear());
    auto& button = cancel.AddComponent<UI_Button>();
    button.playButtonSound = false;
    button.OnClick.AddListener([owner = engine::Ref<UI_Weather>(&weather)] {
        if (owner) owner->SleepTooltip();
    });
    // Left active, it would catch taps meant for the screen while no tooltip is open.
    cancel.SetActive(false);
    return cancel;
}

void BuildTooltip(engine::GameObject& panel, UI_Weather& weather) {
    engine::GameObject& tooltip =
        B::Element(panel, "pnl_WeatherTooltip", {{0.0f, 0.0f}, {-10.0f, -40.0f}, {620.0f, 330.0f}, {0.0f, 1.0f}});
    B::Picture(tooltip, B::kPanelSolid, "UI_Panel");
    weather.tooltipPanel = &InterfaceMotion::Pop(tooltip);
    weather.tooltipTitle = &B::Label(tooltip, "txt_Title", {{0.5f, 1.0f}, {0.0f, -50.0f}, {560.0f, 60.0f}}, "", 46.0f);
    weather.tooltipDescription =
        &B::Label(tooltip, "txt_Description", {{0.5f, 1.0f}, {0.0f, -135.0f}, {560.0f, 110.0f}}, "", 32.0f);
    // The two hexes sit 110 either side of the arrow, before and after the change; with widths of
    // 96 and 64 that leaves gaps of 30.
    weather.hexDefault = &B::Picture(tooltip, "img_HexDefault", {{0.5f, 0.0f}, {-110.0f, 70.0f}, {96.0f, 96.0f}},
                                     engine::Color::White());
    B::Picture(tooltip, "img_Arrow", {{0.5f, 0.0f}, {0.0f, 70.0f}, {64.0f, 64.0f}}, B::kInk, "UI_ArrowRight");
    weather.hexTransformed = &B::Picture(tooltip, "img_HexTransformed", {{0.5f, 0.0f}, {110.0f, 70.0f}, {96.0f, 96.0f}},
                                         engine::Color::White());
    // This must follow the last picture, as later ones would be missed. Taps then pass through the
    // pictures to the cancel button behind.
    for (engine::Image* image : tooltip.GetComponentsInChildren<engine::Image>(true)) image->raycastTarget = false;
}

} // namespace

UI_Weather& WeatherPanelLayout::Build(engine::GameObject& screen) {
    engine::GameObject& panel = B::Element(screen, "pnl_Weather", {{0.0f, 1.0f}, {130.0f, -430.0f}, {170.0f, 200.0f}});
    panel.AddComponent<engine::CanvasGroup>();
    InterfaceMotion::Fade(panel, engine::Color::White(), engine::Color::White().WithAlpha(0.0f));
    UI_Weather& weather = panel.AddComponent<UI_Weather>();
    weather.cancelTooltipButton = &BuildCancelButton(screen, weather);

    engine::GameObject& badge = B::Element(panel, "btn_Weather", {{0.5f, 1.0f}, {0.0f, -75.0f}, {150.0f, 150.0f}});
    B::Picture(badge, B::kPanel, "UI_Circle");
    badge.AddComponent<UI_Button>().OnClick.AddListener([owner = engine::Ref<UI_Weather>(&weather)] {
        if (owner) owner->OnWeatherPanelClick();
    });
    // Made before the icon so that it lies behind it. Neither takes taps, which leaves them to the
    // badge.
    weather.highlight =
        &B::Picture(badge, "img_Highlight", {{0.5f, 0.5f}, {0.0f, 0.0f}, {150.0f, 150.0f}}, B::kAccent, "UI_Circle");
    weather.highlight->raycastTarget = false;
    weather.icon =
        &B::Picture(badge, "img_Icon", {{0.5f, 0.5f}, {0.0f, 0.0f}, {104.0f, 104.0f}}, engine::Color::White());
    weather.icon->raycastTarget = false;

    engine::Text& count = B::Label(panel, "txt_Countdown", {{0.5f, 0.0f}, {0.0f, 28.0f}, {150.0f, 56.0f}}, "", 44.0f);
    weather.countdownText = &count;
    // The slide ends at y = 28, the label's own place, so the number drops 18 units and comes to
    // rest where it was laid out.
    InterfaceMotion::Slide(count.GetGameObject(), {0.0f, 46.0f, 0.0f}, {0.0f, 28.0f, 0.0f}, 0.35f);
    InterfaceMotion::Fade(count.GetGameObject(), B::kAccent, B::kInk, 0.5f);

    BuildTooltip(panel, weather);
    return weather;
}

} // namespace quillmere
