#include "platform/sdl/ScalePolicy.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// A quarter of a 540 x 960 window's pixels.
constexpr double FloorPixels = 540.0 * 960.0 / 4.0;
// A smaller window still goes down to half its size.
constexpr float MaxFloor = 0.5f;
// Bands of scale closer than this (in the square of the scale) tell the two parts of a frame's time apart too poorly.
constexpr double MinSpread = 0.01;

std::size_t IndexOf(Motion motion) {
    // Standing pieces cost what moving ones do; a board that settles what a board's change does.
    if (motion == Motion::Standing) motion = Motion::Pieces;
    if (motion == Motion::Settling) motion = Motion::Board;
    return static_cast<std::size_t>(motion);
}

} // namespace

Motion ScalePolicy::Classify(bool viewMoved, bool boardChanged, bool lightChanged, bool piecesMoving,
                             bool piecesMoved) {
    if (viewMoved) return Motion::Turn;
    if (boardChanged) return piecesMoving ? Motion::Board : Motion::Settling;
    if (lightChanged) return Motion::Light;
    if (piecesMoving) return piecesMoved ? Motion::Pieces : Motion::Standing;
    return Motion::Still;
}

void ScalePolicy::SetWindowPixels(double pixels) {
    m_Floor = std::clamp(static_cast<float>(std::sqrt(FloorPixels / std::max(pixels, 1.0))), MinScale, MaxFloor);
}

void ScalePolicy::Cost::Add(const Sample& sample, float floor) {
    const float share = (sample.scale - floor) / std::max(1.0f - floor, 1e-3f);
    bands[static_cast<std::size_t>(std::clamp(static_cast<int>(share * Bands), 0, Bands - 1))] = sample;
    known = true;
    // A least-squares line through the bands' times against the square of their scale.
    double n = 0.0, meanX = 0.0, meanT = 0.0;
    for (const auto& band : bands) {
        if (!band) continue;
        n += 1.0;
        meanX += static_cast<double>(band->scale) * band->scale;
        meanT += band->milliseconds;
    }
    meanX /= n;
    meanT /= n;
    double spread = 0.0, together = 0.0;
    for (const auto& band : bands) {
        if (!band) continue;
        const double dx = static_cast<double>(band->scale) * band->scale - meanX;
        spread += dx * dx;
        together += dx * (band->milliseconds - meanT);
    }
    if (spread / n < MinSpread) {
        // Seen at about one scale only: the pixels are taken to be all of the
        // time, which lowers the scale boldly; the next frames tell better.
        fixed = 0.0;
        perPixel = meanT / std::max(meanX, 1e-6);
        return;
    }
    perPixel = together / spread;
    fixed = meanT - perPixel * meanX;
    if (perPixel <= 0.0) {
        // Smaller frames were no faster: the scale saves nothing.
        perPixel = 0.0;
        fixed = meanT;
    } else if (fixed < 0.0) {
        fixed = 0.0;
        perPixel = meanT / std::max(meanX, 1e-6);
    }
}

float ScalePolicy::Meeting(const Cost& cost, double target) const {
    if (cost.At(1.0f) <= target || cost.perPixel <= 0.0) return 1.0f;
    const double square = (target - cost.fixed) / cost.perPixel;
    if (square >= static_cast<double>(m_Floor) * m_Floor) return static_cast<float>(std::sqrt(square));
    // Out of reach: the smallest scale, where it saves enough to be worth its blur.
    return cost.At(1.0f) - cost.At(m_Floor) >= WorthShare * cost.At(1.0f) ? m_Floor : 1.0f;
}

float ScalePolicy::Stepped(float scale) const {
    // Rounded down, so a stepped scale still meets the target.
    return std::clamp(std::floor(scale * Steps + 1e-3f) / Steps, m_Floor, 1.0f);
}

const ScalePolicy::Cost& ScalePolicy::CostOf(Motion motion) const {
    const Cost& own = m_Costs[IndexOf(motion)];
    if (own.known) return own;
    // A turn and a board's change both draw the scene again: one tells about the other.
    if (motion == Motion::Turn) return m_Costs[IndexOf(Motion::Board)];
    if (motion == Motion::Board) return m_Costs[IndexOf(Motion::Turn)];
    return own;
}

float ScalePolicy::Choose(Motion motion, bool redraws) {
    if (motion == Motion::Pieces)
        ++m_PiecesOnly;
    else if (motion != Motion::Standing)
        m_PiecesOnly = 0;
    const Cost& cost = CostOf(motion);
    // A board that settles with nothing left moving is drawn again anyway:
    // at full scale, so the picture that stands is sharp at once. Standing
    // pieces keep the scale: their joining the scene draws it again soon.
    if (motion == Motion::Still || motion == Motion::Settling ||
        (motion == Motion::Pieces && m_PiecesOnly > SettleFrames)) {
        m_Scale = 1.0f;
        m_Lowered = Motion::Still;
    } else if (cost.known && motion != Motion::Standing) {
        float wanted = Meeting(cost, TargetMs);
        if (wanted > m_Scale) {
            // Only the motion that lowered the scale raises it again while
            // the scene moves: motions that cost differently would otherwise
            // take turns at drawing the scene again at their own scales.
            const bool mayRaise = redraws && (m_Lowered == motion || m_Lowered == Motion::Still);
            wanted = mayRaise ? std::max(m_Scale, Meeting(cost, TargetMs * RaiseShare)) : m_Scale;
        } else if (!redraws && cost.At(m_Scale) - cost.At(wanted) < WorthShare * cost.At(m_Scale)) {
            wanted = m_Scale;
        }
        const float chosen = Stepped(wanted);
        if (chosen < m_Scale) {
            m_Lowered = motion;
            m_PiecesOnly = 0;
        }
        m_Scale = chosen;
    }
    return m_Scale;
}

void ScalePolicy::Took(Motion motion, float scale, bool rescaled, double milliseconds) {
    const bool redrawing = motion == Motion::Turn || motion == Motion::Board || motion == Motion::Settling;
    // Standing frames are left out: they tell what a frame costs with little moving, not what moving pieces cost.
    if (motion == Motion::Still || motion == Motion::Standing || (rescaled && !redrawing) || milliseconds <= 0.0 ||
        milliseconds > StallMs)
        return;
    m_Costs[IndexOf(motion)].Add({scale, milliseconds}, m_Floor);
}

double ScalePolicy::Predict(Motion motion, float scale) const {
    const Cost& cost = CostOf(motion);
    return cost.known ? cost.At(scale) : -1.0;
}

} // namespace engine::sdl
