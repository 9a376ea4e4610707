/*
 * Holds the game's named colours as compile-time constants, together with helpers that brighten,
 * darken and blend them. Being constexpr, the constants need no setup at run time and can be used
 * while other static objects are initialised. Painters such as those in Pictures.cpp read them
 * directly and pass them through Shade and Mix for highlights and edges, so changing one value
 * here also moves the tones derived from it. Entries offers colours by name, from a table defined
 * in the source file.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace quillmere::art {

// The one palette of the game: soft greens, warm sand, muted blues, cream,
// terracotta roofs, snow white with blue shadow, under a dusk sky. Every mesh,
// icon and effect takes its colours from here, so the whole look stays calm
// and of a piece. Colours are written as designers pick them (0-255).
struct Palette {
    using Color = engine::Color;

    // Sky and ground.
    static constexpr Color skyZenith = Color::FromBytes(170, 184, 214);
    static constexpr Color skyHorizon = Color::FromBytes(247, 214, 186);
    static constexpr Color skyGlow = Color::FromBytes(250, 231, 205);
    static constexpr Color background = Color::FromBytes(244, 234, 216);

    // Board.
    static constexpr Color cellTop = Color::FromBytes(233, 222, 199);
    static constexpr Color cellSide = Color::FromBytes(205, 189, 160);
    static constexpr Color cellLine = Color::FromBytes(255, 250, 240);
    static constexpr Color earthTop = Color::FromBytes(184, 150, 112);
    static constexpr Color earthBottom = Color::FromBytes(139, 107, 80);

    // Grass and woods.
    static constexpr Color grass = Color::FromBytes(156, 196, 122);
    static constexpr Color grassDark = Color::FromBytes(122, 170, 98);
    // Badge ground of the house, rail and flower icons and of the fill quest, and the base of the
    // wall icon's mix. A change here has to keep those symbols readable on it.
    static constexpr Color grassLight = Color::FromBytes(184, 214, 140);
    static constexpr Color forestLeaves = Color::FromBytes(98, 156, 104);
    // Badge ground of the forest icon. It stays lighter than conifer, the ink of the trees drawn
    // on it.
    static constexpr Color forestLeavesLight = Color::FromBytes(130, 182, 112);
    static constexpr Color conifer = Color::FromBytes(76, 134, 98);
    static constexpr Color coniferDark = Color::FromBytes(60, 112, 86);
    static constexpr Color trunk = Color::FromBytes(138, 100, 72);

    // Water.
    static constexpr Color waterShallow = Color::FromBytes(140, 200, 212);
    // Also the ink of the geyser symbol, where it fills the pool inside the sinter rim.
    static constexpr Color waterDeep = Color::FromBytes(94, 156, 186);
    // Ink of both the water and the sea symbol, so the two icons share their wave colour and
    // differ by badge and drawing.
    static constexpr Color foam = Color::FromBytes(232, 245, 242);
    static constexpr Color lilyPad = Color::FromBytes(120, 176, 110);

    // Fields, stone, sand and snow.
    static constexpr Color wheat = Color::FromBytes(234, 200, 108);
    // Mixed 40 percent towards soil for the wheat badge, giving about (198, 154, 86), dark enough
    // for the ears in plain wheat to stand out.
    static constexpr Color wheatDark = Color::FromBytes(212, 168, 80);
    static constexpr Color soil = Color::FromBytes(176, 134, 96);
    static constexpr Color rock = Color::FromBytes(166, 162, 154);
    static constexpr Color rockDark = Color::FromBytes(130, 126, 122);
    static constexpr Color rockLight = Color::FromBytes(192, 188, 178);
    static constexpr Color sand = Color::FromBytes(236, 212, 164);
    static constexpr Color sandDark = Color::FromBytes(218, 186, 132);
    static constexpr Color cactus = Color::FromBytes(112, 164, 112);
    static constexpr Color snow = Color::FromBytes(248, 249, 252);
    // Ink of the snowflake symbol, and the start of the downpour cloud: mixed 35 percent towards
    // ink, its red goes from 200 to about 158.
    static constexpr Color snowShadow = Color::FromBytes(200, 214, 234);

    // Marsh.
    static constexpr Color marsh = Color::FromBytes(150, 158, 104);
    static constexpr Color marshDark = Color::FromBytes(112, 122, 82);
    static constexpr Color puddle = Color::FromBytes(118, 160, 170);
    static constexpr Color cattail = Color::FromBytes(128, 88, 60);

    // Desert.
    static constexpr Color dune = Color::FromBytes(232, 178, 112);
    static constexpr Color duneDark = Color::FromBytes(200, 142, 86);
    static constexpr Color duneCrest = Color::FromBytes(248, 214, 160);
    static constexpr Color palmGround = Color::FromBytes(206, 204, 138);
    static constexpr Color palmLeaves = Color::FromBytes(92, 160, 92);
    static constexpr Color palmTrunk = Color::FromBytes(156, 118, 80);

    // Fire and ice.
    static constexpr Color basalt = Color::FromBytes(92, 84, 88);
    static constexpr Color basaltDark = Color::FromBytes(62, 56, 60);
    static constexpr Color lavaGlow = Color::FromBytes(240, 118, 58);
    static constexpr Color lavaHot = Color::FromBytes(255, 204, 102);
    static constexpr Color sinter = Color::FromBytes(230, 224, 208);
    static constexpr Color sinterRim = Color::FromBytes(214, 160, 110);
    static constexpr Color steam = Color::FromBytes(246, 248, 250);

    // Lights at sea.
    static constexpr Color towerWhite = Color::FromBytes(250, 246, 238);
    // Used for the bands and roof of the lighthouse symbol and for the left marker of the sea
    // lane, opposite markerGreen.
    static constexpr Color towerRed = Color::FromBytes(200, 62, 58);
    static constexpr Color lamp = Color::FromBytes(255, 222, 110);
    static constexpr Color lighthouseRock = Color::FromBytes(138, 136, 128);
    static constexpr Color laneWater = Color::FromBytes(70, 150, 170);
    static constexpr Color laneWake = Color::FromBytes(196, 232, 232);
    // Paired with towerRed in the sea lane symbol, where shape also tells the markers apart: this
    // one is a triangle, the red one a box.
    static constexpr Color markerGreen = Color::FromBytes(52, 150, 92);

    // Vineyards and windmills.
    static constexpr Color vineSoil = Color::FromBytes(184, 136, 100);
    static constexpr Color vineSoilDark = Color::FromBytes(148, 104, 76);
    static constexpr Color vineLeaves = Color::FromBytes(104, 150, 64);
    static constexpr Color grape = Color::FromBytes(118, 64, 128);
    static constexpr Color trellis = Color::FromBytes(120, 92, 70);
    static constexpr Color millMeadow = Color::FromBytes(214, 206, 128);
    static constexpr Color millWall = Color::FromBytes(240, 234, 222);
    static constexpr Color millCap = Color::FromBytes(70, 96, 132);
    static constexpr Color millSail = Color::FromBytes(236, 226, 204);
    static constexpr Color millTrack = Color::FromBytes(204, 188, 150);

    // Village.
    static constexpr Color houseWall = Color::FromBytes(244, 232, 210);
    static constexpr Color houseWallShade = Color::FromBytes(226, 210, 184);
    static constexpr Color houseRoof = Color::FromBytes(200, 106, 80);
    static constexpr Color houseRoofDark = Color::FromBytes(168, 86, 66);
    static constexpr Color door = Color::FromBytes(128, 92, 68);
    static constexpr Color window = Color::FromBytes(128, 168, 196);
    static constexpr Color chimney = Color::FromBytes(170, 150, 132);
    static constexpr Color fence = Color::FromBytes(196, 166, 126);

    // Ways.
    static constexpr Color path = Color::FromBytes(218, 196, 160);
    static constexpr Color pathEdge = Color::FromBytes(196, 172, 134);
    static constexpr Color railWood = Color::FromBytes(142, 106, 78);
    static constexpr Color railSteel = Color::FromBytes(154, 164, 174);
    static constexpr Color ballast = Color::FromBytes(178, 168, 152);

    // Flowers and figures.
    static constexpr Color flowerPink = Color::FromBytes(242, 166, 181);
    static constexpr Color flowerYellow = Color::FromBytes(246, 217, 122);
    // More than a petal colour: Light in Pictures.cpp blends towards it, so the highlights of
    // badges, hills and balloons take their warm tint from here.
    static constexpr Color flowerWhite = Color::FromBytes(255, 248, 238);
    static constexpr Color flowerLavender = Color::FromBytes(184, 166, 217);
    static constexpr Color skin = Color::FromBytes(240, 200, 170);
    static constexpr Color clothBlue = Color::FromBytes(110, 146, 186);
    static constexpr Color clothRed = Color::FromBytes(204, 112, 96);
    static constexpr Color clothGreen = Color::FromBytes(116, 160, 120);
    // Has the same bytes as towerWhite but is a constant of its own, so changing one leaves the
    // other alone.
    static constexpr Color wool = Color::FromBytes(250, 246, 238);
    static constexpr Color woolFace = Color::FromBytes(84, 76, 72);
    static constexpr Color boatHull = Color::FromBytes(176, 120, 84);
    static constexpr Color sail = Color::FromBytes(252, 246, 232);
    static constexpr Color cartBody = Color::FromBytes(192, 98, 76);
    // The colour SymbolInk falls back to for a kind without a case of its own.
    static constexpr Color ink = Color::FromBytes(79, 74, 69);

    // Coasts, islands, ice, trails, burnt land and stone (worlds 2 to 7).
    static constexpr Color seaDeep = Color::FromBytes(52, 98, 150);
    static constexpr Color seaMid = Color::FromBytes(74, 128, 176);
    static constexpr Color reefShallow = Color::FromBytes(118, 214, 204);
    static constexpr Color reefSand = Color::FromBytes(232, 222, 180);
    static constexpr Color coral = Color::FromBytes(240, 124, 112);
    static constexpr Color coralLight = Color::FromBytes(250, 180, 150);
    static constexpr Color ice = Color::FromBytes(190, 224, 242);
    static constexpr Color iceDeep = Color::FromBytes(162, 206, 228);
    static constexpr Color iceCrack = Color::FromBytes(118, 166, 204);
    static constexpr Color trail = Color::FromBytes(168, 124, 86);
    static constexpr Color trailEdge = Color::FromBytes(132, 98, 70);
    static constexpr Color ash = Color::FromBytes(112, 104, 100);
    static constexpr Color ashDark = Color::FromBytes(76, 70, 68);
    static constexpr Color charcoal = Color::FromBytes(52, 48, 48);
    // Ink of the ash symbol, where it forms the outer flame around a core of flowerYellow.
    static constexpr Color ember = Color::FromBytes(240, 128, 64);
    static constexpr Color sapling = Color::FromBytes(168, 220, 112);
    static constexpr Color saplingDark = Color::FromBytes(112, 176, 84);
    static constexpr Color quarry = Color::FromBytes(232, 228, 216);
    static constexpr Color quarryDark = Color::FromBytes(150, 140, 128);
    static constexpr Color wallStone = Color::FromBytes(150, 146, 138);
    static constexpr Color wallStoneDark = Color::FromBytes(112, 108, 104);
    static constexpr Color moss = Color::FromBytes(128, 152, 96);

    // Interface.
    static constexpr Color uiPanel = Color::FromBytes(251, 245, 234);
    static constexpr Color uiPanelShade = Color::FromBytes(228, 215, 194);
    static constexpr Color uiButton = Color::FromBytes(126, 178, 160);
    static constexpr Color uiButtonShade = Color::FromBytes(96, 148, 132);
    // Equal in value to ink, yet separate, so that text can be recoloured without touching the
    // drawings.
    static constexpr Color uiText = Color::FromBytes(79, 74, 69);
    static constexpr Color uiTextLight = Color::FromBytes(138, 129, 120);
    // Marks what is not available: the disc of an inactive weather icon and the outline of an
    // empty star.
    static constexpr Color uiLocked = Color::FromBytes(176, 168, 158);
    // Serves stars, crown, laurels, sun and the tutorial outline. Its red is already 242, so Shade
    // factors above about 1.05 clamp that channel.
    static constexpr Color accentGold = Color::FromBytes(242, 193, 78);
    static constexpr Color accentGoldDark = Color::FromBytes(210, 154, 52);
    // The fourth byte is alpha: 230 of 255 is about 0.9, so a little of what lies beneath shows
    // through. Both preview colours use the same alpha and so differ in hue alone.
    static constexpr Color previewValid = Color::FromBytes(255, 252, 240, 230);
    static constexpr Color previewInvalid = Color::FromBytes(226, 110, 96, 230);

    // Effects.
    static constexpr Color sparkle = Color::FromBytes(255, 236, 170);
    static constexpr Color dust = Color::FromBytes(236, 222, 198);

    // One row of the table. name is a view and owns no text, so it must point at storage that
    // outlives the row, such as a literal; color is a copy of the constant.
    struct Entry {
        std::string_view name;
        Color color;
    };
    // Every colour with its role, in the order above (swatches, tests).
    static const std::vector<Entry>& Entries();

    // Scales the colour's red, green and blue (alpha kept), clamped to [0, 1].
    static Color Shade(Color color, float factor);
    // Moves a colour towards a chosen second one, where Shade can do no more than scale it towards
    // black or the upper limit. Badge grounds use it to set a symbol off from a related colour.
    static Color Mix(Color from, Color to, float t);
};

} // namespace quillmere::art
