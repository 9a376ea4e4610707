/*
 * Builds the in-level menu as two siblings: a shade that is itself a button, and above it a page
 * holding the card. Taps reach UI_Game through a Ref that is tested first, and the shade and the
 * cross share one closing function. The returned UI_GameSettings keeps the shade and the level
 * label, which starts empty, for later use.
 */
#include "ui/GameSettingsLayout.h"

#include "ui/InterfaceBuilder.h"
#include "ui/InterfaceMotion.h"
#include "ui/UI_AudioSettingButton.h"
#include "ui/UI_Button.h"
#include "ui/UI_Game.h"

namespace quillmere {

namespace {

using B = InterfaceBuilder;

// Returns the object without a UI_Button, which the caller adds along with its listener. A null
// caption leaves the label out; otherwise it hangs below the button, from 12 to 68 units under its
// lower edge.
engine::GameObject& CardButton(engine::GameObject& card, const char* name, glm::vec2 at, const char* glyph,
                               const char* caption) {
    engine::GameObject& object = B::Element(card, name, {{0.5f, 1.0f}, at, {200.0f, 200.0f}});
    B::Picture(object, B::kButton, "UI_Button");
    B::Picture(object, "img_Glyph", {{0.5f, 0.5f}, {0.0f, 8.0f}, {110.0f, 110.0f}}, B::kPanelSolid, glyph)
        .raycastTarget = false;
    if (caption) B::Label(object, "txt_Caption", {{0.5f, 0.0f}, {0.0f, -40.0f}, {260.0f, 56.0f}}, caption, 38.0f);
    return object;
}

UI_AudioSettingButton& AudioSwitch(engine::GameObject& card, const char* name, float x, SoundTypes type,
                                   const char* sprite) {
    engine::GameObject& object = B::Element(card, name, {{0.5f, 1.0f}, {x, -330.0f}, {170.0f, 170.0f}});
    B::Picture(object, B::kInk.WithAlpha(0.08f), "UI_Circle");
    engine::Image& glyph =
        B::Picture(object, "img_Glyph", {{0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f}}, B::kInk, sprite);
    glyph.raycastTarget = false;
    auto& toggle = object.AddComponent<UI_AudioSettingButton>();
    toggle.type = type;
    toggle.defaultSprite = sprite;
    // The silenced picture is found by name: "UI_Music" pairs with "UI_MusicOff". A new switch
    // needs sprites under both names.
    toggle.silencedSprite = std::string(sprite) + "Off";
    toggle.SetImage(&glyph);
    return toggle;
}

} // namespace

UI_GameSettings& GameSettingsLayout::Build(engine::GameObject& screen, UI_Game& game) {
    const engine::Ref<UI_Game> owner = &game;
    auto close = [owner] {
        if (owner) owner->OnCloseMenuSettings();
    };
    engine::GameObject& shade = B::Stretched(screen, "pnl_MenuShade");
    B::Picture(shade, B::kShade);
    shade.AddComponent<UI_Button>().OnClick.AddListener(close);
    // Only the shade is switched off here, so whoever opens the menu has to activate it through
    // blackPanel.
    shade.SetActive(false);

    // The page has no picture of its own, so a tap beside the card passes through to the shade. A
    // full-size picture here that takes the pointer would stop such taps from closing the menu.
    engine::GameObject& page = B::Stretched(screen, "pnl_GameSettings");
    UI_GameSettings& settings = page.AddComponent<UI_GameSettings>();
    settings.blackPanel = &shade;
    engine::GameObject& card = B::Element(page, "pnl_Card", {{0.5f, 0.5f}, {0.0f, 40.0f}, {760.0f, 880.0f}});
    B::Picture(card, B::kPanelSolid, "UI_Panel");
    InterfaceMotion::Pop(card, 0.25f);
    settings.txt_Level = &B::Label(card, "txt_Level", {{0.5f, 1.0f}, {0.0f, -120.0f}, {640.0f, 110.0f}}, "", 84.0f);

    AudioSwitch(card, "btn_Music", -120.0f, SoundTypes::BGM, "UI_Music");
    AudioSwitch(card, "btn_Sound", 120.0f, SoundTypes::SFX, "UI_Sound");
    // Restart and back-to-menu call the same UI_Game methods as the end pages' buttons, so a
    // change to those methods affects both places.
    CardButton(card, "btn_Restart", {-150.0f, -580.0f}, "UI_Restart", "Restart")
        .AddComponent<UI_Button>()
        .OnClick.AddListener([owner] {
            if (owner) owner->OnRestartLevelClick();
        });
    CardButton(card, "btn_BackToMenu", {150.0f, -580.0f}, "UI_Menu", "Menu")
        .AddComponent<UI_Button>()
        .OnClick.AddListener([owner] {
            if (owner) owner->OnMenuClicked();
        });
    // Pinned to the card's upper right corner: with its centre 70 units in and a size of 100, it
    // leaves a margin of 20 on both sides.
    engine::GameObject& x = B::Element(card, "btn_Close", {{1.0f, 1.0f}, {-70.0f, -70.0f}, {100.0f, 100.0f}});
    B::Picture(x, B::kInk.WithAlpha(0.08f), "UI_Circle");
    B::Picture(x, "img_Glyph", {{0.5f, 0.5f}, {0.0f, 0.0f}, {60.0f, 60.0f}}, B::kInk, "UI_Close").raycastTarget = false;
    x.AddComponent<UI_Button>().OnClick.AddListener(close);
    return settings;
}

} // namespace quillmere
