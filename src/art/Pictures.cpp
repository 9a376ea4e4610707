/*
 * Paints icons, interface parts and backdrops as images of a requested size, built from filled
 * vector shapes. The icon painters make a blank image, draw on it through a pen whose coordinates
 * run from 0 to 100, and end in Finished; backdrops that must reach the edges draw on a canvas in
 * pixels instead. Shapes are filled in order, so later ones cover earlier ones. A hex type's icon
 * rests on three switches over its kind: badge ground, ink and symbol. Interface parts are chosen
 * by name, and a companion function gives the borders for slicing them.
 */
#include "art/Pictures.h"

#include <algorithm>
#include <cmath>

#include "art/Canvas.h"
#include "art/Palette.h"
#include "art/Shape.h"

namespace quillmere::art {

namespace {

using engine::Color;
using P = Palette;
using Kind = HexTypeArt::Kind;

// Paints in a 100 x 100 design square centred in the picture, so every
// picture is drawn once and scales to any size.
class Pen {
public:
    // The shorter side sets the scale and the rest is split evenly: for 256 x 128 pixels the scale
    // is 1.28 and the origin (64, 0), so At(50, 50) is (128, 64), the centre. The canvas draws
    // into this image, so the image must outlive the pen.
    explicit Pen(Image& image)
        : m_Canvas(image), m_Scale(static_cast<float>(std::min(image.Width(), image.Height())) / 100.0f),
          m_Origin((glm::vec2(image.Size()) - glm::vec2(100.0f * m_Scale)) * 0.5f) {}

    // Places a point, with y growing downward. An offset for Translated has to be the difference
    // of two such points, so that the origin cancels: At(0, 3) - At(0, 0) is 3 design units down,
    // in pixels, whatever the picture's proportions.
    glm::vec2 At(float x, float y) const { return m_Origin + glm::vec2(x, y) * m_Scale; }
    float Len(float d) const { return d * m_Scale; }

    Shape Circle(float x, float y, float r) const { return Shape::Circle(At(x, y), Len(r)); }
    Shape Box(float x0, float y0, float x1, float y1, float r) const {
        return Shape::RoundedRect(At(x0, y0), At(x1, y1), Len(r));
    }
    Shape Line(float x0, float y0, float x1, float y1, float w) const {
        return Shape::Capsule(At(x0, y0), At(x1, y1), Len(w));
    }
    Shape Poly(std::initializer_list<glm::vec2> points) const {
        std::vector<glm::vec2> placed;
        for (glm::vec2 p : points) placed.push_back(At(p.x, p.y));
        return Shape::Polygon(std::move(placed));
    }
    Shape Hex(float x, float y, float r, float rotation = -90.0f) const {
        return Shape::RegularPolygon(At(x, y), Len(r), 6, rotation);
    }
    Shape Arc(float x, float y, float r, float w, float from, float to) const {
        return Shape::Arc(At(x, y), Len(r), Len(w), from, to);
    }
    Shape Star(float x, float y, float outer, float inner) const {
        return Shape::Star(At(x, y), Len(outer), Len(inner), 5, -90.0f);
    }

