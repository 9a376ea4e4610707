/*
 * Paints the menu pictures from simple shapes, each into an image of the size asked for. The
 * drawing has no depth, so later fills cover earlier ones and the order of calls is the order from
 * back to front. Lengths are taken as fractions of the picture's width or height, which lets one
 * recipe serve many resolutions. The small helpers in the unnamed namespace paint a cloud, hex,
 * tree, house or sky onto a canvas, and the public functions arrange them. WorldPath reads its
 * positions from LevelSpots, so the dots follow that table.
 */
#include "art/MenuPictures.h"

#include <cmath>

#include "art/Canvas.h"
#include "art/Palette.h"
#include "art/Shape.h"

namespace quillmere::art {

namespace {

using P = Palette;
using engine::Color;

// Pictures are drawn with y growing downwards.
glm::vec2 Down(glm::vec2 fraction, glm::vec2 size) {
    // On a 1000 by 2000 picture the fraction (0.30, 0.15), counted from the lower left, becomes
    // the pixel (300, 1700).
    return {fraction.x * size.x, (1.0f - fraction.y) * size.y};
}

// The puffs are joined into one shape before painting: with a translucent colour, separate fills
// would show darker or denser patches where they overlap. The cloud reaches from 1.8 r left of
// `at` to 1.9 r right of it.
void Cloud(Canvas& canvas, glm::vec2 at, float r, Color color) {
    const Shape puff = Shape::Circle(at, r)
                           .Union(Shape::Circle(at + glm::vec2(-r * 1.1f, r * 0.35f), r * 0.7f))
                           .Union(Shape::Circle(at + glm::vec2(r * 1.15f, r * 0.3f), r * 0.75f))
                           .Union(Shape::RoundedRect(at + glm::vec2(-r * 1.7f, r * 0.2f),
                                                     at + glm::vec2(r * 1.8f, r * 0.9f), r * 0.35f));
    canvas.Soft(puff, color, r * 0.08f);
}

// Callers place these hexes as having corners at top and bottom: half the width is 0.866 r, and a
// row of them repeats every 1.732 r.
Shape Hex(glm::vec2 centre, float radius) {
    return Shape::RegularPolygon(centre, radius, 6, 30.0f);
}

// One hex of the island: a side in the earth's colours under a top of its own.
void IslandHex(Canvas& canvas, glm::vec2 centre, float r, Color top) {
    // The side is the same hex lowered by `depth`, with a rectangle filling the gap at the flanks.
    // With r = 100 it drops by 45, and the gradient ends 145 below the centre, just where the
    // lowered hex has its bottom corner. The top must be painted last, as it hides the upper part
    // of the side.
    const float depth = r * 0.45f;
    canvas.Fill(Hex(centre + glm::vec2(0.0f, depth), r)
                    .Union(Shape::RoundedRect(centre + glm::vec2(-r * 0.866f, 0.0f),
                                              centre + glm::vec2(r * 0.866f, depth), 0.0f)),
                Canvas::LinearGradient(centre, centre + glm::vec2(0.0f, r + depth), P::earthTop, P::earthBottom));
    canvas.Fill(Hex(centre, r).Rounded(r * 0.06f),
                Canvas::LinearGradient(centre - glm::vec2(0.0f, r), centre + glm::vec2(0.0f, r),
                                       P::Mix(top, P::flowerWhite, 0.2f), top));
}

// `base` is the foot of the trunk. The crown spans 0.32 h to 1.08 h above it, so it overlaps the
// trunk, which ends its centre line at 0.45 h, and the tree stands slightly taller than h.
void Tree(Canvas& canvas, glm::vec2 base, float h) {
    canvas.Fill(Shape::Capsule(base, base - glm::vec2(0.0f, h * 0.45f), h * 0.12f), P::trunk);
    canvas.Fill(Shape::Circle(base - glm::vec2(0.0f, h * 0.7f), h * 0.38f), P::forestLeaves);
    canvas.Fill(Shape::Circle(base - glm::vec2(h * 0.1f, h * 0.8f), h * 0.2f), P::forestLeavesLight);
}

// `base` is the middle of the wall's lower edge. The roof starts at 0.65 w, a little below the
// wall's top at 0.7 w, so no gap shows between them. The door's corner radius is a fixed 2, not
// scaled with w.
void House(Canvas& canvas, glm::vec2 base, float w) {
    canvas.Fill(Shape::RoundedRect(base - glm::vec2(w * 0.5f, w * 0.7f), base + glm::vec2(w * 0.5f, 0.0f), w * 0.05f),
                P::houseWall);
    canvas.Fill(Shape::Polygon({base + glm::vec2(-w * 0.65f, -w * 0.65f), base + glm::vec2(0.0f, -w * 1.2f),
                                base + glm::vec2(w * 0.65f, -w * 0.65f)}),
                P::houseRoof);
    canvas.Fill(Shape::RoundedRect(base - glm::vec2(w * 0.12f, w * 0.35f), base + glm::vec2(w * 0.12f, 0.0f), 2.0f),
                P::door);
}

Image Sky(glm::ivec2 size, Color zenith, Color horizon) {
    Image image(size.x, size.y);
    Canvas canvas(image);
    const glm::vec2 s(size);
    canvas.Fill(Shape::RoundedRect({0, 0}, s, 0.0f), Canvas::LinearGradient({0, 0}, {0, s.y}, zenith, horizon));
    return image;
}

} // namespace

// The table lives in a function-local static, so the returned reference stays valid after the
// call. Spots next to each other in the table are joined by WorldPath, so reordering them changes
// the path.
const std::array<glm::vec2, 7>& MenuPictures::LevelSpots() {
    static const std::array<glm::vec2, 7> spots = {{{0.30f, 0.15f},
                                                    {0.68f, 0.245f},
                                                    {0.34f, 0.35f},
                                                    {0.70f, 0.455f},
                                                    {0.32f, 0.56f},
                                                    {0.66f, 0.665f},
                                                    {0.40f, 0.77f}}};
    return spots;
}

Image MenuPictures::Diorama(glm::ivec2 size) {
    Image image = Sky(size, P::skyZenith, P::skyHorizon);
    Canvas canvas(image);
    const glm::vec2 s(size);
    // One hundredth of the width. Radii use it rather than the height, so circles stay round and
    // the island keeps its proportions in a picture of another shape.
    const float u = s.x / 100.0f;
    canvas.Soft(Shape::Circle({s.x * 0.72f, s.y * 0.2f}, 11.0f * u), P::skyGlow, 6.0f * u);
    Cloud(canvas, {s.x * 0.22f, s.y * 0.14f}, 7.0f * u, Color::White().WithAlpha(0.8f));
    Cloud(canvas, {s.x * 0.8f, s.y * 0.33f}, 5.0f * u, Color::White().WithAlpha(0.7f));
    // Far hills, then the sea of mist the island floats on.
    canvas.Fill(Shape::Circle({s.x * 0.15f, s.y * 1.02f}, s.x * 0.55f), P::Mix(P::grassDark, P::skyHorizon, 0.6f));
    canvas.Fill(Shape::Circle({s.x * 0.9f, s.y * 1.05f}, s.x * 0.6f), P::Mix(P::grass, P::skyHorizon, 0.5f));
    canvas.Fill(
        Shape::RoundedRect({0, s.y * 0.84f}, s, 0.0f),
        Canvas::LinearGradient({0, s.y * 0.84f}, {0, s.y}, P::Mix(P::grass, P::skyHorizon, 0.3f), P::grassDark));
    // The island: seven hexes of grass, forest, water and wheat.
    const float r = 11.0f * u;
    // The island is 5.196 r wide, about 57 percent of the picture: at a width of 1000, r is 110,
    // dx about 190.5 and dy 165. These steps are the centre distances at which hexes of radius r
    // touch.
    const glm::vec2 c{s.x * 0.5f, s.y * 0.6f};
    const float dx = r * 1.732f, dy = r * 1.5f;
    canvas.Soft(Shape::Circle(c + glm::vec2(0.0f, r * 3.2f), r * 2.6f), Color::Black().WithAlpha(0.12f), r);
    // Rows run from the farthest to the nearest, because each hex's side hangs down over the row
    // in front and must be covered by that row's tops.
    const std::array<std::pair<glm::vec2, Color>, 7> hexes = {{{{-dx * 0.5f, -dy}, P::forestLeaves},
                                                               {{dx * 0.5f, -dy}, P::grass},
                                                               {{-dx, 0.0f}, P::wheat},
                                                               {{0.0f, 0.0f}, P::grass},
                                                               {{dx, 0.0f}, P::waterShallow},
                                                               {{-dx * 0.5f, dy}, P::grassLight},
                                                               {{dx * 0.5f, dy}, P::forestLeaves}}};
    for (const auto& [offset, top] : hexes) IslandHex(canvas, c + offset, r * 0.97f, top);
    // The decorations repeat the offsets of the hexes by hand: trees on the two forest hexes, the
    // house on the middle one, foam on the water. Changing the table's colours or places means
    // moving these too.
    Tree(canvas, c + glm::vec2(-dx * 0.6f, -dy + r * 0.2f), r * 0.8f);
    Tree(canvas, c + glm::vec2(-dx * 0.3f, -dy - r * 0.1f), r * 0.65f);
    Tree(canvas, c + glm::vec2(dx * 0.45f, dy + r * 0.1f), r * 0.75f);
    House(canvas, c + glm::vec2(r * 0.1f, r * 0.3f), r * 0.55f);
    canvas.Fill(Shape::Circle(c + glm::vec2(dx, 0.0f), r * 0.35f), P::foam.WithAlpha(0.5f));
    return image;
}

Image MenuPictures::Emblem(glm::ivec2 size) {
    Image image(size.x, size.y);
    Canvas canvas(image);
    const glm::vec2 s(size);
    const float r = std::min(s.x, s.y) * 0.24f;
    const glm::vec2 c = s * 0.5f;
    // Halved steps, since the cluster is centred between its hexes: the lower two stand at -dx and
    // +dx, a full 1.732 r apart, and the rows at -dy and +dy, 1.5 r apart. The upper hex comes
    // first so that the lower ones cover its side.
    const float dx = r * 1.732f * 0.5f, dy = r * 1.5f * 0.5f;
    const std::array<std::pair<glm::vec2, Color>, 3> hexes = {
        {{{0.0f, -dy}, P::forestLeaves}, {{-dx, dy}, P::grass}, {{dx, dy}, P::waterShallow}}};
    for (const auto& [offset, top] : hexes) IslandHex(canvas, c + offset * 1.05f, r * 0.95f, top);
    return image;
}

Image MenuPictures::ComingSoon(glm::ivec2 size) {
    Image image = Sky(size, P::Mix(P::skyZenith, P::flowerWhite, 0.35f), P::skyGlow);
    Canvas canvas(image);
    const glm::vec2 s(size);
    const float u = s.x / 100.0f;
    const glm::vec2 c{s.x * 0.5f, s.y * 0.52f};
    const float r = 9.0f * u;
    // The middle hex is raised and the outer two lowered by 0.75 r. Their centres are about 2.29 r
    // apart, more than the 1.73 r of touching hexes, so they drift separately.
    for (float x : {-1.0f, 0.0f, 1.0f})
        canvas.Fill(Hex(c + glm::vec2(x * r * 1.732f, x == 0.0f ? -r * 0.75f : r * 0.75f), r * 0.96f),
                    P::Mix(P::skyZenith, P::flowerWhite, 0.15f).WithAlpha(0.55f));
    // The remainders scatter the clouds without random numbers, so each call gives the same
    // picture. For i = 3, t is 0.6 and 1.7 t wraps from 1.02 to 0.02, which puts that cloud back
    // at the left, at 0.164 of the width, while the height keeps moving down.
    for (int i = 0; i < 6; ++i) {
        const float t = static_cast<float>(i) / 5.0f;
        Cloud(canvas, {s.x * (0.15f + 0.7f * std::fmod(t * 1.7f, 1.0f)), s.y * (0.3f + 0.45f * t)},
              (6.0f + 3.0f * std::fmod(t * 2.3f, 1.0f)) * u, Color::White().WithAlpha(0.7f));
    }
    return image;
}

Image MenuPictures::WorldPath(glm::ivec2 size) {
    Image image(size.x, size.y);
    Canvas canvas(image);
    const glm::vec2 s(size);
    const auto& spots = LevelSpots();
    const float dot = s.x * 0.011f;
    for (std::size_t i = 0; i + 1 < spots.size(); ++i) {
        const glm::vec2 a = Down(spots[i], s), b = Down(spots[i + 1], s);
        // A gentle bow between two levels, dotted.
        const glm::vec2 bend = (a + b) * 0.5f + glm::vec2(0.0f, -s.y * 0.02f);
        // Points on a quadratic curve from a to b; k skips 0 and 7, so no dot lands on a level
        // spot itself. On a 1000 by 1000 picture the first stretch runs from (300, 850) to (680,
        // 755) with its bend at (490, 782.5), and k = 1 gives about (354.3, 831.5).
        for (int k = 1; k < 7; ++k) {
            const float t = static_cast<float>(k) / 7.0f;
            const glm::vec2 p = (1 - t) * (1 - t) * a + 2 * (1 - t) * t * bend + t * t * b;
            canvas.Fill(Shape::Circle(p, dot), Color::White());
        }
    }
    return image;
}

Image MenuPictures::LevelPlate(glm::ivec2 size, bool locked) {
    Image image(size.x, size.y);
    Canvas canvas(image);
    const glm::vec2 s(size);
    const float r = std::min(s.x, s.y) * 0.44f;
    const glm::vec2 c{s.x * 0.5f, s.y * 0.46f};
    // The height of the visible edge below the face. With r = 44 it is about 7 for an open plate
    // and 3.5 for a locked one, and the shadow's offset follows it. Shadow, edge and face are
    // painted in that order, each partly covering the one before.
    const float lip = locked ? r * 0.08f : r * 0.16f;
    canvas.Soft(Hex(c + glm::vec2(0.0f, lip * 1.6f), r), Color::Black().WithAlpha(0.18f), r * 0.08f);
    canvas.Fill(Hex(c + glm::vec2(0.0f, lip), r).Rounded(r * 0.1f), Color{0.72f, 0.72f, 0.72f, 1.0f});
    canvas.Fill(Hex(c, r).Rounded(r * 0.1f), locked ? Color{0.86f, 0.86f, 0.86f, 1.0f} : Color::White());
    if (locked) {
        // A small padlock in the middle.
        const Color ink{0.55f, 0.53f, 0.5f, 1.0f};
        // The shackle is centred on the upper edge of the padlock's body, which is painted after
        // it and covers its ends.
        canvas.Fill(Shape::Arc(c + glm::vec2(0.0f, -r * 0.12f), r * 0.2f, r * 0.07f, 180.0f, 360.0f), ink);
        canvas.Fill(
            Shape::RoundedRect(c + glm::vec2(-r * 0.3f, -r * 0.12f), c + glm::vec2(r * 0.3f, r * 0.3f), r * 0.06f),
            ink);
    }
    return image;
}

Image MenuPictures::RankPanel(glm::ivec2 size, bool crowned) {
    Image image(size.x, size.y);
    Canvas canvas(image);
    const glm::vec2 s(size);
    const float r = s.y * 0.5f;
    const Shape pill = Shape::RoundedRect({0.0f, 0.0f}, s, r);
    canvas.Fill(pill, crowned ? P::wheat : Color::White());
    // The rim is what remains of the golden pill round a white one inset by 0.09 of the height. At
    // a height of 100 the inset is 9 and the inner radius 41, which is 0.82 of 50, so the rim
    // keeps an even width round the ends.
    if (crowned)
        canvas.Fill(Shape::RoundedRect(glm::vec2(s.y * 0.09f), s - glm::vec2(s.y * 0.09f), r * 0.82f), Color::White());
    return image;
}

Image MenuPictures::Marker(glm::ivec2 size, engine::Color color) {
    Image image(size.x, size.y);
    Canvas canvas(image);
    const glm::vec2 s(size);
    const float r = s.x * 0.34f;
    // Leaves 6 percent of the height above the head. The point's upper corners lie 0.97 r from the
    // head's centre, just inside the circle, so the outline has no notch there; its tip is at 95
    // percent of the height.
    const glm::vec2 head{s.x * 0.5f, r + s.y * 0.06f};
    canvas.Fill(Shape::Circle(head, r).Union(Shape::Polygon({head + glm::vec2(-r * 0.8f, r * 0.55f),
                                                             head + glm::vec2(r * 0.8f, r * 0.55f),
                                                             {s.x * 0.5f, s.y * 0.95f}})),
                color);
    canvas.Fill(Shape::Circle(head, r * 0.42f), Color::White());
    return image;
}

} // namespace quillmere::art
