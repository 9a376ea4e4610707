/*
 * Builds the game screen's tile tray, with the grid for the offered tiles, the undo and rotate
 * buttons on the tray, and the menu button directly on the screen. Clicks go to the UI_Game passed
 * in, which is also given the rotate button. The handler is added last, once the objects it refers
 * to exist, and is returned with its menu and undo fades set.
 */
#include "ui/TrayLayout.h"

#include "engine/CanvasGroup.h"
#include "engine/GridLayoutGroup.h"
#include "ui/InterfaceBuilder.h"
#include "ui/InterfaceMotion.h"
#include "ui/UI_Button.h"
#include "ui/UI_Game.h"

namespace quillmere {

namespace {

using B = InterfaceBuilder;

// A round button whose whole look fades through a group alpha.
engine::GameObject& FadingButton(engine::GameObject& parent, const char* name, const Placement& placement,
                                 const char* glyph) {
    engine::GameObject& object = B::Element(parent, name, placement);
    object.AddComponent<engine::CanvasGroup>();
    B::Picture(object, B::kPanelSolid, "UI_Circle");
    B::Picture(object, "img_Glyph", {{0.5f, 0.5f}, {0.0f, 0.0f}, placement.size * 0.6f}, B::kInk, glyph).raycastTarget =
        false;
    return object;
}

} // namespace

UI_TilesHandler& TrayLayout::Build(engine::GameObject& screen, UI_Game& game) {
    // The three click listeners hold this reference and test it before each call, so a click does
    // nothing once it is empty.
    const engine::Ref<UI_Game> owner = &game;
    engine::GameObject& tray =
        B::Element(screen, "pnl_Tiles", {{0.5f, 0.0f}, {0.0f, 0.0f}, {1080.0f, kHeight}, {0.5f, 0.0f}});
    B::Picture(tray, B::kPanel, "UI_Panel");
    // The second position is -430 - 160 = -590. The extra 160 also takes down the undo and rotate
    // buttons, which stand 40 + 65 = 105 above the tray's top edge.
    InterfaceMotion::Slide(tray, {0.0f, 0.0f, 0.0f}, {0.0f, -kHeight - 160.0f, 0.0f}, 0.3f);

    // Three cells and two gaps take 3 * 290 + 2 * 40 = 950 of the tray's 1080 units, so a larger
    // cell or gap soon runs past the sides.
    engine::GameObject& tiles =
        B::Element(tray, "grd_Tiles", {{0.5f, 0.0f}, {0.0f, 205.0f}, {3.0f * kTileCell + 2.0f * kTileGap, kTileCell}});
    auto& grid = tiles.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {kTileCell, kTileCell};
    grid.spacing = {kTileGap, 0.0f};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    grid.childAlignment = engine::Alignment::MiddleCenter;

    engine::GameObject& undo =
        FadingButton(tray, "btn_Undo", {{0.0f, 1.0f}, {110.0f, 40.0f}, {130.0f, 130.0f}}, "UI_Undo");
    undo.AddComponent<UI_Button>().OnClick.AddListener([owner] {
        if (owner) owner->OnUndoClick();
    });
    engine::GameObject& rotate =
        FadingButton(tray, "btn_Rotate", {{1.0f, 1.0f}, {-110.0f, 40.0f}, {130.0f, 130.0f}}, "UI_Rotate");
    rotate.AddComponent<UI_Button>().OnClick.AddListener([owner] {
        if (owner) owner->OnRotateButtonClick(-1);
    });
    game.rotateTileButton = &rotate;

    engine::GameObject& menu =
        FadingButton(screen, "btn_Menu", {{0.0f, 1.0f}, {80.0f, -80.0f}, {110.0f, 110.0f}}, "UI_Menu");
    menu.AddComponent<UI_Button>().OnClick.AddListener([owner] {
        if (owner) owner->OnGameMenuButtonClick();
    });

    UI_TilesHandler& handler = tray.AddComponent<UI_TilesHandler>();
    handler.btn_Menu = &InterfaceMotion::Fade(menu, engine::Color::White(), engine::Color::White().WithAlpha(0.0f));
    // The two colours are read from the handler, so it has to be added before this fade is made.
    handler.btn_UndoColorTween = &InterfaceMotion::Fade(undo, handler.white, handler.buttonDisabled, 0.25f);
    handler.pnl_Tutorial = "UI_PanelTutorial";
    return handler;
}

} // namespace quillmere
