/*
 * Lists palette colours under their names and derives new tones from them. The list is a table
 * built once and shared by reference. The two helpers take colours by value and return new ones,
 * so the constants in the header stay as they are. Names are typed by hand beside the constants,
 * so renaming a colour means changing both the identifier and its text here.
 */
#include "art/Palette.h"

#include <algorithm>

namespace quillmere::art {

const std::vector<Palette::Entry>& Palette::Entries() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The names are string literals, which keeps the string_view in an Entry valid for
    // as long as the table lives.
    static const std::vector<Entry> entries = {
        {"skyZenith", skyZenith},
        {"skyHorizon", skyHorizon},
        {"skyGlow", skyGlow},
        {"background", background},
        {"cellTop", cellTop},
        {"cellSide", cellSide},
        {"cellLine", cellLine},
        {"earthTop", earthTop},
        {"earthBottom", earthBottom},
        {"grass", grass},
        {"grassDark", grassDark},
        {"grassLight", grassLight},
        {"forestLeaves", forestLeaves},
        {"forestLeavesLight", forestLeavesLight},
        {"conifer", conifer},
        {"coniferDark", coniferDark},
        {"trunk", trunk},
        {"waterShallow", waterShallow},
        {"waterDeep", waterDeep},
        {"foam", foam},
        {"lilyPad", lilyPad},
        {"wheat", wheat},
        {"wheatDark", wheatDark},
        {"soil", soil},
        {"rock", rock},
        {"rockDark", rockDark},
        {"rockLight", rockLight},
        {"sand", sand},
        {"sandDark", sandDark},
        {"cactus", cactus},
        {"snow", snow},
        {"snowShadow", snowShadow},
        {"marsh", marsh},
        {"marshDark", marshDark},
        {"puddle", puddle},
        {"cattail", cattail},
        {"dune", dune},
        {"duneDark", duneDark},
        {"duneCrest", duneCrest},
        {"palmGround", palmGround},
        {"palmLeaves", palmLeaves},
        {"palmTrunk", palmTrunk},
        {"houseWall", houseWall},
        {"houseWallShade", houseWallShade},
        {"houseRoof", houseRoof},
        {"houseRoofDark", houseRoofDark},
        {"door", door},
        {"window", window},
        {"chimney", chimney},
        {"fence", fence},
        {"path", path},
        {"pathEdge", pathEdge},
        {"railWood", railWood},
        {"railSteel", railSteel},
        {"ballast", ballast},
        {"flowerPink", flowerPink},
        {"flowerYellow", flowerYellow},
        {"flowerWhite", flowerWhite},
        {"flowerLavender", flowerLavender},
        {"skin", skin},
        {"clothBlue", clothBlue},
        {"clothRed", clothRed},
        {"clothGreen", clothGreen},
        {"wool", wool},
        {"woolFace", woolFace},
        {"boatHull", boatHull},
        {"sail", sail},
        {"cartBody", cartBody},
        {"ink", ink},
        {"uiPanel", uiPanel},
        {"uiPanelShade", uiPanelShade},
        {"uiButton", uiButton},
        {"uiButtonShade", uiButtonShade},
        {"uiText", uiText},
        {"uiTextLight", uiTextLight},
        {"uiLocked", uiLocked},
        {"accentGold", accentGold},
        {"accentGoldDark", accentGoldDark},
        {"previewValid", previewValid},
        {"previewInvalid", previewInvalid},
        {"sparkle", sparkle},
        {"dust", dust},
    };
    return entries;
}

Palette::Color Palette::Shade(Color color, float factor) {
    // Clamping lets a factor above 1 brighten without leaving the range: accentGold has red 242,
    // and 242 / 255 * 1.08 is about 1.025, which becomes 1. Once a channel is clamped the hue
    // shifts a little, because the others go on growing.
    auto scale = [factor](float c) { return std::clamp(c * factor, 0.0f, 1.0f); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

// Weighs the two colours by t: 0 gives from, 1 gives to, and 0.25 stays three quarters from.
Palette::Color Palette::Mix(Color from, Color to, float t) {
    return Color::Lerp(from, to, t);
}

} // namespace quillmere::art
