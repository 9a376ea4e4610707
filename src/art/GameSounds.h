#pragma once

#include <memory>

#include "art/SoundSynth.h"
#include "engine/AnimationCurve.h"

namespace quillmere::art {

struct WorldStyle;

class SoundLibrary;

// Every sound of the game, synthesised: a calm loop of soft marimba over
// pads in D major, wooden taps, quiet ticks, bell chimes, and the looping
// ambience of the weathers. Effects are short and end in silence; music and
// ambience loop without a seam.
class GameSounds {
public:
    GameSounds() = delete;

    enum class Ambience { Rain, Wind, DryBreeze, Surf, Crackle, Downpour };

    // The names the sound service's own clips are registered under.
    static constexpr const char* Music = "Music_Calm";
    static constexpr const char* Erase = "Sound_Erase";
    static constexpr const char* WorldUnlock = "Sound_WorldUnlock";
    static constexpr const char* ButtonClick = "Sound_ButtonClick";
    static constexpr const char* Undo = "Sound_Undo";
    static constexpr const char* TileRotate = "Sound_TileRotate";
    static constexpr const char* QuestCompleted = "Sound_QuestCompleted";
    static constexpr const char* LevelCleared = "Sound_LevelCleared";
    static constexpr const char* Crown = "Sound_Crown";
    static constexpr const char* Star = "Sound_Star";
    static constexpr const char* Screenshot = "Sound_Screenshot";
    // Followed by the variant's number.
    static constexpr const char* TileDropPrefix = "Sound_TileDrop";
    static constexpr int kTileDropVariants = 3;

    // Registers all the clips named above.
    static void Register(SoundLibrary& library);

    static SoundSynth MusicLoop();
    static SoundSynth TileDropSound(int variant);
    static SoundSynth TileRotateSound();
    static SoundSynth ButtonClickSound();
    static SoundSynth QuestCompletedSound();
    static SoundSynth LevelClearedSound();
    static SoundSynth CrownSound();
    static SoundSynth StarSound();
    static SoundSynth UndoSound();
    static SoundSynth EraseSound();
    static SoundSynth WorldUnlockSound();
    static SoundSynth ScreenshotSound();
    // A loop of a few seconds.
    static SoundSynth AmbienceLoop(Ambience ambience);
    // A short tune for a world, different for each index.
    static SoundSynth WorldTune(int worldIndex);
    // How loud a world's tune is over the animation it plays with: in
    // quickly, held, then out before the animation ends.
    static engine::AnimationCurve WorldTuneCurve();

private:
    static SoundSynth StyledTune(const WorldStyle& style);
};

} // namespace quillmere::art
