#pragma once

#include <vector>

#include "engine/Color.h"

namespace quillmere::art {

// What makes a world's pictures and tune its own: the balloon's envelope, the
// sky's two colours and the melody heard on its map page and balloon flight.
// Worlds without a style of their own keep the game's first look and a tune
// made from their index.
struct WorldStyle {
    enum class Voice { Bell, Marimba };

    engine::Color balloon;
    engine::Color skyZenith;
    engine::Color skyHorizon;
    // The melody: MIDI root, then semitones above it, one per step (a value
    // below -24 is a rest), the step's length in seconds and the voice.
    int root;
    std::vector<int> melody;
    float step;
    Voice voice;
    // The held chord under the melody, in semitones above the root.
    std::vector<int> chord;

    // Null for a world without a style of its own.
    static const WorldStyle* Of(int worldIndex);
};

} // namespace quillmere::art
