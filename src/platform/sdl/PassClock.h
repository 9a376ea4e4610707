#pragma once

#include <array>
#include <chrono>
#include <cstdint>

namespace engine::sdl {

// The parts a frame's drawing falls into, for telling where its time goes.
enum class Pass {
    // Work on the program's thread: the render list, fingerprints, what the layer holds.
    Prepare,
    Shadows,
    // The settled opaque scene.
    Opaque,
    // What moved lately and the see-through layer, over a copy of the settled picture.
    Layer,
    Smoothing,
    // The scene's picture scaled and graded into the window's.
    Finishing,
    Interface,
};

// What one pass cost over the frames counted so far.
struct PassCost {
    double milliseconds = 0.0;
    std::int64_t draws = 0;
    std::int64_t triangles = 0;
    // Pixels the fragment shaders ran for, when timed where the driver counts them.
    std::int64_t fragments = 0;
    // Frames in which the pass ran.
    int frames = 0;
};

// Counts the draws and triangles of each pass of a frame, and, when asked,
// times them and counts the pixels they shaded. Timing finishes the GL's work at every change of pass, as a
// software renderer otherwise does its work later, at a flush or the swap;
// that costs the overlap of the program's thread with the raster threads, so
// it is for measuring only.
class PassClock {
public:
    static constexpr int Count = 7;
    using Costs = std::array<PassCost, Count>;

    static const char* Name(Pass pass);

    PassClock() = default;
    ~PassClock();
    PassClock(const PassClock&) = delete;
    PassClock& operator=(const PassClock&) = delete;

    void SetTiming(bool timing);
    // Starts a frame in the given pass, and ends it.
    void BeginFrame(Pass pass);
    void EndFrame();
    // Goes on in another pass; returns the pass it left.
    Pass Switch(Pass pass);
    // Counts a draw of the current pass.
    void Drew(std::int64_t triangles);
    const Costs& Totals() const { return m_Totals; }

    // A pass for the length of a scope, then back to the one before.
    class Scope {
    public:
        Scope(PassClock& clock, Pass pass) : m_Clock(clock), m_Before(clock.Switch(pass)) {}
        ~Scope() { m_Clock.Switch(m_Before); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        PassClock& m_Clock;
        Pass m_Before;
    };

private:
    using Clock = std::chrono::steady_clock;
    void Open();
    void Close();

    Costs m_Totals{};
    std::array<bool, Count> m_RanThisFrame{};
    Pass m_Current = Pass::Prepare;
    bool m_InFrame = false;
    bool m_Timing = false;
    Clock::time_point m_Since;
    // The query that counts the current pass's shaded pixels (0: none).
    unsigned m_Query = 0;
};

} // namespace engine::sdl
