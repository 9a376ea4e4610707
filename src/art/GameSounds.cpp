/*
 * Synthesises the game's music, effects, ambiences and world tunes from code. Each maker creates a
 * SoundSynth of a set length, looping or one-shot, adds tones and noises at start times in
 * seconds, may add echo or filtering, and ends by scaling the result to a chosen peak. Register
 * hands the named makers to the SoundLibrary; the ambiences and world tunes are not among them, as
 * they depend on an argument. Random numbers come from generators with fixed seeds, so a sound is
 * built the same way each time.
 */
#include "art/GameSounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "art/SoundLibrary.h"
#include "art/WorldStyle.h"
#include "engine/Random.h"

namespace quillmere::art {

namespace {

using Tone = SoundSynth::Tone;
using Noise = SoundSynth::Noise;

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// D major pentatonic and its chords, as MIDI notes.
constexpr int D3 = 50, A3 = 57, D4 = 62, A4 = 69, D5 = 74, E5 = 76, Fs5 = 78, A5 = 81, B5 = 83, D6 = 86;

// The length is tied to the decay at five to one, so a longer decay also makes a longer note: the
// default 0.45 lasts 2.25 seconds. Callers must leave that much room before the end of a one-shot
// sound. The overtones are whole multiples of the base and fade quickly, which keeps the tone
// round and woody.
Tone Marimba(float frequency, float amplitude, float decay = 0.45f) {
    Tone tone;
    tone.frequency = frequency;
    tone.amplitude = amplitude;
    tone.attack = 0.004f;
    tone.decay = decay;
    tone.length = decay * 5.0f;
    tone.partials = {{1.0f, 1.0f}, {2.0f, 0.22f}, {3.0f, 0.07f}, {4.0f, 0.03f}};
    return tone;
}

Tone Bell(float frequency, float amplitude, float decay = 0.8f) {
    Tone tone;
    tone.frequency = frequency;
    tone.amplitude = amplitude;
    tone.attack = 0.002f;
    tone.decay = decay;
    tone.length = decay * 5.0f;
    // The ratios 2.76 and 5.4 are not whole multiples of the base, and that inharmonic mix is what
    // makes the tone ring like metal. Rounding them would turn the bell into a plain pitched note.
    tone.partials = {{1.0f, 1.0f}, {2.0f, 0.35f}, {2.76f, 0.2f}, {5.4f, 0.06f}};
    return tone;
}

// A slow swell that holds under the melody.
Tone Pad(float frequency, float amplitude, float length) {
    Tone tone;
    tone.frequency = frequency;
    tone.amplitude = amplitude;
    // The rise takes 40 percent of the length, at most 1.2 seconds: a 2.2 second pad rises for
    // 0.88, a 3.6 second one for the full 1.2. Without the share, a short pad would end while
    // still rising.
    tone.attack = std::min(1.2f, length * 0.4f);
    // The decay is longer than the note itself, the reverse of the struck voices, so the pad still
    // holds when it ends.
    tone.decay = length * 1.5f;
    tone.length = length;
    tone.vibrato = 0.35f;
    tone.partials = {{1.0f, 1.0f}, {2.0f, 0.12f}};
    return tone;
}

// Working in note numbers keeps the tunes in semitones: adding 7 climbs a fifth, adding 12 an
// octave.
float Note(int midi) {
    return SoundSynth::NoteFrequency(midi);
}

// Adds two voices for each note, so a chord of three puts six tones into the mix. The voices beat
// at the difference of their pitches: 300 Hz against 300.9 swells a little under once a second,
// and higher notes beat faster.
void AddPadChord(SoundSynth& synth, float start, float length, std::initializer_list<int> notes, float amplitude) {
    for (int note : notes) {
        synth.AddTone(start, Pad(Note(note), amplitude, length));
        // A second voice a hair sharp makes the pad breathe.
        synth.AddTone(start, Pad(Note(note) * 1.003f, amplitude * 0.6f, length));
    }
}

// Periodic over a loop's length, so a loop's movement has no seam.
float Swell(float t, float loopSeconds, float phase) {
    // The two sines make exactly one and three turns in `loopSeconds`, so the value at the end
    // equals the value at the start whatever the phase. A multiplier that isn't whole would bring
    // back a jump. The weights 0.3 and 0.2 around 0.5 keep the result within 0 to 1, and callers
    // count on that range when they scale it.
    const float x = kTau * t / loopSeconds;
    return 0.5f + 0.3f * std::sin(x + phase) + 0.2f * std::sin(3.0f * x + phase * 2.0f);
}

// Takes the synth by value so a maker can move its own in. It has to be the last step, since echo
// and filtering change the level. Amplitudes inside a maker therefore only balance its parts
// against each other; `peak` is what sets one sound against the others.
SoundSynth Finished(SoundSynth synth, float peak) {
    synth.Normalise(peak);
    return synth;
}

} // namespace

void GameSounds::Register(SoundLibrary& library) {
    // The library gets the maker functions, not finished sounds. Makers named here must take no
    // arguments to fit the function pointer.
    auto add = [&library](const std::string& name, SoundSynth (*make)()) { library.Add(name, make); };
    add(Music, &MusicLoop);
    add(Erase, &EraseSound);
    add(WorldUnlock, &WorldUnlockSound);
    add(ButtonClick, &ButtonClickSound);
    add(Undo, &UndoSound);
    add(TileRotate, &TileRotateSound);
    add(QuestCompleted, &QuestCompletedSound);
    add(LevelCleared, &LevelClearedSound);
    add(Crown, &CrownSound);
    add(Star, &StarSound);
    add(Screenshot, &ScreenshotSound);
    // A tile drop needs its variant, so a lambda stands in for the function pointer. It captures
    // by value, which gives each maker its own number after the loop variable is gone. The names
    // are the prefix with 0, 1, 2 and so on appended.
    for (int variant = 0; variant < kTileDropVariants; ++variant)
        library.Add(TileDropPrefix + std::to_string(variant), [variant] { return TileDropSound(variant); });
}

// Eight bars at 68 beats a minute over D, B minor, G and A, a sparse
// melody over a rocking accompaniment, with a soft echo round the loop.
SoundSynth GameSounds::MusicLoop() {
    // A beat lasts about 0.88 seconds, so the 32 beats make a loop of about 28.2 seconds.
    // Everything below is timed in beats, so the tempo can be changed here alone.
    constexpr float beat = 60.0f / 68.0f;
    constexpr int beats = 32;
    SoundSynth synth(beat * beats, true);
    struct Chord {
        int root;
        int third;
        int fifth;
    };
    // As note numbers these are 62-66-69, 59-62-66, 55-59-62 and 57-61-64. Each chord is written
    // from its own root upward, and the bass and accompaniment below rely on root, third and fifth
    // being in those fields.
    const Chord chords[] = {{D4, D4 + 4, A4}, {D4 - 3, D4, D4 + 4}, {D4 - 7, D4 - 3, D4}, {A3, A3 + 4, A3 + 7}};
    // Each chord holds for two bars, so the loop steps by two and halves the index: bar 4 takes
    // chord 2 and starts at beat 16. The four entries cover the eight bars exactly.
    for (int bar = 0; bar < 8; bar += 2) {
        const Chord& chord = chords[bar / 2];
        const float start = static_cast<float>(bar * 4) * beat;
        AddPadChord(synth, start, beat * 8.0f, {chord.root, chord.third, chord.fifth}, 0.05f);
        for (int half = 0; half < 2; ++half) {
            const float barStart = start + static_cast<float>(half * 4) * beat;
            // The bass is struck anew in each bar, an octave under the root, and stops 0.2 of a
            // beat before the next one.
            synth.AddTone(barStart, Pad(Note(chord.root - 12), 0.11f, beat * 3.8f));
            // Root, fifth, third, fifth on each beat, an octave over the bass.
            const int pattern[] = {chord.root, chord.fifth, chord.third + 12, chord.fifth};
            // The first beat of the bar is louder, 0.09 against 0.06, which gives the rocking its
            // pulse. Over the first chord the notes are 62, 69, 78, 69.
            for (int step = 0; step < 4; ++step)
                synth.AddTone(barStart + static_cast<float>(step) * beat,
                              Marimba(Note(pattern[step]), step == 0 ? 0.09f : 0.06f, 0.35f));
        }
    }
    struct MelodyNote {
        float beat;
        int note;
    };
    // Times are beats from the start of the loop and must stay below 32. Notes placed on halves,
    // such as 1.5 or 9.5, fall between the accompaniment's beats.
    const MelodyNote melody[] = {
        {0.0f, Fs5},  {1.5f, A5},   {2.0f, E5},   {4.0f, D5},   {5.0f, E5},  {6.0f, Fs5}, {8.0f, B5},   {9.5f, A5},
        {10.0f, Fs5}, {12.0f, D5},  {13.0f, Fs5}, {14.0f, E5},  {16.0f, D5}, {17.5f, E5}, {18.0f, Fs5}, {20.0f, B5},
        {21.0f, A5},  {22.0f, Fs5}, {24.0f, E5},  {25.5f, Fs5}, {26.0f, A5}, {28.0f, E5}, {29.0f, D6},  {30.0f, A5},
    };
    for (const MelodyNote& note : melody) synth.AddTone(note.beat * beat, Marimba(Note(note.note), 0.16f, 0.6f));
    // The delay follows the tempo: three quarters of a beat, about 0.66 seconds, so the echoes
    // land between the beats and not on top of them.
    synth.Echo(beat * 0.75f, 0.35f, 0.22f);
    // Filtering after the echo softens the repeats along with the notes.
    synth.LowPass(5000.0f);
    return Finished(std::move(synth), 0.5f);
}

// A wooden tock with a little knock of noise; each variant sits a step apart.
SoundSynth GameSounds::TileDropSound(int variant) {
    SoundSynth synth(0.35f, false);
    // Each variant seeds its own generator, so the knocks differ between variants but stay the
    // same from one build to the next.
    engine::Random random(static_cast<std::uint32_t>(17 + variant));
    // The remainder keeps the pitch within the known variants. A step of one gives a factor of
    // 1.08: the body goes from 210 to 226.8 Hz and the thump from 95 to 102.6.
    const float pitch = 1.0f + 0.08f * static_cast<float>(variant % kTileDropVariants);
    Tone body;
    body.frequency = 210.0f * pitch;
    body.amplitude = 0.8f;
    body.attack = 0.002f;
    body.decay = 0.05f;
    body.length = 0.3f;
    // A glide below 1 lets the pitch sag as the note dies, like something settling.
    body.glide = 0.75f;
    body.partials = {{1.0f, 1.0f}, {2.4f, 0.25f}, {3.9f, 0.08f}};
    synth.AddTone(0.0f, body);
    // Copying the body carries over its attack, length and glide, so the thump sags in step with
    // it. Later changes to those fields of the body reach the thump too.
    Tone thump = body;
    thump.frequency = 95.0f * pitch;
    thump.amplitude = 0.5f;
    thump.decay = 0.06f;
    thump.partials = {{1.0f, 1.0f}};
    synth.AddTone(0.0f, thump);
    // The knock lasts 0.03 seconds, nearly all of it release, and is held between 300 and 1800 Hz
    // so it reads as contact and not as hiss.
    Noise knock;
    knock.amplitude = 0.5f;
    knock.length = 0.03f;
    knock.attack = 0.001f;
    knock.release = 0.025f;
    knock.cutoff = 1800.0f;
    knock.lowCut = 300.0f;
    synth.AddNoise(0.0f, knock, random);
    return Finished(std::move(synth), 0.7f);
}

// A pitched tick with a grain of noise at the same instant. It is finished at 0.3, the lowest peak
// of the sounds here, so it stays under the others when tiles are turned again and again.
SoundSynth GameSounds::TileRotateSound() {
    SoundSynth synth(0.1f, false);
    engine::Random random(23);
    Tone tick;
    tick.frequency = 1350.0f;
    tick.amplitude = 0.6f;
    tick.attack = 0.001f;
    tick.decay = 0.012f;
    tick.length = 0.07f;
    tick.partials = {{1.0f, 1.0f}, {2.1f, 0.3f}};
    synth.AddTone(0.0f, tick);
    Noise grain;
    grain.amplitude = 0.25f;
    grain.length = 0.015f;
    grain.attack = 0.001f;
    grain.release = 0.012f;
    grain.cutoff = 5000.0f;
    grain.lowCut = 1500.0f;
    synth.AddNoise(0.0f, grain, random);
    return Finished(std::move(synth), 0.3f);
}

SoundSynth GameSounds::ButtonClickSound() {
    // The tone's 0.11 seconds fit just inside the 0.12 of the sound; lengthen both together.
    SoundSynth synth(0.12f, false);
    Tone pop;
    pop.frequency = 680.0f;
    pop.amplitude = 0.7f;
    pop.attack = 0.002f;
    pop.decay = 0.025f;
    pop.length = 0.11f;
    pop.glide = 0.8f;
    pop.partials = {{1.0f, 1.0f}, {2.0f, 0.15f}};
    synth.AddTone(0.0f, pop);
    return Finished(std::move(synth), 0.4f);
}

// Two bells a fifth apart.
SoundSynth GameSounds::QuestCompletedSound() {
    SoundSynth synth(2.4f, false);
    synth.AddTone(0.0f, Bell(Note(A5), 0.5f, 0.35f));
    // The second bell starts at 0.12 and lasts five times its 0.4 decay, so it ends at 2.12,
    // inside the 2.4 seconds. The rest is room for the echo.
    synth.AddTone(0.12f, Bell(Note(A5 + 7), 0.55f, 0.4f));
    synth.AddTone(0.12f, Marimba(Note(D5), 0.25f, 0.3f));
    synth.Echo(0.19f, 0.3f, 0.25f);
    return Finished(std::move(synth), 0.6f);
}

SoundSynth GameSounds::LevelClearedSound() {
    SoundSynth synth(3.6f, false);
    const int rising[] = {D5, Fs5, A5, D6};
    // The four notes start at 0, 0.14, 0.28 and 0.42 and grow from 0.35 to 0.5, leading up to the
    // two bells at 0.62. The pad enters at 0.5, under the last step, so the arrival is already
    // carried.
    for (int i = 0; i < 4; ++i)
        synth.AddTone(0.14f * static_cast<float>(i), Marimba(Note(rising[i]), 0.35f + 0.05f * i, 0.35f));
    synth.AddTone(0.62f, Bell(Note(D6), 0.4f, 0.5f));
    synth.AddTone(0.62f, Bell(Note(A5), 0.3f, 0.5f));
    AddPadChord(synth, 0.5f, 2.2f, {D4, D4 + 4, A4}, 0.12f);
    synth.Echo(0.21f, 0.3f, 0.2f);
    return Finished(std::move(synth), 0.7f);
}

// A quick high sparkle settling on a shimmering chord.
SoundSynth GameSounds::CrownSound() {
    SoundSynth synth(3.2f, false);
    const int sparkle[] = {D6, D6 + 4, D6 + 7, D6 + 12, D6 + 16};
    // The sparkle runs the other way from a fanfare: its notes fade from 0.3 to 0.18 as they
    // climb, the last at 0.24, leaving the front to the chord at 0.35.
    for (int i = 0; i < 5; ++i)
        synth.AddTone(0.06f * static_cast<float>(i), Bell(Note(sparkle[i]), 0.3f - 0.03f * i, 0.25f));
    for (int note : {D5, Fs5, A5, D6}) {
        Tone shimmer = Bell(Note(note), 0.22f, 0.55f);
        // Vibrato is set on this copy alone, so the sparkle's bells stay steady. The chord's bells
        // end at 3.1, just inside the 3.2 seconds.
        shimmer.vibrato = 5.0f;
        synth.AddTone(0.35f, shimmer);
    }
    synth.Echo(0.17f, 0.35f, 0.25f);
    return Finished(std::move(synth), 0.6f);
}

SoundSynth GameSounds::StarSound() {
    SoundSynth synth(1.4f, false);
    synth.AddTone(0.0f, Bell(Note(A5), 0.5f, 0.22f));
    // A marimba an octave below starts together with the bell and gives it body.
    synth.AddTone(0.0f, Marimba(Note(A4), 0.25f, 0.2f));
    synth.Echo(0.15f, 0.25f, 0.2f);
    return Finished(std::move(synth), 0.55f);
}

// Two soft notes falling back, over a breath of air drawn in.
SoundSynth GameSounds::UndoSound() {
    SoundSynth synth(0.7f, false);
    engine::Random random(31);
    synth.AddTone(0.0f, Marimba(Note(A4), 0.4f, 0.08f));
    // The second note is five semitones lower, a fourth down, and slightly louder, so the gesture
    // leans backward.
    synth.AddTone(0.09f, Marimba(Note(A4 - 5), 0.45f, 0.1f));
    Noise breath;
    breath.amplitude = 0.15f;
    breath.length = 0.25f;
    // Attack and release take nearly half the length each, so the breath swells to its middle and
    // fades, with no steady stretch.
    breath.attack = 0.12f;
    breath.release = 0.12f;
    breath.cutoff = 2500.0f;
    breath.lowCut = 400.0f;
    // The brightness falls from 1 to 0.375 over the breath's 0.25 seconds. The line would cross
    // zero at 0.4, so a longer breath needs a gentler slope.
    breath.brightness = [](float t) { return 1.0f - 2.5f * t; };
    synth.AddNoise(0.0f, breath, random);
    return Finished(std::move(synth), 0.45f);
}

// A long falling sigh: a tone gliding down with air sweeping after it.
SoundSynth GameSounds::EraseSound() {
    SoundSynth synth(1.5f, false);
    engine::Random random(37);
    Tone fall;
    fall.frequency = 620.0f;
    fall.amplitude = 0.4f;
    fall.attack = 0.02f;
    fall.decay = 0.4f;
    fall.length = 1.1f;
    // This glide is much deeper than the tile drop's 0.75, and over 1.1 seconds it is heard as a
    // fall instead of a knock.
    fall.glide = 0.25f;
    fall.partials = {{1.0f, 1.0f}, {2.0f, 0.2f}};
    synth.AddTone(0.0f, fall);
    Noise sweep;
    sweep.amplitude = 0.35f;
    sweep.length = 1.0f;
    sweep.attack = 0.2f;
    sweep.release = 0.6f;
    sweep.cutoff = 3000.0f;
    sweep.lowCut = 150.0f;
    // The straight fall would reach zero just as the one-second sweep ends; the floor of 0.05
    // takes over from 0.95 seconds and keeps the factor above zero.
    sweep.brightness = [](float t) { return std::max(0.05f, 1.0f - t); };
    synth.AddNoise(0.05f, sweep, random);
    return Finished(std::move(synth), 0.5f);
}

SoundSynth GameSounds::WorldUnlockSound() {
    SoundSynth synth(3.6f, false);
    const int rising[] = {D4, A4, D5, Fs5, A5, D6};
    // Later bells ring longer, with decays from 0.35 up to 0.6, so the climb piles up into a
    // chord. The last starts at 0.5 and lasts 3 seconds, ending at 3.5 of the 3.6 available.
    for (int i = 0; i < 6; ++i)
        synth.AddTone(0.1f * static_cast<float>(i), Bell(Note(rising[i]), 0.3f, 0.35f + 0.05f * i));
    AddPadChord(synth, 0.2f, 2.6f, {D4, D4 + 4, A4, D5}, 0.1f);
    synth.Echo(0.2f, 0.35f, 0.25f);
    return Finished(std::move(synth), 0.65f);
}

// A soft shutter: two small clicks.
SoundSynth GameSounds::ScreenshotSound() {
    SoundSynth synth(0.3f, false);
    engine::Random random(41);
    // Both clicks draw from the same generator, so the second continues its sequence. The blip
    // below starts with the second click, at 0.075; move them together.
    for (float start : {0.0f, 0.075f}) {
        Noise click;
        click.amplitude = 0.6f;
        click.length = 0.03f;
        click.attack = 0.001f;
        click.release = 0.025f;
        click.cutoff = 4500.0f;
        click.lowCut = 700.0f;
        synth.AddNoise(start, click, random);
    }
    Tone blip;
    blip.frequency = 1900.0f;
    blip.amplitude = 0.15f;
    blip.decay = 0.01f;
    blip.length = 0.04f;
    synth.AddTone(0.075f, blip);
    return Finished(std::move(synth), 0.45f);
}

// Every case fills a looping synth with noise that spans the whole loop, and shapes it with
// functions that come back to their start at the loop's end. Each case has its own scope, so its
// `seconds` and generator don't clash with the others'.
SoundSynth GameSounds::AmbienceLoop(Ambience ambience) {
    switch (ambience) {
    case Ambience::Rain: {
        // Being constexpr, the length can be read inside the level lambda without a capture. The
        // same value sets the loop, the bed and the swell, which must agree for the ends to meet.
        constexpr float seconds = 6.0f;
        SoundSynth synth(seconds, true);
        engine::Random random(43);
        Noise bed;
        bed.amplitude = 0.3f;
        bed.length = seconds;
        bed.cutoff = 1600.0f;
        bed.lowCut = 180.0f;
        // Swell lies in 0 to 1, so the bed moves gently between 0.8 and 1.2 of its amplitude and
        // never drops out.
        bed.level = [](float t) { return 0.8f + 0.4f * Swell(t, seconds, 0.0f); };
        synth.AddNoise(0.0f, bed, random);
        // Drops patter on leaves and roofs.
        for (int drop = 0; drop < 260; ++drop) {
            Tone tap;
            // Pitch, loudness and start are drawn in turn from the generator that also made the
            // bed. Reordering the draws, or changing the bed, gives a different patter.
            tap.frequency = random.Range(1600.0f, 4200.0f);
            tap.amplitude = random.Range(0.03f, 0.14f);
            tap.attack = 0.001f;
            tap.decay = 0.006f;
            tap.length = 0.035f;
            tap.glide = 0.6f;
            synth.AddTone(random.Range(0.0f, seconds), tap);
        }
        return Finished(std::move(synth), 0.45f);
    }
    case Ambience::Downpour: {
        constexpr float seconds = 8.0f;
        SoundSynth synth(seconds, true);
        engine::Random random(59);
        Noise sheet;
        sheet.amplitude = 0.45f;
        sheet.length = seconds;
        sheet.cutoff = 2400.0f;
        sheet.lowCut = 120.0f;
        sheet.level = [](float t) { return 0.85f + 0.3f * Swell(t, seconds, 0.5f); };
        synth.AddNoise(0.0f, sheet, random);
        // Thunder far away: two low rolls that swell and die.
        for (float at : {1.5f, 5.2f}) {
            Noise roll;
            roll.amplitude = 0.35f;
            roll.length = 2.2f;
            roll.cutoff = 140.0f;
            roll.lowCut = 30.0f;
            // Half a sine wave over the roll: zero at 0, full at 1.1 and zero again at 2.2
            // seconds. The 2.2 must match the roll's length, or it would be cut off while loud or
            // turn negative. The rolls end at 3.7 and 7.4, both inside the loop.
            roll.level = [](float t) { return std::sin(kTau * 0.5f * t / 2.2f); };
            synth.AddNoise(at, roll, random);
        }
        return Finished(std::move(synth), 0.45f);
    }
    case Ambience::Wind: {
        constexpr float seconds = 8.0f;
        SoundSynth synth(seconds, true);
        engine::Random random(47);
        Noise wind;
        wind.amplitude = 0.5f;
        wind.length = seconds;
        wind.cutoff = 520.0f;
        wind.lowCut = 70.0f;
        wind.level = [](float t) { return 0.35f + Swell(t, seconds, 1.0f); };
        // The brightness moves between 0.6 and 1.8, with a phase slightly off the level's, so
        // gusts change in colour and in strength at different moments.
        wind.brightness = [](float t) { return 0.6f + 1.2f * Swell(t, seconds, 1.3f); };
        synth.AddNoise(0.0f, wind, random);
        return Finished(std::move(synth), 0.4f);
    }
    case Ambience::DryBreeze: {
        constexpr float seconds = 8.0f;
        SoundSynth synth(seconds, true);
        engine::Random random(53);
        Noise breeze;
        breeze.amplitude = 0.4f;
        breeze.length = seconds;
        breeze.cutoff = 900.0f;
        breeze.lowCut = 160.0f;
        // A base of 0.3 keeps some air moving when the swell is at its lowest.
        breeze.level = [](float t) { return 0.3f + Swell(t, seconds, 2.0f); };
        synth.AddNoise(0.0f, breeze, random);
        // A faint shimmer of heat, swelling and fading like distant cicadas.
        Noise shimmer;
        shimmer.amplitude = 0.06f;
        shimmer.length = seconds;
        shimmer.cutoff = 7000.0f;
        shimmer.lowCut = 3500.0f;
        shimmer.level = [](float t) {
            // Two turns fit in the loop, and the negative halves are clipped to silence: the
            // shimmer sounds from 0 to 2 and 4 to 6 seconds and rests in between. Squaring softens
            // the edges, so a swell of 0.5 gives only 0.25.
            const float swell = std::max(0.0f, std::sin(kTau * 2.0f * t / seconds));
            return swell * swell;
        };
        synth.AddNoise(0.0f, shimmer, random);
        return Finished(std::move(synth), 0.35f);
    }
    case Ambience::Surf: {
        // Waves that break and draw back, two to a loop, over a low sea.
        constexpr float seconds = 8.0f;
        SoundSynth synth(seconds, true);
        engine::Random random(59);
        // With no level function, the low sea stays as it is under the breakers and fills the
        // pauses between waves.
        Noise sea;
        sea.amplitude = 0.25f;
        sea.length = seconds;
        sea.cutoff = 400.0f;
        sea.lowCut = 50.0f;
        synth.AddNoise(0.0f, sea, random);
        Noise breakers;
        breakers.amplitude = 0.5f;
        breakers.length = seconds;
        breakers.cutoff = 2200.0f;
        breakers.lowCut = 200.0f;
        breakers.level = [](float t) {
            // Waves peak at 1 and 5 seconds, with silence from 2 to 4 and from 6 to 8. The cube
            // narrows each peak more than a square would: half height falls to 0.125, so the wave
            // gathers late and breaks quickly.
            const float wave = std::max(0.0f, std::sin(kTau * 2.0f * t / seconds));
            return wave * wave * wave;
        };
        synth.AddNoise(0.0f, breakers, random);
        return Finished(std::move(synth), 0.4f);
    }
    case Ambience::Crackle: {
        // A thin cold wind, and ice that ticks and snaps as it sets.
        constexpr float seconds = 7.0f;
        SoundSynth synth(seconds, true);
        engine::Random random(61);
        Noise wind;
        wind.amplitude = 0.2f;
        wind.length = seconds;
        wind.cutoff = 3000.0f;
        wind.lowCut = 900.0f;
        // The wind stays between 0.3 and 0.9 of its amplitude, thin but never gone.
        wind.level = [](float t) { return 0.3f + 0.6f * Swell(t, seconds, 0.5f); };
        synth.AddNoise(0.0f, wind, random);
        for (int snap = 0; snap < 40; ++snap) {
            Tone tick;
            tick.frequency = random.Range(2400.0f, 6000.0f);
            tick.amplitude = random.Range(0.04f, 0.18f);
            tick.attack = 0.0005f;
            tick.decay = 0.01f;
            tick.length = 0.05f;
            tick.glide = 0.8f;
            // Starts stop 0.1 seconds short of the loop's end, which leaves room for a whole 0.05
            // second tick before the seam.
            synth.AddTone(random.Range(0.0f, seconds - 0.1f), tick);
        }
        return Finished(std::move(synth), 0.35f);
    }
    }
    // Reached only for a value that no case handles: a one-second loop with nothing added to it.
    return SoundSynth(1.0f, true);
}

// Six bells climbing the pentatonic scale in a contour of the world's own,
// over a pad; each world sits a little lower than the one before.
SoundSynth GameSounds::WorldTune(int worldIndex) {
    // A world with a style of its own plays that melody; a null result falls through to the
    // generated tune below.
    if (const WorldStyle* style = WorldStyle::Of(worldIndex)) return StyledTune(*style);
    SoundSynth synth(5.0f, false);
    // Seeding by index gives each world its own contour and the same one every time.
    engine::Random random(static_cast<std::uint32_t>(101 + worldIndex));
    const int scale[] = {0, 2, 4, 7, 9, 12, 14, 16};
    // The root drops two semitones per world and starts over after four: 74, 72, 70, 68, then 74
    // again.
    const int root = D5 - 2 * (worldIndex % 4);
    int degree = 0;
    for (int i = 0; i < 6; ++i) {
        synth.AddTone(0.32f * static_cast<float>(i), Bell(Note(root + scale[degree]), 0.3f, 0.5f));
        // The degree moves up after the note is played, so the tune opens on the root. The cap at
        // 7, the last index of the scale, keeps the lookup in bounds, at the price of repeating
        // the top note: steps of 2 give degrees 0, 2, 4, 6, 7, 7.
        degree = std::min(7, degree + random.Range(1, 3));
    }
    synth.AddTone(2.0f, Bell(Note(root + 12), 0.3f, 0.7f));
    // The offsets -12, -8 and -5 spell the root's major chord one octave down, so the pad agrees
    // with the bells whatever the root is.
    AddPadChord(synth, 0.0f, 3.6f, {root - 12, root - 8, root - 5}, 0.09f);
    synth.Echo(0.24f, 0.3f, 0.2f);
    return Finished(std::move(synth), 0.6f);
}

// A world's own melody, step by step in its voice, over its held chord.
SoundSynth GameSounds::StyledTune(const WorldStyle& style) {
    const float melody = style.step * static_cast<float>(style.melody.size());
    // Leaves two seconds after the last step for notes and echo to ring, and never goes under
    // five: twelve steps of 0.3 make 3.6 seconds of melody and a 5.6 second sound.
    SoundSynth synth(std::max(5.0f, melody + 2.0f), false);
    for (std::size_t i = 0; i < style.melody.size(); ++i) {
        // An entry below -24 is a rest. It adds no tone but still takes up its step, since start
        // times come from the index. An entry of exactly -24 still sounds, two octaves under the
        // root.
        if (style.melody[i] < -24) continue;
        const float frequency = Note(style.root + style.melody[i]);
        const float start = style.step * static_cast<float>(i);
        synth.AddTone(start, style.voice == WorldStyle::Voice::Bell ? Bell(frequency, 0.3f, 0.5f)
                                                                    : Marimba(frequency, 0.4f, 0.35f));
    }
    for (int note : style.chord) {
        // The chord starts with the melody and outlasts it by 0.8 seconds, doubled a hair sharp in
        // the manner of AddPadChord. Its notes are offsets from the style's root, like the
        // melody's.
        synth.AddTone(0.0f, Pad(Note(style.root + note), 0.08f, melody + 0.8f));
        synth.AddTone(0.0f, Pad(Note(style.root + note) * 1.003f, 0.05f, melody + 0.8f));
    }
    // With a delay of one step, each repeat falls on the start of the next step and stays in time
    // at any speed.
    synth.Echo(style.step, 0.3f, 0.2f);
    return Finished(std::move(synth), 0.6f);
}

engine::AnimationCurve GameSounds::WorldTuneCurve() {
    // Rises from 0 to 1 over the first tenth, holds until 0.75 and returns to 0 at the end. All
    // slopes are zero, so the middle stays level and the corners are eased.
    return engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.1f, 1.0f, 0.0f, 0.0f}, {0.75f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
}

} // namespace quillmere::art
