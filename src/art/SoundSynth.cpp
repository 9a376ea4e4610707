/*
 * Builds a sound as a list of closures that run one after another over a single zeroed buffer. The
 * adding methods only record a step with its settings, and Render does the arithmetic. The order
 * of calls is therefore part of the sound: an echo, a filter or a normalising step acts on what
 * earlier steps left in the buffer and does not touch what later ones add.
 */
#include "art/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/AudioClip.h"
#include "engine/Random.h"

namespace quillmere::art {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr int kTableSize = 2048;
// The last milliseconds of a tone or noise fade to nothing, so nothing clicks.
constexpr float kEdgeFade = 0.006f;

// One sine period, looked up instead of computed: synthesis runs at every
// start of the game and in every test that builds a scene.
const std::array<float, kTableSize + 1>& SineTable() {
    static const std::array<float, kTableSize + 1> table = [] {
        std::array<float, kTableSize + 1> values{};
        // The table has one entry past the period, so Sine can read index + 1 for a phase just
        // below 1 without wrapping.
        for (int i = 0; i <= kTableSize; ++i) values[i] = std::sin(kTau * static_cast<float>(i) / kTableSize);
        return values;
    }();
    return table;
}

// Phase in cycles, [0, 1).
float Sine(float phase) {
    const auto& table = SineTable();
    const float position = phase * kTableSize;
    const int index = static_cast<int>(position);
    const float blend = position - static_cast<float>(index);
    return table[index] + (table[index + 1] - table[index]) * blend;
}

// The share of the gap to the input that a one-pole filter closes per sample: 2000 Hz gives about
// 0.43. The floor of 1 Hz keeps it above zero, so the filter always moves.
float LowPassCoefficient(float cutoffHz) {
    return 1.0f - std::exp(-kTau * std::max(cutoffHz, 1.0f) / SoundSynth::kRate);
}

// Linear rise over attack, a fade over release before the end.
float Edges(float t, float length, float attack, float release) {
    float level = 1.0f;
    if (attack > 0.0f && t < attack) level = t / attack;
    const float toEnd = length - t;
    // Where attack and release overlap in a short sound, the lower of the two levels wins.
    if (release > 0.0f && toEnd < release) level = std::min(level, std::max(toEnd, 0.0f) / release);
    return level;
}

// Adds to the sample at index, wrapping round a circular buffer and
// dropping what falls outside a plain one.
void Mix(std::vector<float>& samples, bool circular, long index, float value) {
    const long length = static_cast<long>(samples.size());
    if (circular) {
        index %= length;
        // The remainder keeps the sign of the index, so in a buffer of 100, -1 stays -1 and needs
        // the length added to reach 99.
        if (index < 0) index += length;
    } else if (index < 0 || index >= length) {
        return;
    }
    samples[static_cast<std::size_t>(index)] += value;
}

void RenderTone(std::vector<float>& samples, bool circular, float start, const SoundSynth::Tone& tone) {
    constexpr int rate = SoundSynth::kRate;
    const long first = std::lround(start * rate);
    const int count = static_cast<int>(tone.length * rate);
    if (count <= 0 || tone.frequency <= 0.0f) return;
    std::vector<float> phases(tone.partials.size(), 0.0f);
    // The per-sample factor is the count-th root of the glide, so multiplying it in at each sample
    // arrives at the full glide at the end. The lower limit keeps the root defined for zero or
    // negative glides.
    const float glidePerSample = std::pow(std::max(tone.glide, 0.01f), 1.0f / static_cast<float>(count));
    // After decay seconds of samples the product is 1/e, about 0.37; a decay of zero or less holds
    // the level steady.
    const float fall = tone.decay > 0.0f ? std::exp(-1.0f / (tone.decay * rate)) : 1.0f;
    float frequency = tone.frequency;
    float decay = 1.0f;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        float wobble = 1.0f;
        // The pitch sways by 0.4 percent at most, so 440 Hz moves less than 2 Hz either way.
        if (tone.vibrato > 0.0f) wobble += 0.004f * Sine(std::fmod(t * tone.vibrato, 1.0f));
        float value = 0.0f;
        for (std::size_t p = 0; p < tone.partials.size(); ++p) {
            const SoundSynth::Partial& partial = tone.partials[p];
            // Cycles per sample, where half a cycle is the limit. A 4000 Hz tone's partial at
            // ratio 3 gives 12000 / 22050, about 0.54, and is left out; the check runs at each
            // sample because a glide can carry a partial across the limit.
            const float step = frequency * wobble * partial.ratio / rate;
            // Overtones above the rate's limit would fold back as harsh tones.
            if (step >= 0.5f) continue;
            value += partial.amplitude * Sine(phases[p]);
            phases[p] += step;
            // Keeps the phase within the range Sine can look up, and keeps precision over a long
            // tone.
            phases[p] -= std::floor(phases[p]);
        }
        Mix(samples, circular, first + i,
            value * tone.amplitude * decay * Edges(t, tone.length, tone.attack, kEdgeFade));
        decay *= fall;
        frequency *= glidePerSample;
    }
}

