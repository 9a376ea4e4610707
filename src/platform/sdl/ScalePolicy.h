#pragma once

#include <array>
#include <optional>

namespace engine::sdl {

// What moves in a frame, as far as the time the frame takes goes.
enum class Motion {
    // Nothing in the scene moves (small things such as motes may).
    Still,
    // Pieces move over the kept scene (a carried tile, a rising hex, a walking pawn).
    Pieces,
    // The settled board or its shadows changed (a tile laid, a hex that stopped).
    Board,
    // The view turns: the whole scene is drawn again.
    Turn,
    // The light or the grading changes (the weather fading in).
    Light,
    // Pieces that moved lately stand over the kept scene, which they are
    // still to join (with their shadows): the movement is not over yet.
    Standing,
    // The settled board changed and nothing moves any more (the last pieces
    // joined the kept scene): the picture about to stand still.
    Settling,
};

// Chooses the scale the scene is drawn at, of its full size, from the time
// frames took: full as soon as nothing moves, so the picture a player looks
// at is always sharp; lower while the scene moves and its frames would take
// longer than the target. Each kind of motion keeps the times of its last
// frames, so the first frame of a motion known to be costly is drawn small at
// once instead of after a few slow ones. Frame time is modelled as a fixed
// part plus a part that follows the pixels drawn (the square of the scale),
// fitted to those times: where the scale saves nothing the picture stays sharp.
class ScalePolicy {
public:
    static constexpr double TargetMs = 14.0;
    static constexpr float MinScale = 0.25f;
    // Scales are chosen in steps, so small swings of the time do not change the size every frame.
    static constexpr float Steps = 32.0f;
    // Frames longer than this are stalls (a level loading, the first use of a shader), not a motion's cost.
    static constexpr double StallMs = 250.0;
    // A lower scale is worth its blur, or a redraw that only changes the
    // scale, when it saves at least this share of a frame.
    static constexpr double WorthShare = 0.2;
    // A scale is raised only where its frames are expected this far under the
    // target, so a frame just under it does not swing the scale back and forth.
    static constexpr double RaiseShare = 0.85;
    // Pieces that kept moving for this many frames over a scene that stood
    // still, drawn at a scale lowered for them (a tile carried after it was
    // picked up), are drawn over it at full scale again. Frames in which they
    // stand do not count, and the count starts again when the scale is
    // lowered: a laid tile dropping into place, a movement of the game's own
    // shorter than this, keeps its scale until it settles.
    static constexpr int SettleFrames = 20;

    // The motion of a frame from what changed in it since the last:
    // `piecesMoving` when pieces stand apart from the kept scene, `piecesMoved`
    // when any of them changed since the last frame.
    static Motion Classify(bool viewMoved, bool boardChanged, bool lightChanged, bool piecesMoving, bool piecesMoved);

    // The smallest scale for a window of so many pixels: the scene keeps the
    // pixels of a 540 x 960 window at half its size, and is drawn at between
    // a quarter and half of the window's size.
    void SetWindowPixels(double pixels);
    // The scale to draw a frame of this motion at. `redraws` tells whether
    // the frame draws the scene again whatever its scale; one that would not
    // only lowers it, where that saves enough to be worth a redraw, and raises
    // it only once the scene stood still under moving pieces for a while: a
    // redraw at a larger scale costs more than a few frames gain from it.
    float Choose(Motion motion, bool redraws);
    // How long the last frame took, drawn at `scale`; `rescaled` when it drew
    // the scene again only because its scale changed, which its motion's frames do not.
    void Took(Motion motion, float scale, bool rescaled, double milliseconds);
    // What the policy expects a frame of this motion to take at this scale; negative when it knows nothing yet.
    double Predict(Motion motion, float scale) const;
    float Scale() const { return m_Scale; }
    float Floor() const { return m_Floor; }

private:
    struct Sample {
        float scale = 1.0f;
        double milliseconds = 0.0;
    };
    // The last frame of one motion in each band of scales, fitted as time = fixed + perPixel * scale^2.
    struct Cost {
        static constexpr int Bands = 4;
        std::array<std::optional<Sample>, Bands> bands;
        double fixed = 0.0;
        double perPixel = 0.0;
        bool known = false;
        void Add(const Sample& sample, float floor);
        double At(float scale) const { return fixed + perPixel * static_cast<double>(scale) * scale; }
    };
    // The scale at which a frame of this cost meets the target (1 when it does at full scale).
    float Meeting(const Cost& cost, double target) const;
    const Cost& CostOf(Motion motion) const;
    float Stepped(float scale) const;

    std::array<Cost, 7> m_Costs;
    float m_Scale = 1.0f;
    float m_Floor = MinScale;
    // Frames in which only pieces moved, since the board last changed or the scale was lowered.
    int m_PiecesOnly = 0;
    // The motion that lowered the scale from full, while the scene moves.
    Motion m_Lowered = Motion::Still;
};

} // namespace engine::sdl