    void Fill(const Shape& shape, Color color) { m_Canvas.Fill(shape, color); }
    // The gradient runs vertically between design heights y0 and y1. The colour named top belongs
    // to y0, so passing the larger height first puts it at the bottom, as AppIcon does.
    void Fill(const Shape& shape, Color top, Color bottom, float y0, float y1) {
        m_Canvas.Fill(shape, Canvas::LinearGradient(At(50, y0), At(50, y1), top, bottom));
    }
    void Soft(const Shape& shape, Color color, float blur) { m_Canvas.Soft(shape, color, Len(blur)); }

private:
    Canvas m_Canvas;
    // Must stay declared before m_Origin, whose initialiser uses it: members are initialised in
    // declaration order.
    float m_Scale;
    glm::vec2 m_Origin;
};

Image Blank(glm::ivec2 size) {
    return Image(size.x, size.y);
}

// Last step of the painters here. BleedEdges works on the pixels as they stand, so anything drawn
// afterwards would be missed. Taking the image by value lets callers move theirs in.
Image Finished(Image image) {
    image.BleedEdges();
    return image;
}

// Blends towards the warm flowerWhite rather than pure white, so highlights stay in the palette.
// At the default 0.35, a red of 100 rises towards 255 to about 154.
Color Light(Color c, float t = 0.35f) {
    return P::Mix(c, P::flowerWhite, t);
}

// The symbol of a hex type, in the 100-square, around (50, 50), about 60 wide.
void Symbol(Pen& pen, Kind kind, Color ink) {
    // Each case returns once it has drawn, and a kind without a case draws nothing. A new kind
    // therefore needs a symbol here and, unless the fallbacks suit it, a case in SymbolInk and
    // BadgeColour too.
    switch (kind) {
    case Kind::Grass:
        for (float x : {34.0f, 50.0f, 66.0f}) {
            // The middle tuft is taller: its blades rise from (50, 66) to (44, 40) and (55, 45.2).
            const float h = x == 50.0f ? 26.0f : 20.0f;
            pen.Fill(pen.Line(x, 66, x - 6, 66 - h, 5), ink);
            pen.Fill(pen.Line(x, 66, x + 5, 66 - h * 0.8f, 5), ink);
        }
        return;
    case Kind::Forest:
        // The trunk comes first, so the lower triangle, which reaches down to 64, covers its top
        // and leaves 64 to 74 in view.
        pen.Fill(pen.Box(46, 58, 54, 74, 2), P::Shade(P::trunk, 1.2f));
        pen.Fill(pen.Poly({{50, 22}, {70, 50}, {30, 50}}), ink);
        pen.Fill(pen.Poly({{50, 34}, {74, 64}, {26, 64}}), ink);
        return;
    case Kind::Water:
        for (float y : {40.0f, 56.0f, 72.0f})
            for (float x : {36.0f, 64.0f}) pen.Fill(pen.Arc(x, y, 10, 5, 200, 340), ink);
        return;
    case Kind::Wheat:
        pen.Fill(pen.Line(50, 78, 50, 30, 4), ink);
        for (int i = 0; i < 4; ++i) {
            // Pairs of grains sit at 34, 44, 54 and 64 along the stem, and a single one closes the
            // ear above them.
            const float y = 34.0f + 10.0f * static_cast<float>(i);
            pen.Fill(pen.Circle(43, y, 5.5f), ink);
            pen.Fill(pen.Circle(57, y, 5.5f), ink);
        }
        pen.Fill(pen.Circle(50, 26, 5), ink);
        return;
    case Kind::Mountain:
        pen.Fill(pen.Poly({{50, 24}, {78, 72}, {22, 72}}), ink);
        // The cap shares the summit and stays just inside the flanks: at height 40 the right flank
        // is at 50 + 28 * 16 / 48, about 59.3, and the cap ends at 59.
        pen.Fill(pen.Poly({{50, 24}, {59, 40}, {54, 37}, {50, 42}, {45, 37}, {41, 40}}), P::snow);
        return;
    case Kind::Sand:
        pen.Fill(pen.Circle(62, 34, 9), P::Shade(P::accentGold, 1.05f));
        // Cutting the disc at 72 leaves a hill with a flat foot; centre 86 and radius 30 put its
        // crest at 56. The second hill crests at 64 and, being drawn later, lies in front.
        pen.Fill(pen.Circle(38, 86, 30).Intersect(pen.Box(0, 0, 100, 72, 0)), ink);
        pen.Fill(pen.Circle(68, 92, 28).Intersect(pen.Box(0, 0, 100, 72, 0)), Light(ink, 0.3f));
        return;
    case Kind::Snow:
        // Three strokes through the centre make six arms, which is why the angles stop at 120.
        for (float angle : {0.0f, 60.0f, 120.0f}) {
            const glm::vec2 d{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
            pen.Fill(pen.Line(50 - d.x * 24, 50 - d.y * 24, 50 + d.x * 24, 50 + d.y * 24, 5), ink);
        }
        pen.Fill(pen.Circle(50, 50, 7), ink);
        return;
    case Kind::House:
        pen.Fill(pen.Box(32, 46, 68, 74, 2), P::houseWall);
        // The roof ends at 48 and the walls begin at 46, an overlap that keeps a gap from opening
        // between them at small sizes.
        pen.Fill(pen.Poly({{50, 24}, {76, 48}, {24, 48}}), ink);
        pen.Fill(pen.Box(45, 58, 55, 74, 2), P::door);
        return;
    case Kind::Path:
        pen.Fill(pen.Poly({{42, 22}, {58, 22}, {72, 78}, {28, 78}}), ink);
        for (float y : {32.0f, 48.0f, 64.0f}) pen.Fill(pen.Box(48, y, 52, y + 8, 1.5f), P::pathEdge);
        return;
    case Kind::Rail:
        // Sleepers go down before the rails, and reach past them on both sides.
        for (float y : {30.0f, 42.0f, 54.0f, 66.0f}) pen.Fill(pen.Box(28, y, 72, y + 6, 2), P::railWood);
        pen.Fill(pen.Box(35, 22, 40, 78, 2), ink);
        pen.Fill(pen.Box(60, 22, 65, 78, 2), ink);
        return;
    case Kind::Flowers:
        for (int i = 0; i < 5; ++i) {
            // Petals start at the top and follow 72 degrees apart. Their centres are about 15.3
            // units from one another with radius 10, so neighbours overlap into one ring, and the
            // yellow disc then covers the middle.
            const float a = glm::radians(-90.0f + 72.0f * static_cast<float>(i));
            pen.Fill(pen.Circle(50 + std::cos(a) * 13, 50 + std::sin(a) * 13, 10), ink);
        }
        pen.Fill(pen.Circle(50, 50, 8), P::flowerYellow);
        return;
    case Kind::Sea:
        // A sail over the swell: open water that boats cross.
        pen.Fill(pen.Poly({{52, 20}, {52, 56}, {74, 56}}), ink);
        pen.Fill(pen.Poly({{48, 28}, {48, 56}, {32, 56}}), Light(ink, 0.35f));
        pen.Fill(pen.Poly({{28, 60}, {72, 60}, {64, 70}, {36, 70}}), P::boatHull);
        for (float x : {30.0f, 50.0f, 70.0f}) pen.Fill(pen.Arc(x, 84, 10, 4, 200, 340), ink);
        return;
    case Kind::Reef:
        pen.Fill(pen.Line(50, 78, 50, 46, 6), ink);
        pen.Fill(pen.Line(50, 58, 34, 36, 5).Union(pen.Line(50, 54, 68, 32, 5)), ink);
        pen.Fill(pen.Line(40, 44, 30, 46, 4).Union(pen.Line(62, 40, 72, 44, 4)), ink);
        // Each tip sits 2 units above the end of a branch, such as (34, 34) over the branch ending
        // at (34, 36). Moving a branch means moving its tip.
        for (glm::vec2 tip : {glm::vec2(34, 34), glm::vec2(68, 30), glm::vec2(50, 44)})
            pen.Fill(pen.Circle(tip.x, tip.y, 5), P::coralLight);
        return;
    case Kind::Ice:
        pen.Fill(pen.Poly({{50, 20}, {72, 50}, {50, 80}, {28, 50}}), ink);
        pen.Fill(pen.Poly({{50, 20}, {72, 50}, {50, 50}}), Light(ink, 0.5f));
        pen.Fill(pen.Line(42, 38, 52, 52, 2.5f).Union(pen.Line(52, 52, 46, 66, 2.5f)), P::ice);
        return;
    case Kind::Trail:
        // Footprints along a winding way.
        for (int i = 0; i < 4; ++i) {
            const float t = static_cast<float>(i);
            // Prints alternate sides while climbing 15 units a step: (42, 74), (58, 59), (42, 44),
            // (58, 29).
            const float x = i % 2 ? 58.0f : 42.0f;
            const float y = 74.0f - 15.0f * t;
            pen.Fill(pen.Circle(x, y, 5.5f).Union(pen.Circle(x, y - 6, 4)), ink);
        }
        return;
    case Kind::Ash:
        pen.Fill(pen.Circle(50, 62, 16).Union(pen.Poly({{36, 56}, {50, 18}, {64, 56}})), ink);
        pen.Fill(pen.Circle(50, 66, 8).Union(pen.Poly({{43, 64}, {50, 42}, {57, 64}})), P::flowerYellow);
        pen.Fill(pen.Box(26, 78, 74, 84, 3), P::charcoal);
        return;
    case Kind::Sapling:
        pen.Fill(pen.Line(50, 80, 50, 42, 5), ink);
        // The overlap of two equal discs is a pointed leaf. Here the centres are about 17 units
        // apart with radius 13, which leaves a leaf about 9 wide.
        pen.Fill(pen.Circle(38, 40, 13).Intersect(pen.Circle(50, 52, 13)), ink);
        pen.Fill(pen.Circle(62, 32, 14).Intersect(pen.Circle(48, 44, 14)), ink);
        pen.Fill(pen.Box(34, 78, 66, 84, 3), P::trail);
        return;
    case Kind::Quarry:
        pen.Fill(pen.Box(24, 58, 48, 76, 2).Union(pen.Box(52, 58, 76, 76, 2)), ink);
        pen.Fill(pen.Box(38, 38, 62, 55, 2), Light(ink, 0.3f));
        pen.Fill(pen.Line(66, 24, 78, 36, 4).Union(pen.Line(72, 30, 60, 42, 3)), P::railWood);
        return;
    case Kind::Wall:
        for (int row = 0; row < 3; ++row) {
            const float y = 36.0f + 14.0f * static_cast<float>(row);
            // Odd rows shift by half a stone, so the joints do not line up. Stones are 17 wide at
            // a pitch of 20, and the last one is cut at 78: in the first row it runs from 62 to 78
            // instead of 79.
            const float shift = row % 2 ? 10.0f : 0.0f;
            for (float x = 22.0f + shift; x < 74.0f; x += 20.0f)
                pen.Fill(pen.Box(x, y, std::min(x + 17.0f, 78.0f), y + 11.0f, 2.5f), ink);
        }
        pen.Fill(pen.Box(22, 30, 78, 34, 2), P::moss);
        return;
    case Kind::Marsh:
        // Three cattails standing in a puddle.
        pen.Fill(pen.Box(24, 68, 76, 78, 5), P::puddle);
        for (float x : {36.0f, 50.0f, 64.0f}) {
            // The middle stem is the tallest. Each seed head hangs from its own stem's top, 28 to
            // 44 for the middle one, and its corner radius of half the width rounds the ends
            // fully.
            const float top = x == 50.0f ? 22.0f : 32.0f;
            pen.Fill(pen.Line(x, 72, x, top, 2.5f), P::marshDark);
            pen.Fill(pen.Box(x - 4.5f, top + 6, x + 4.5f, top + 22, 4.5f), ink);
        }
        return;
    case Kind::Dune:
        // A tall dune with its shaded slip face and a sharp crest.
        pen.Fill(pen.Poly({{18, 74}, {58, 28}, {84, 74}}), P::Shade(ink, 0.82f));
        // The whole outline is already filled in the shaded tone; this narrower triangle lays the
        // lit face over its left part, and the edge between them forms the ridge.
        pen.Fill(pen.Poly({{18, 74}, {58, 28}, {52, 74}}), ink);
        pen.Fill(pen.Line(24, 68, 58, 28, 2.5f), P::duneCrest);
        for (float y : {60.0f, 68.0f}) pen.Fill(pen.Line(62, y, 76, y + 2, 1.6f), P::duneCrest);
        return;
    case Kind::Palm:
        pen.Fill(pen.Poly({{46, 80}, {54, 80}, {56, 40}, {50, 40}}), P::palmTrunk);
        for (float a : {-160.0f, -125.0f, -90.0f, -55.0f, -20.0f}) {
            const float r = glm::radians(a);
            // The added 12 makes the fronds droop: at -160 degrees the tip lands near (29, 43),
            // lower than the crown at 36, while the middle frond ends at 34.
            pen.Fill(pen.Line(53, 36, 53 + std::cos(r) * 26, 36 + std::sin(r) * 14 + 12, 5), ink);
        }
        pen.Fill(pen.Circle(49, 42, 4), P::palmTrunk);
        pen.Fill(pen.Circle(57, 42, 4), P::palmTrunk);
        return;
    case Kind::Lava:
        // A dark block of rock split by a glowing crack, a drop welling out.
        pen.Fill(pen.Poly({{22, 70}, {30, 38}, {52, 26}, {76, 36}, {80, 70}}).Rounded(pen.Len(4)), P::basaltDark);
        pen.Fill(pen.Poly({{50, 28}, {56, 42}, {46, 52}, {58, 70}, {52, 70}, {40, 52}, {50, 42}}), ink);
        pen.Fill(pen.Circle(60, 80, 6), ink);
        pen.Fill(pen.Circle(58, 79, 2.5f), P::lavaHot);
        return;
    case Kind::Geyser:
        pen.Fill(pen.Box(24, 66, 76, 80, 7), P::sinterRim);
        // Drawn inset on the rim-coloured box, so a border of sinter remains around the water. The
        // steam follows, its lowest puff centred well above the pool.
        pen.Fill(pen.Box(30, 68, 70, 77, 4.5f), ink);
        pen.Fill(pen.Circle(50, 52, 9), P::steam);
        pen.Fill(pen.Circle(44, 36, 10), P::steam);
        pen.Fill(pen.Circle(55, 22, 8), P::steam);
        return;
    case Kind::Lighthouse:
        // A banded tower sending out its beams.
        pen.Fill(pen.Poly({{20, 26}, {44, 34}, {44, 40}, {20, 48}}), P::lamp);
        pen.Fill(pen.Poly({{80, 26}, {56, 34}, {56, 40}, {80, 48}}), P::lamp);
        pen.Fill(pen.Poly({{40, 82}, {60, 82}, {56, 42}, {44, 42}}), P::towerWhite);
        for (float y : {50.0f, 66.0f}) pen.Fill(pen.Box(42, y, 58, y + 8, 0), ink);
        // The lamp room spans 44 to 56, the same as the inner ends of the beams, so light and lamp
        // meet without a gap.
        pen.Fill(pen.Box(44, 32, 56, 42, 2), P::lamp);
        pen.Fill(pen.Poly({{50, 20}, {60, 32}, {40, 32}}), ink);
        return;
    case Kind::Sealane:
        // A boat's wake between a red and a green marker.
        pen.Fill(pen.Poly({{46, 84}, {54, 84}, {52, 24}, {48, 24}}), P::laneWake);
        // The wake behind this marker narrows from 8 units at the bottom to 4 at the top, which
        // makes it seem to run into the distance.
        pen.Fill(pen.Box(22, 40, 34, 58, 2), P::towerRed);
        pen.Fill(pen.Poly({{66, 58}, {78, 58}, {72, 40}}), P::markerGreen);
        for (float x : {28.0f, 72.0f}) pen.Fill(pen.Arc(x, 70, 12, 4, 200, 340), ink);
        return;
    case Kind::Vineyard:
        // A bunch of grapes under a vine leaf.
        pen.Fill(pen.Poly({{50, 24}, {66, 30}, {60, 40}, {40, 40}, {34, 30}}), P::vineLeaves);
        pen.Fill(pen.Line(50, 26, 50, 40, 1.5f), P::Shade(P::vineLeaves, 0.75f));
        // Grapes stand 10 apart in a row with radius 5.5, so they touch and slightly overlap. The
        // rows shrink downward to a single grape at 64.
        for (glm::vec2 grape : {glm::vec2{40, 46}, glm::vec2{50, 46}, glm::vec2{60, 46}, glm::vec2{45, 55},
                                glm::vec2{55, 55}, glm::vec2{50, 64}, glm::vec2{40, 55}, glm::vec2{60, 55}})
            pen.Fill(pen.Circle(grape.x, grape.y, 5.5f), ink);
        pen.Fill(pen.Circle(47, 44, 1.6f), P::Mix(ink, P::flowerWhite, 0.5f));
        return;
    case Kind::Windmill:
        // A tower mill with its four sails.
        pen.Fill(pen.Poly({{42, 80}, {58, 80}, {55, 44}, {45, 44}}), P::millWall);
        pen.Fill(pen.Poly({{43, 45}, {57, 45}, {50, 36}}), ink);
        for (float a : {45.0f, 135.0f, 225.0f, 315.0f}) {
            const float r = glm::radians(a);
            const glm::vec2 tip{50 + std::cos(r) * 30, 42 + std::sin(r) * 30};
            pen.Fill(pen.Line(50, 42, tip.x, tip.y, 2), P::trellis);
            // The arm's direction turned by 90 degrees and 7 units long. Each sail lies on this
            // same side of its arm, from 8 to 30 units out, so the four read as a wheel turning
            // one way.
            const glm::vec2 side{-std::sin(r) * 7, std::cos(r) * 7};
            pen.Fill(pen.Poly({{50 + std::cos(r) * 8, 42 + std::sin(r) * 8},
                               {tip.x, tip.y},
                               {tip.x + side.x, tip.y + side.y},
                               {50 + std::cos(r) * 8 + side.x, 42 + std::sin(r) * 8 + side.y}}),
                     P::millSail);
        }
        // The hub comes last to cover the place where the four arms meet.
        pen.Fill(pen.Circle(50, 42, 3.5f), P::trellis);
        return;
    }
}

// The badge behind an icon: a soft shadow, the rounded hex in the type's
// colours and a light rim.
void HexBadge(Pen& pen, Color top, Color side) {
    // Three stacked hexes give the badge its depth. The side ends at 51 + 44 = 95 and the top face
    // at 47 + 42 = 89, so 6 units of edge show below, while at the upper end the face, starting at
    // 5, covers the side, which starts at 7.
    pen.Soft(pen.Hex(50, 54, 44).Rounded(pen.Len(3)), Color(0.2f, 0.16f, 0.12f, 0.28f), 4);
    pen.Fill(pen.Hex(50, 51, 44).Rounded(pen.Len(4)), side);
    pen.Fill(pen.Hex(50, 47, 42).Rounded(pen.Len(4)), Light(top, 0.18f), top, 10, 90);
    pen.Fill(pen.Hex(50, 47, 42).Rounded(pen.Len(4)).Outline(pen.Len(1.2f)), Light(top, 0.55f));
}

Color SymbolInk(const HexTypeArt& type) {
    // Picks the main colour of the symbol, apart from the badge ground, so that the two contrast.
    // Symbol adds its own fixed colours for details such as doors, trunks and snow.
    switch (type.kind) {
    case Kind::Snow:
        return P::snowShadow;
    case Kind::Sand:
        return P::sandDark;
    case Kind::Mountain:
        return P::rockDark;
    case Kind::Water:
        return P::foam;
    case Kind::Wheat:
        return P::wheat;
    case Kind::House:
        return P::houseRoof;
    case Kind::Path:
        return P::path;
    case Kind::Rail:
        return P::railSteel;
    case Kind::Flowers:
        return P::flowerPink;
    case Kind::Forest:
        return P::conifer;
    case Kind::Grass:
        return P::grassDark;
    case Kind::Sea:
        return P::foam;
    case Kind::Reef:
        return P::coral;
    case Kind::Ice:
        return P::iceDeep;
    case Kind::Trail:
        return P::trailEdge;
    case Kind::Ash:
        return P::ember;
    case Kind::Sapling:
        return P::Shade(P::saplingDark, 0.85f);
    case Kind::Quarry:
        return P::quarryDark;
    case Kind::Wall:
        return P::wallStoneDark;
    case Kind::Marsh:
        return P::cattail;
    case Kind::Dune:
        return P::duneDark;
    case Kind::Palm:
        return P::palmLeaves;
    case Kind::Lava:
        return P::lavaGlow;
    case Kind::Geyser:
        return P::waterDeep;
    case Kind::Lighthouse:
        return P::towerRed;
    case Kind::Sealane:
        return P::laneWater;
    case Kind::Vineyard:
        return P::grape;
    case Kind::Windmill:
        return P::millCap;
    }
    // Reached by a kind that has no case above.
    return P::ink;
}

// Most of the cases here put the symbol on a greener or paler ground than the type's own colour;
// other kinds use type.top. Callers shade this same result for the badge's side, so the two stay
// related.
Color BadgeColour(const HexTypeArt& type) {
    switch (type.kind) {
    case Kind::Wheat:
        return P::Mix(P::wheatDark, P::soil, 0.4f);
    case Kind::Forest:
        return P::forestLeavesLight;
    case Kind::House:
        return P::grassLight;
    case Kind::Path:
        return P::grass;
    case Kind::Rail:
        return P::grassLight;
    case Kind::Flowers:
        return P::grassLight;
    case Kind::Trail:
        // A quarter of the way from grass to trail, roughly (159, 178, 113): still a meadow, but
        // dusty enough to go with the footprints.
        return P::Mix(P::grass, P::trail, 0.25f);
    case Kind::Wall:
        return P::Mix(P::grassLight, P::rockLight, 0.4f);
    case Kind::Sapling:
        return P::Mix(P::sapling, P::flowerWhite, 0.3f);
    default:
        return type.top;
    }
}

void Cloud(Pen& pen, float x, float y, float s, Color color) {
    // Scales around (x, y) by s. Both outer puffs and the box end at y + 15 * s, which gives a
    // flat base. The parts are joined into one shape before filling, because separate fills of a
    // translucent colour would show darker where they overlap.
    const Shape cloud = pen.Circle(x - 12 * s, y + 4 * s, 11 * s)
                            .Union(pen.Circle(x + 2 * s, y - 4 * s, 15 * s))
                            .Union(pen.Circle(x + 15 * s, y + 5 * s, 10 * s))
                            .Union(pen.Box(x - 22 * s, y + 4 * s, x + 24 * s, y + 15 * s, 7 * s));
    pen.Fill(cloud, color);
}

void Sun(Pen& pen, float x, float y, float r, Color color) {
    for (int i = 0; i < 8; ++i) {
        const float a = glm::radians(45.0f * static_cast<float>(i));
        const glm::vec2 d{std::cos(a), std::sin(a)};
        // Rays run from 5 to 12 units outside the disc, so for radius 16 around x = 50 the right
        // one goes from 71 to 78.
        pen.Fill(pen.Line(x + d.x * (r + 5), y + d.y * (r + 5), x + d.x * (r + 12), y + d.y * (r + 12), 5), color);
    }
    pen.Fill(pen.Circle(x, y, r), color);
}

void GlyphUndo(Pen& pen, Color c) {
    // The end angle goes past 360 to keep the sweep in one piece: 200 to 450 is 250 degrees,
    // closing at the bottom of the ring.
    pen.Fill(pen.Arc(52, 54, 22, 9, 200, 450), c);
    // The offset is 8 units upward, so the head sits at (14, 38), (38, 38) and (26, 58), at the
    // left end of the arc.
    pen.Fill(pen.Poly({{14, 46}, {38, 46}, {26, 66}}).Translated(pen.At(0, 0) - pen.At(0, 8)), c);
}

void GlyphRotate(Pen& pen, Color c) {
    pen.Fill(pen.Arc(50, 52, 24, 9, 240, 520), c);
    pen.Fill(pen.Poly({{62, 16}, {80, 30}, {58, 38}}), c);
}

void GlyphSettings(Pen& pen, Color c) {
    Shape gear = pen.Circle(50, 50, 26);
    for (int i = 0; i < 8; ++i) {
        const float a = glm::radians(22.5f + 45.0f * static_cast<float>(i));
        const glm::vec2 d{std::cos(a), std::sin(a)};
        // Teeth start at 20, inside the disc of radius 26, so they grow out of it without a seam.
        // The centre hole is cut after the union, and being a real hole it shows whatever lies
        // behind the icon.
        gear = gear.Union(pen.Line(50 + d.x * 20, 50 + d.y * 20, 50 + d.x * 34, 50 + d.y * 34, 12));
    }
    pen.Fill(gear.Subtract(pen.Circle(50, 50, 11)), c);
}

void GlyphLock(Pen& pen, Color c) {
    pen.Fill(pen.Arc(50, 42, 16, 8, 180, 360), c);
    // These short pieces carry the shackle from 40 down to 50, into the body that begins at 46.
    pen.Fill(pen.Box(34, 40, 38, 50, 0).Union(pen.Box(62, 40, 66, 50, 0)), c);
    pen.Fill(pen.Box(26, 46, 74, 84, 8).Subtract(pen.Circle(50, 62, 6)).Subtract(pen.Box(47.5f, 62, 52.5f, 74, 2)), c);
}

// Returns the shape instead of filling it, so that the struck-through version can cut a gap into
// the same glyph.
Shape GlyphMusic(Pen& pen) {
    return pen.Line(40, 70, 40, 26, 7)
        .Union(pen.Line(72, 62, 72, 20, 7))
        .Union(pen.Poly({{37, 22}, {75, 14}, {75, 28}, {37, 36}}))
        .Union(pen.Circle(32, 72, 10))
        .Union(pen.Circle(64, 64, 10));
}

Shape GlyphSound(Pen& pen) {
    // Both sound waves share the centre (54, 50) at the mouth of the horn and open 50 degrees to
    // either side of straight right.
    return pen.Poly({{18, 40}, {34, 40}, {54, 22}, {54, 78}, {34, 60}, {18, 60}})
        .Rounded(pen.Len(2))
        .Union(pen.Arc(54, 50, 16, 6, -50, 50))
        .Union(pen.Arc(54, 50, 30, 6, -50, 50));
}

void GlyphArrow(Pen& pen, Color c, bool right) {
    // Mirrors the chevron about x = 50: the right arrow runs (36, 22), (64, 50), (36, 78), and the
    // left one swaps 36 and 64.
    const float s = right ? 1.0f : -1.0f;
    pen.Fill(pen.Line(50 - 14 * s, 22, 50 + 14 * s, 50, 13).Union(pen.Line(50 + 14 * s, 50, 50 - 14 * s, 78, 13)), c);
}

// A gold laurel branch beside the crown: a stem with leaves on both sides,
// growing from the crown outward (the right one is the left one mirrored).
void GlyphLaurel(Pen& pen, bool right) {
    // Maps 6 to 94 for the right branch, so a single set of numbers draws both and they stay
    // mirror images.
    auto x = [right](float v) { return right ? 100.0f - v : v; };
    Shape branch = pen.Line(x(6), 52, x(96), 58, 4.5f);
    for (int i = 0; i < 5; ++i) {
        const float at = 14.0f + 16.0f * static_cast<float>(i);
        // Follows the slope of the stem, which falls from 52 at 6 to 58 at 96, so each leaf pair
        // starts on it: at 14 the height is about 52.5, at 78 it is 56.8.
        const float stem = 52.0f + 6.0f * (at - 6.0f) / 90.0f;
        const Shape up =
            pen.Poly({{x(at + 8), stem}, {x(at), stem - 12}, {x(at - 8), stem - 28}, {x(at + 6), stem - 18}});
        const Shape down =
            pen.Poly({{x(at + 8), stem}, {x(at), stem + 12}, {x(at - 8), stem + 28}, {x(at + 6), stem + 18}});
        branch = branch.Union(up.Rounded(pen.Len(2))).Union(down.Rounded(pen.Len(2)));
    }
    // The shadow is the branch itself, moved 3 units down and blurred, and has to be laid before
    // the gold.
    pen.Soft(branch.Translated(pen.At(0, 3) - pen.At(0, 0)), Color(0.35f, 0.22f, 0.05f, 0.3f), 3);
    pen.Fill(branch, P::Shade(P::accentGold, 1.08f), P::accentGoldDark, 20, 90);
    pen.Fill(branch.Outline(pen.Len(1.2f)), P::accentGoldDark);
}

void GlyphCrown(Pen& pen) {
    const Shape crown =
        pen.Poly({{16, 36}, {34, 54}, {50, 26}, {66, 54}, {84, 36}, {76, 76}, {24, 76}}).Rounded(pen.Len(3));
    pen.Soft(crown.Translated(pen.At(0, 3) - pen.At(0, 0)), Color(0.3f, 0.2f, 0.05f, 0.3f), 3);
    pen.Fill(crown, P::accentGold, P::accentGoldDark, 26, 78);
    pen.Fill(pen.Box(24, 68, 76, 78, 2), P::accentGoldDark);
    // Balls sit 2 units above the crown's three points: the middle point is at 26 and the outer
    // ones at 36.
    for (float x : {16.0f, 50.0f, 84.0f}) pen.Fill(pen.Circle(x, x == 50.0f ? 24.0f : 34.0f, 6), P::accentGold);
    pen.Fill(pen.Circle(50, 58, 5), P::clothRed);
}

} // namespace

Image Pictures::Cell(glm::ivec2 size) {
    Image image = Blank(size);
    Pen pen(image);
    // Near white, so the board tints its cells to its land: a soft plot with a
    // light rim and a faint inner line. Seen from above the sprite fills a
    // cell's circumradius with 50 design units.
    pen.Fill(pen.Hex(50, 50, 47).Rounded(pen.Len(1.5f)), Color::White().WithAlpha(0.95f));
    // Its radius is 4 units smaller than that of the hex below, which stays visible around it as
    // the rim.
    pen.Fill(pen.Hex(50, 50, 43).Rounded(pen.Len(2)), Color(0.86f, 0.86f, 0.86f, 0.95f), Color(0.8f, 0.8f, 0.8f, 0.95f),
             10, 90);
    pen.Fill(pen.Hex(50, 50, 36).Outline(pen.Len(0.7f)), Color(0.93f, 0.93f, 0.93f, 0.8f));
    return Finished(std::move(image));
}

Image Pictures::PreviewMarker(glm::ivec2 size) {
    Image image = Blank(size);
    Pen pen(image);
    pen.Soft(pen.Hex(50, 50, 44).Outline(pen.Len(3)), Color::White().WithAlpha(0.5f), 3);
    pen.Fill(pen.Hex(50, 50, 44).Rounded(pen.Len(2)).Outline(pen.Len(2.6f)), Color::White());
    // Thin enough at 0.22 alpha to leave what lies beneath the marker readable, while the outline
    // carries the shape.
    pen.Fill(pen.Hex(50, 50, 40), Color::White().WithAlpha(0.22f));
    return Finished(std::move(image));
}

Image Pictures::HexIcon(glm::ivec2 size, const HexTypeArt& type) {
    Image image = Blank(size);
    Pen pen(image);
    // The side is the badge ground darkened to 78 percent. The symbol has to come after the badge,
    // which would otherwise cover it.
    HexBadge(pen, BadgeColour(type), P::Shade(BadgeColour(type), 0.78f));
    Symbol(pen, type.kind, SymbolInk(type));
    return Finished(std::move(image));
}

Image Pictures::WeatherIcon(glm::ivec2 size, Weather weather, bool active) {
    Image image = Blank(size);
    Pen pen(image);
    // An inactive icon dims its symbol to 0.55, while its disc changes colour and keeps its own
    // alpha, so the icon stays solid and still looks switched off.
    const float fade = active ? 1.0f : 0.55f;
    pen.Fill(pen.Circle(50, 50, 46), (active ? P::uiButton : P::uiLocked).WithAlpha(0.95f));
    pen.Fill(pen.Circle(50, 50, 46).Outline(pen.Len(1.5f)), Color::White().WithAlpha(0.6f));
    const Color white = Color::White().WithAlpha(fade);
    switch (weather) {
    case Weather::Rain:
        // At scale 1.1 the cloud's base is at 40 + 16.5 = 56.5, which leaves clear space above the
        // drops starting at 64.
        Cloud(pen, 50, 40, 1.1f, white);
        for (float x : {36.0f, 50.0f, 64.0f}) pen.Fill(pen.Line(x, 64, x - 4, 76, 5), P::waterShallow.WithAlpha(fade));
        break;
    case Weather::Snowfall:
        Cloud(pen, 50, 40, 1.1f, white);
        for (float x : {36.0f, 50.0f, 64.0f}) pen.Fill(pen.Circle(x, x == 50.0f ? 74.0f : 68.0f, 4.5f), white);
        break;
    case Weather::Drought:
        Sun(pen, 50, 50, 16, P::accentGold.WithAlpha(fade));
        break;
    case Weather::Downpour:
        // A dark cloud and slanting sheets of rain over reeds.
        Cloud(pen, 50, 34, 1.15f, P::Mix(P::snowShadow, P::ink, 0.35f).WithAlpha(fade));
        for (float x : {30.0f, 42.0f, 54.0f, 66.0f}) pen.Fill(pen.Line(x + 4, 56, x - 4, 72, 3.5f), white);
        pen.Fill(pen.Line(72, 84, 72, 66, 2.5f), P::marsh.WithAlpha(fade));
        pen.Fill(pen.Box(68.5f, 64, 75.5f, 76, 3.5f), P::cattail.WithAlpha(fade));
        break;
    case Weather::Fair:
        // The sun goes first so that the cloud covers its lower left part.
        Sun(pen, 60, 40, 11, P::accentGold.WithAlpha(fade));
        Cloud(pen, 44, 58, 0.9f, white);
        break;
    case Weather::Tide:
        // A breaking wave over the rising line of the sea.
        pen.Fill(pen.Arc(44, 52, 20, 8, 180, 360).Union(pen.Circle(60, 50, 6)), white);
        for (float y : {66.0f, 78.0f}) pen.Fill(pen.Line(22, y, 78, y, 5), P::reefShallow.WithAlpha(fade));
        break;
    case Weather::Frost:
        // A six-armed crystal with barbs.
        for (float angle : {0.0f, 60.0f, 120.0f}) {
            const glm::vec2 d{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
            pen.Fill(pen.Line(50 - d.x * 28, 50 - d.y * 28, 50 + d.x * 28, 50 + d.y * 28, 4.5f), white);
            for (float side : {-1.0f, 1.0f}) {
                // A point 18 units out on either half of the stroke; two barbs leave it at 45
                // degrees, pointing outward. For angle 0 and side 1 it is (68, 50), with barbs to
                // (75, 57) and (75, 43).
                const glm::vec2 tip = glm::vec2(50, 50) + d * 18.0f * side;
                const glm::vec2 n{-d.y, d.x};
                pen.Fill(pen.Line(tip.x, tip.y, tip.x + (d.x * side + n.x) * 7, tip.y + (d.y * side + n.y) * 7, 3),
                         white);
                pen.Fill(pen.Line(tip.x, tip.y, tip.x + (d.x * side - n.x) * 7, tip.y + (d.y * side - n.y) * 7, 3),
                         white);
            }
        }
        pen.Fill(pen.Circle(50, 50, 5), P::iceCrack.WithAlpha(fade));
        break;
    }
    return Finished(std::move(image));
}

Image Pictures::QuestIcon(glm::ivec2 size, const HexTypeArt* type, QuestKind kind, bool tutorial) {
    Image image = Blank(size);
    Pen pen(image);
    // Testing type here is what allows the other branch to dereference it. A quest without a type
    // gets the same cluster of small hexes as a fill quest, and still receives the mark of its own
    // kind.
    if (kind == QuestKind::Fill || !type) {
        HexBadge(pen, P::grassLight, P::grass);
        for (int ring = 0; ring < 7; ++ring) {
            const float a = glm::radians(60.0f * static_cast<float>(ring) - 90.0f);
            // The first six go around the centre, starting at the top, and index 6 is the centre
            // itself. Neighbours are 19 apart while a hex of radius 9.5 is about 16.5 across its
            // flats, so about 2.5 units stay open between them.
            const glm::vec2 c = ring == 6 ? glm::vec2(50, 47) : glm::vec2(50 + std::cos(a) * 19, 47 + std::sin(a) * 19);
            pen.Fill(pen.Hex(c.x, c.y, 9.5f, 0.0f),
                     P::Shade(P::grassDark, 1.0f + 0.04f * static_cast<float>(ring % 3)));
        }
    } else {
        HexBadge(pen, BadgeColour(*type), P::Shade(BadgeColour(*type), 0.78f));
        Symbol(pen, type->kind, SymbolInk(*type));
    }
    // The kind's mark sits in the lower right corner.
    auto mark = [&](Color back) {
        // A shadow slightly larger and lower than the disc lifts the mark off the badge. Each kind
        // that has a mark calls this first and then draws its white sign on top.
        pen.Soft(pen.Circle(77, 79, 16), Color(0.2f, 0.15f, 0.1f, 0.25f), 3);
        pen.Fill(pen.Circle(77, 77, 15), back);
    };
    switch (kind) {
    case QuestKind::Placement:
    case QuestKind::Fill:
        break;
    case QuestKind::Terraformer:
        mark(P::accentGold);
        pen.Fill(pen.Star(77, 77, 10, 4.5f), Color::White());
        break;
    case QuestKind::Transform:
        mark(P::clothRed);
        // A sweep of 280 degrees, leaving the ring open to suggest a turn.
        pen.Fill(pen.Arc(77, 77, 7, 3.5f, 200, 480), Color::White());
        break;
    case QuestKind::Pathfinder:
        mark(P::uiButton);
        // A pole with a pennant: the flag at the end of a path.
        pen.Fill(pen.Line(72, 86, 72, 68, 3), Color::White());
        pen.Fill(pen.Poly({{72, 66}, {86, 71}, {72, 76}}), Color::White());
        break;
    }
    // Follows the badge's top face with a radius of 45 instead of 42. Being last, it stays
    // unbroken over the corner mark.
    if (tutorial) pen.Fill(pen.Hex(50, 47, 45).Rounded(pen.Len(4)).Outline(pen.Len(1.6f)), P::accentGold);
    return Finished(std::move(image));
}

const std::vector<std::string>& Pictures::InterfaceNames() {
    // Built once and shared by reference. Interface also paints names that are not in this list,
    // such as Ring and Pointer.
    static const std::vector<std::string> names = {
        "Panel", "Button",   "Circle",   "Pill",       "Shadow",      "Star",   "StarEmpty",     "Crown",
        "Undo",  "Rotate",   "Menu",     "Settings",   "Info",        "Lock",   "ArrowLeft",     "ArrowRight",
        "Close", "Check",    "Play",     "Restart",    "Next",        "Camera", "Share",         "Music",
        "Sound", "MusicOff", "SoundOff", "LaurelLeft", "LaurelRight", "Focus",  "PanelTutorial", "Ribbon"};
    return names;
}

glm::vec4 Pictures::InterfaceBorder(glm::ivec2 size, const std::string& name) {
    // Borders are in pixels but come from the shorter side, as the pen's scale does, so they match
    // the drawing at any size.
    const float s = static_cast<float>(std::min(size.x, size.y));
    // A panel's rounded corners end at 2 + 28 = 30 units, so 34 keeps them whole, along with the
    // corner hexes of the tutorial panel. For a picture of 128 pixels that is about 43.5.
    if (name == "Panel" || name == "PanelTutorial" || name == "Shadow" || name == "Focus") return glm::vec4(s * 0.34f);
    // The folded tips reach 20 units inward, so 22 at each side keeps them from being stretched.
    if (name == "Ribbon") return {s * 0.22f, s * 0.3f, s * 0.22f, s * 0.3f};
    // The order is left, bottom, right, top. The bottom needs more because the face ends at 90
    // with a radius of 26 and starts to curve at 64; a border of 38 holds the part from 62 down.
    if (name == "Button") return {s * 0.3f, s * 0.38f, s * 0.3f, s * 0.3f};
    // The ends are half circles of radius 49, so just 4 units in the middle are left to stretch.
    if (name == "Pill") return glm::vec4(s * 0.48f);
    // Zero for the rest, whose drawings have no stretchable middle.
    return glm::vec4(0.0f);
}

// Plain parts and glyphs are white or light grey so that they can be tinted when shown; stars,
// crown and laurels carry their own colours. A name that matches no branch yields the blank image,
// so a misspelling shows up as an empty picture.
Image Pictures::Interface(glm::ivec2 size, const std::string& name) {
    Image image = Blank(size);
    Pen pen(image);
    const Color white = Color::White();
    if (name == "Panel") {
        pen.Fill(pen.Box(2, 2, 98, 98, 28), white);
    } else if (name == "PanelTutorial") {
        // The panel with a stitched-in frame and a hex in each upper corner,
        // so a tray that teaches reads apart from the ordinary one.
        const Color seam(0.8f, 0.8f, 0.8f, 1.0f);
        pen.Fill(pen.Box(2, 2, 98, 98, 28), white);
        pen.Fill(pen.Box(9, 9, 91, 91, 21).Outline(pen.Len(2.4f)), seam);
        for (float x : {23.0f, 77.0f}) pen.Fill(pen.Hex(x, 23, 6).Rounded(pen.Len(1)), seam);
    } else if (name == "Ribbon") {
        // A banner with notched ends and folded-back tips: the caption of a
        // level to try again, unlike the round pill of a level won.
        const Color fold(0.82f, 0.82f, 0.82f, 1.0f);
        pen.Fill(pen.Poly({{1, 24}, {20, 24}, {20, 84}, {1, 84}, {11, 54}}).Rounded(pen.Len(2)), fold);
        pen.Fill(pen.Poly({{99, 24}, {80, 24}, {80, 84}, {99, 84}, {89, 54}}).Rounded(pen.Len(2)), fold);
        pen.Fill(pen.Box(12, 16, 88, 76, 6), white);
    } else if (name == "Button") {
        pen.Fill(pen.Box(2, 8, 98, 98, 26), Color(0.78f, 0.78f, 0.78f, 1.0f));
        // The face ends 8 units above the grey box beneath it, leaving a lip along the bottom as
        // the button's thickness.
        pen.Fill(pen.Box(2, 2, 98, 90, 26), white);
    } else if (name == "Circle" || name == "Round") {
        pen.Fill(pen.Circle(50, 50, 48), white);
    } else if (name == "Focus") {
        // The inner box is 8 units smaller on each side and its radius drops from 28 to 20 by the
        // same 8, which keeps the frame equally thick around the corners.
        pen.Fill(pen.Box(2, 2, 98, 98, 28).Subtract(pen.Box(10, 10, 90, 90, 20)), white);
    } else if (name == "Ring") {
        pen.Fill(pen.Circle(50, 50, 48).Subtract(pen.Circle(50, 50, 36)), white);
    } else if (name == "RoundGlow") {
        pen.Soft(pen.Circle(50, 50, 34), white.WithAlpha(0.8f), 14);
    } else if (name == "NewMark") {
        pen.Fill(pen.Circle(50, 50, 44).Subtract(pen.Line(50, 26, 50, 56, 11)).Subtract(pen.Circle(50, 73, 6.5f)),
                 white);
    } else if (name == "Pointer") {
        pen.Fill(pen.Poly({{10, 20}, {90, 20}, {50, 80}}).Rounded(pen.Len(4)), white);
    } else if (name == "Pill") {
        // The radius is half the side, so unsliced this is a disc; it becomes a pill when the
        // middle is stretched.
        pen.Fill(pen.Box(1, 1, 99, 99, 49), white);
    } else if (name == "Shadow") {
        pen.Soft(pen.Box(16, 16, 84, 84, 20), white.WithAlpha(0.6f), 14);
    } else if (name == "Star" || name == "StarEmpty") {
        const Shape star = pen.Star(50, 52, 46, 21).Rounded(pen.Len(4));
        if (name == "Star") {
            pen.Soft(star.Translated(pen.At(0, 3) - pen.At(0, 0)), Color(0.35f, 0.22f, 0.05f, 0.3f), 3);
            pen.Fill(star, P::Shade(P::accentGold, 1.08f), P::accentGoldDark, 10, 95);
            // A smaller, half transparent star set 2 units higher serves as the highlight. The
            // empty star gets neither this nor a shadow and so looks flat.
            pen.Fill(pen.Star(50, 50, 30, 13), Light(P::accentGold, 0.25f).WithAlpha(0.5f));
        } else {
            pen.Fill(star, P::uiPanelShade);
            pen.Fill(star.Outline(pen.Len(1.5f)), P::uiLocked);
        }
    } else if (name == "Crown") {
        GlyphCrown(pen);
    } else if (name == "LaurelLeft" || name == "LaurelRight") {
        GlyphLaurel(pen, name == "LaurelRight");
    } else if (name == "Undo") {
        GlyphUndo(pen, white);
    } else if (name == "Rotate") {
        GlyphRotate(pen, white);
    } else if (name == "Menu") {
        for (float y : {28.0f, 50.0f, 72.0f}) pen.Fill(pen.Line(24, y, 76, y, 10), white);
    } else if (name == "Settings") {
        GlyphSettings(pen, white);
    } else if (name == "Info") {
        pen.Fill(pen.Circle(50, 26, 7), white);
        pen.Fill(pen.Line(50, 44, 50, 78, 12), white);
    } else if (name == "Lock") {
        GlyphLock(pen, white);
    } else if (name == "ArrowLeft" || name == "ArrowRight") {
        GlyphArrow(pen, white, name == "ArrowRight");
    } else if (name == "Close") {
        pen.Fill(pen.Line(28, 28, 72, 72, 11).Union(pen.Line(72, 28, 28, 72, 11)), white);
    } else if (name == "Check") {
        pen.Fill(pen.Line(22, 52, 42, 72, 11).Union(pen.Line(42, 72, 78, 30, 11)), white);
    } else if (name == "Play" || name == "Next") {
        pen.Fill(pen.Poly({{32, 22}, {78, 50}, {32, 78}}).Rounded(pen.Len(4)), white);
        // The bar begins at 78, where the tip of the shared triangle lies, and turns play into
        // next.
        if (name == "Next") pen.Fill(pen.Box(78, 22, 86, 78, 3), white);
    } else if (name == "Restart") {
        pen.Fill(pen.Arc(50, 52, 24, 9, 300, 600), white);
        pen.Fill(pen.Poly({{22, 20}, {44, 30}, {24, 42}}), white);
    } else if (name == "Camera") {
        // The hole has radius 14 and the lens drawn into it radius 8, so a clear ring 6 units wide
        // sets the lens off from the body.
        pen.Fill(pen.Box(16, 32, 84, 78, 9).Subtract(pen.Circle(50, 55, 14)), white);
        pen.Fill(pen.Circle(50, 55, 8), white);
        pen.Fill(pen.Box(36, 24, 64, 36, 4), white);
    } else if (name == "Share") {
        pen.Fill(pen.Line(32, 50, 66, 30, 6).Union(pen.Line(32, 50, 66, 70, 6)), white);
        for (glm::vec2 c : {glm::vec2(32, 50), glm::vec2(66, 30), glm::vec2(66, 70)})
            pen.Fill(pen.Circle(c.x, c.y, 11), white);
    } else if (name == "Music" || name == "Sound") {
        pen.Fill(name == "Music" ? GlyphMusic(pen) : GlyphSound(pen), white);
    } else if (name == "MusicOff" || name == "SoundOff") {
        // The same glyph struck through, with a gap either side of the stroke so it reads at a glance.
        const Shape glyph = name == "MusicOff" ? GlyphMusic(pen) : GlyphSound(pen);
        // The cut is made with a wider line than the stroke drawn next, 18 against 8, and the
        // difference becomes the gap.
        pen.Fill(glyph.Subtract(pen.Line(14, 14, 86, 86, 18)), white);
        pen.Fill(pen.Line(18, 18, 82, 82, 8), white);
    }
    return Finished(std::move(image));
}

Image Pictures::Balloon(glm::ivec2 size, Color envelope) {
    Image image = Blank(size);
    Pen pen(image);
    const Shape body = pen.Circle(50, 38, 30).Union(pen.Poly({{24, 50}, {76, 50}, {56, 74}, {44, 74}}));
    pen.Fill(body, Light(envelope, 0.2f), P::Shade(envelope, 0.8f), 8, 74);
    // The seams are large circles cut to the envelope, so just their inner curves remain. Their
    // centres are 26.4 units left and right of the middle: for x = 38 the centre is 23.6 and, with
    // radius 34, the curve bulges to about 57.6.
    for (float x : {38.0f, 62.0f})
        pen.Fill(pen.Arc(50 + (x - 50) * 2.2f, 40, 34, 2.5f, 0, 360).Intersect(body), Light(envelope, 0.45f));
    pen.Fill(pen.Line(45, 74, 46, 84, 1.4f).Union(pen.Line(55, 74, 54, 84, 1.4f)), P::trunk);
    // Drawn after the ropes, which end where the basket begins, at 84.
    pen.Fill(pen.Box(42, 84, 58, 96, 2.5f), P::railWood);
    return Finished(std::move(image));
}

Image Pictures::Sky(glm::ivec2 size) {
    return Sky(size, P::skyZenith, P::skyHorizon);
}

Image Pictures::Sky(glm::ivec2 size, Color zenith, Color horizon) {
    Image image(size.x, size.y);
    Canvas canvas(image);
    const glm::vec2 s(size);
    // Covers the whole picture in pixels. The clouds below go through the pen and keep to the
    // centred square: in 1600 x 900 the scale is 9 and the left margin 350, which puts the first
    // cloud at x = 602.
    canvas.Fill(Shape::RoundedRect({0, 0}, s, 0.0f), Canvas::LinearGradient({0, 0}, {0, s.y}, zenith, horizon));
    Pen pen(image);
    Cloud(pen, 28, 30, 0.8f, Color::White().WithAlpha(0.85f));
    Cloud(pen, 74, 52, 0.6f, Color::White().WithAlpha(0.75f));
    return Finished(std::move(image));
}

Image Pictures::Terrain(glm::ivec2 size, Color ground) {
    Image image(size.x, size.y);
    Canvas canvas(image);
    const glm::vec2 s(size);
    const float w = s.x, h = s.y;
    // The hills are discs centred below the picture, drawn back to front. The first two crest at
    // 0.35 of the height, as 1.25 - 0.9 and 1.35 - 1.0, and the front one at 0.6; above them
    // nothing is painted.
    canvas.Fill(Shape::Circle({w * 0.2f, h * 1.25f}, h * 0.9f), P::Shade(ground, 0.92f));
    canvas.Fill(Shape::Circle({w * 0.78f, h * 1.35f}, h * 1.0f), ground);
    canvas.Fill(Shape::Circle({w * 0.5f, h * 1.7f}, h * 1.1f), Light(ground, 0.12f));
    return Finished(std::move(image));
}

Image Pictures::MapBackground(glm::ivec2 size, Color ground) {
    Image image(size.x, size.y);
    Canvas canvas(image);
    const glm::vec2 s(size);
    canvas.Fill(Shape::RoundedRect({0, 0}, s, 0.0f),
                Canvas::LinearGradient({0, 0}, {0, s.y}, Light(ground, 0.25f), P::Shade(ground, 0.92f)));
    // A quiet pattern of hexes, lighter and darker, like fields seen from afar.
    const float r = s.x / 9.0f;
    // Rows are 1.5 radii apart and columns 1.732, the square root of 3, the spacing of upright
    // hexes, with odd rows shifted by half a column. Going one radius past each edge includes the
    // hexes that the border cuts.
    for (int row = 0; row * r * 1.5f < s.y + r; ++row)
        for (int col = 0; col * r * 1.732f < s.x + r; ++col) {
            const glm::vec2 c{(static_cast<float>(col) + (row % 2 ? 0.5f : 0.0f)) * r * 1.732f,
                              static_cast<float>(row) * r * 1.5f};
            // Gives a scattered pattern that is the same on each run. Row 0 yields 0, 3, 1, 4, 2
            // and repeats: 0 is lighter, 1 is darker and the others are left out, so two hexes in
            // five are drawn.
            const int shade = (row * 7 + col * 3) % 5;
            if (shade > 1) continue;
            canvas.Fill(Shape::RegularPolygon(c, r * 0.9f, 6, -90.0f),
                        (shade == 0 ? Light(ground, 0.18f) : P::Shade(ground, 0.94f)).WithAlpha(0.6f));
        }
    return Finished(std::move(image));
}

Image Pictures::Path(glm::ivec2 size) {
    Image image = Blank(size);
    Pen pen(image);
    for (int i = 0; i < 7; ++i) {
        const float t = static_cast<float>(i) / 6.0f;
        // t * 6 equals i and is taken as radians, so seven dots cover a little less than one full
        // wave: from (10, 50) through about (23, 67) to about (90, 44).
        pen.Fill(pen.Circle(10 + 80 * t, 50 + std::sin(t * 6.0f) * 20, 6.5f), P::flowerWhite.WithAlpha(0.9f));
    }
    return Finished(std::move(image));
}

Image Pictures::AppIcon(glm::ivec2 size) {
    Image image = Blank(size);
    Pen pen(image);
    pen.Fill(pen.Box(2, 2, 98, 98, 22), P::skyHorizon, P::skyZenith, 98, 2);
    // These three names have to exist among the hex types, because the results are dereferenced in
    // the loop below.
    const HexTypeArt* grass = HexTypeArt::Find("Grass");
    const HexTypeArt* water = HexTypeArt::Find("Water");
    const HexTypeArt* forest = HexTypeArt::Find("Forest");
    const glm::vec2 centres[] = {{36, 60}, {64, 60}, {50, 36}};
    const HexTypeArt* types[] = {water, grass, forest};
    // Centres and types are paired by index: water lower left, grass lower right, forest above.
    // The details drawn after the loop rely on these places.
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 c = centres[i];
        // A brown copy 4 units lower shows beneath the tile as its thickness. Lower centres are 28
        // apart and a tile of radius 15.5 is about 26.8 wide, so a narrow gap separates them.
        pen.Fill(pen.Hex(c.x, c.y + 4, 15.5f), P::earthBottom);
        pen.Fill(pen.Hex(c.x, c.y, 15.5f), BadgeColour(*types[i]));
    }
    // Small versions of the symbols, placed by hand for each tile: trees on the forest, a wave on
    // the water and a house on the grass. Moving a centre above means moving these too.
    pen.Fill(pen.Poly({{50, 22}, {58, 36}, {42, 36}}), P::conifer);
    pen.Fill(pen.Poly({{50, 28}, {60, 44}, {40, 44}}), P::conifer);
    pen.Fill(pen.Arc(36, 62, 6, 2.5f, 200, 340), P::foam);
    pen.Fill(pen.Box(58, 56, 70, 66, 1.5f), P::houseWall);
    pen.Fill(pen.Poly({{64, 48}, {72, 57}, {56, 57}}), P::houseRoof);
    return Finished(std::move(image));
}

} // namespace quillmere::art