void RenderNoise(std::vector<float>& samples, bool circular, float start, const SoundSynth::Noise& noise,
                 std::uint32_t seed) {
    constexpr int rate = SoundSynth::kRate;
    const long first = std::lround(start * rate);
    const int count = static_cast<int>(noise.length * rate);
    if (count <= 0) return;
    // A noise as long as a looping buffer is filtered round the loop twice,
    // so the filters' memory at the seam matches on both sides.
    const bool wraps = circular && count >= static_cast<int>(samples.size());
    engine::Random random(seed);
    std::vector<float> raw(static_cast<std::size_t>(count));
    // The whole sequence is drawn before filtering, so both passes over a loop read the same
    // noise.
    for (float& value : raw) value = random.Range(-1.0f, 1.0f);
    const float lowCutCoefficient = noise.lowCut > 0.0f ? LowPassCoefficient(noise.lowCut) : 0.0f;
    float low = 0.0f;
    float rumble = 0.0f;
    float coefficient = LowPassCoefficient(noise.cutoff);
    // Pass 0 only warms up the filters and writes nothing; a noise that does not wrap starts at
    // pass 1 from silent filters.
    for (int pass = wraps ? 0 : 1; pass < 2; ++pass) {
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / rate;
            // The brightness moves slowly; its coefficient is refreshed now and then.
            if (noise.brightness && i % 32 == 0) coefficient = LowPassCoefficient(noise.cutoff * noise.brightness(t));
            low += coefficient * (raw[static_cast<std::size_t>(i)] - low);
            float value = low;
            if (noise.lowCut > 0.0f) {
                // Follows the slow part of the signal with a second low pass and subtracts it,
                // which leaves the part above lowCut.
                rumble += lowCutCoefficient * (value - rumble);
                value -= rumble;
            }
            if (pass == 0) continue;
            float level = noise.amplitude;
            if (noise.level) level *= noise.level(t);
            // A wrapping noise gets no fades, since they would leave a dip at the seam.
            if (!wraps) level *= Edges(t, noise.length, noise.attack, std::max(noise.release, kEdgeFade));
            Mix(samples, circular, first + i, value * level);
        }
    }
}

// Taps of the feedback delay, summed from the dry sound, so a circular
// buffer's echoes come round exactly.
void RenderEcho(std::vector<float>& samples, bool circular, long delay, float feedback, float mix) {
    // Taps read this copy, so an echo written early in the buffer is not picked up again by a
    // later sample.
    const std::vector<float> dry = samples;
    const long length = static_cast<long>(samples.size());
    float gain = mix;
    // With mix and feedback both 0.5 the gains run 0.5, 0.25 and so on down to about 0.016: six
    // taps, if the buffer is long enough. The length limit bounds the work when the feedback is
    // close to 1.
    for (long tap = delay; gain > 0.01f && tap < length * 4; tap += delay, gain *= feedback) {
        for (long i = 0; i < length; ++i) {
            long from = i - tap;
            if (circular) {
                from %= length;
                if (from < 0) from += length;
            } else if (from < 0) {
                continue;
            }
            samples[static_cast<std::size_t>(i)] += gain * dry[static_cast<std::size_t>(from)];
        }
        // At this feedback the gain would never fall, so only one tap is made.
        if (feedback >= 1.0f) break;
    }
}

} // namespace

// At least one sample is kept even for zero seconds, so wrapping an index never divides by zero.
SoundSynth::SoundSynth(float seconds, bool circular)
    : m_Length(std::max(1L, std::lround(seconds * kRate))), m_Circular(circular) {}

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880 Hz.
float SoundSynth::NoteFrequency(int midiNote) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

void SoundSynth::AddTone(float start, const Tone& tone) {
    m_Steps.push_back(
        [start, tone](std::vector<float>& samples, bool circular) { RenderTone(samples, circular, start, tone); });
}

void SoundSynth::AddNoise(float start, const Noise& noise, engine::Random& random) {
    // One draw per noise fixes its seed here, so the step need not hold on to the generator. The
    // level and brightness functions are called only in Render, so whatever they refer to must
    // live until then.
    const std::uint32_t seed = random.NextUInt();
    m_Steps.push_back([start, noise, seed](std::vector<float>& samples, bool circular) {
        RenderNoise(samples, circular, start, noise, seed);
    });
}

void SoundSynth::Echo(float delaySeconds, float feedback, float mix) {
    const long delay = std::lround(delaySeconds * kRate);
    if (delay <= 0 || feedback <= 0.0f || mix <= 0.0f) return;
    m_Steps.push_back([delay, feedback, mix](std::vector<float>& samples, bool circular) {
        RenderEcho(samples, circular, delay, feedback, mix);
    });
}

void SoundSynth::LowPass(float cutoffHz) {
    const float coefficient = LowPassCoefficient(cutoffHz);
    m_Steps.push_back([coefficient](std::vector<float>& samples, bool circular) {
        float state = 0.0f;
        if (circular)
            for (float value : samples) state += coefficient * (value - state);
        for (float& value : samples) {
            state += coefficient * (value - state);
            value = state;
        }
    });
}

// Raises quiet sounds as well as lowering loud ones: a loudest sample of 0.2 with peak 0.8 scales
// by 4. Steps added afterwards can go past the peak again.
void SoundSynth::Normalise(float peak) {
    m_Steps.push_back([peak](std::vector<float>& samples, bool) {
        float loudest = 0.0f;
        for (float value : samples) loudest = std::max(loudest, std::abs(value));
        if (loudest <= 0.0f) return;
        const float scale = peak / loudest;
        for (float& value : samples) value *= scale;
    });
}

std::vector<float> SoundSynth::Render() const {
    std::vector<float> samples(static_cast<std::size_t>(m_Length), 0.0f);
    for (const Step& step : m_Steps) step(samples, m_Circular);
    return samples;
}

std::shared_ptr<engine::AudioClip> SoundSynth::ToClip(std::string name) const {
    return std::make_shared<engine::AudioClip>(std::move(name), Seconds());
}

} // namespace quillmere::art
