#include "art/WorldStyle.h"

#include "art/Palette.h"

namespace quillmere::art {

namespace {

constexpr int Rest = -99;
constexpr int C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, C5 = 72;

} // namespace

const WorldStyle* WorldStyle::Of(int worldIndex) {
    using P = Palette;
    using V = Voice;
    // Indexed by world from 2 on.
    static const std::vector<WorldStyle> styles = {
        // 2, Unknown Coasts: a rocking dorian shanty on marimba over an open fifth.
        {P::seaMid,
         P::Mix(P::seaMid, P::skyZenith, 0.5f),
         P::foam,
         D4,
         {0, 3, 5, 7, 5, 3, 0, -2, 0, Rest, 7, 10, 12},
         0.27f,
         V::Marimba,
         {-12, -5, 0}},
        // 3, Land in Sight: bright lydian bells climbing toward a far shore.
        {P::coral,
         P::Mix(P::reefShallow, P::skyZenith, 0.4f),
         P::skyGlow,
         G4,
         {0, 4, 6, 7, 11, 12, Rest, 7, 12, 16},
         0.26f,
         V::Bell,
         {-12, -8, -5}},
        // 4, Frostbite: sparse high bells in a cold minor, long between notes.
        {P::iceCrack,
         P::Mix(P::iceDeep, P::skyZenith, 0.3f),
         P::ice,
         A4,
         {12, 10, 7, Rest, 15, 12, 7, 3},
         0.42f,
         V::Bell,
         {-24, -17, -12}},
        // 5, The Right Path: a walking tune, a step to every note.
        {P::clothGreen,
         P::skyZenith,
         P::Mix(P::skyHorizon, P::grassLight, 0.3f),
         F4,
         {0, 2, 4, 5, 7, 5, 4, 2, 0, 7, 12},
         0.22f,
         V::Marimba,
         {-12, -8, -5}},
        // 6, From the Ashes: a low minor line that turns to major as it climbs.
        {P::ember,
         P::Mix(P::ash, P::skyZenith, 0.5f),
         P::Mix(P::ember, P::skyGlow, 0.6f),
         E4,
         {0, 3, 7, 8, 7, Rest, 10, 12, 16, 19},
         0.32f,
         V::Bell,
         {-12, -9, -5}},
        // 7, The First Stone: a plain modal chime, like a chisel on stone.
        {P::wallStone,
         P::Mix(P::rockLight, P::skyZenith, 0.5f),
         P::Mix(P::quarry, P::skyGlow, 0.5f),
         C5 - 12,
         {0, 7, 5, 7, 0, Rest, -5, 0, 2, 3, 7},
         0.28f,
         V::Marimba,
         {-12, -5, 2}},
        // 8, Changing Skies: a marimba that turns from major to minor and back, like the weather.
        {P::clothBlue,
         P::Mix(P::rock, P::skyZenith, 0.45f),
         P::Mix(P::marsh, P::skyHorizon, 0.6f),
         C4,
         {0, 4, 7, 4, 0, 3, 7, 3, 0, Rest, 5, 9, 12},
         0.24f,
         V::Marimba,
         {-12, -5, 0}},
        // 9, Amber Dunes: a slow phrygian bell line that wavers like heat over the sand.
        {P::duneDark,
         P::Mix(P::skyZenith, P::dune, 0.25f),
         P::Mix(P::dune, P::skyGlow, 0.55f),
         E4,
         {0, 1, 4, 5, 7, Rest, 8, 7, 5, 4, 1, 0},
         0.34f,
         V::Bell,
         {-12, -5}},
        // 10, Fire and Frost: a cold minor melody with one hot, raised fourth.
        {P::lavaGlow,
         P::Mix(P::basaltDark, P::skyZenith, 0.45f),
         P::Mix(P::snow, P::lavaHot, 0.3f),
         A4 - 12,
         {0, 7, 3, Rest, 6, 7, 12, 10, 7, 3, 0},
         0.36f,
         V::Bell,
         {-12, -9, -5}},
        // 11, Lantern Sea: a slow swing that sweeps up and back like a lamp's beam.
        {P::towerRed,
         P::Mix(P::waterDeep, P::skyZenith, 0.35f),
         P::Mix(P::lamp, P::skyGlow, 0.5f),
         F4,
         {0, 7, 12, 7, 5, 9, 12, 9, Rest, 4, 7, 11, 12},
         0.33f,
         V::Marimba,
         {-12, -5, 4}},
        // 12, Harvest Hills: a swaying harvest waltz in three, warm and major.
        {P::grape,
         P::Mix(P::vineLeaves, P::skyZenith, 0.6f),
         P::Mix(P::vineSoil, P::skyGlow, 0.5f),
         F4,
         {0, 4, 7, 9, 7, 4, 5, Rest, 2, 5, 9, 12, 7, Rest, 0},
         0.25f,
         V::Marimba,
         {-12, -8, -5}},
        // 13, Windward Heights: the journey's end, bright mixolydian bells that
        // climb on the wind and come home on a high root.
        {P::millCap,
         P::Mix(P::millCap, P::skyZenith, 0.35f),
         P::Mix(P::millMeadow, P::skyGlow, 0.5f),
         D4,
         {0, 2, 4, 7, 10, 9, 7, Rest, 4, 7, 12, 14, 16, 12, 19, 24},
         0.24f,
         V::Bell,
         {-12, -5, 0, 4}},
    };
    const int slot = worldIndex - 2;
    if (slot < 0 || slot >= static_cast<int>(styles.size())) return nullptr;
    return &styles[static_cast<std::size_t>(slot)];
}

} // namespace quillmere::art
