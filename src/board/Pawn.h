#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class AudioSource;
class Collider;
class GameObject;
} // namespace engine

namespace quillmere {

class GridSlot;
class Hexagon;
class HexagonData;

// A small figure that walks a path of board cells back and forth for as long
// as the level lasts. It waits on its start hex until a path of that hex's
// type is found, then walks it segment by segment: one cell to the next in
// `lerpDuration` seconds, eased by the start curve on a path's first segment
// and by the end curve on the segment into its last cell, at the height of
// each cell's relief, turning to face its way. At the path's end it reverses
// the path and walks back.
class Pawn : public engine::Component {
public:
    using Path = std::vector<GridSlot*>;

    static constexpr const char* kObstacleTag = "Obstacle";

    // Authored.
    float minfireSoundDelay = 1.0f;
    float maxfireSoundDelay = 1.0f;
    float lerpDuration = 1.0f;
    engine::AnimationCurve pathStartLerpCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve pathEndLerpCurveCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool slerpEnabled = true;
    float slerpDuration = 0.25f;
    engine::AnimationCurve slerpCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    // The hex the pawn belongs to; only paths of its type are taken.
    Hexagon* StartHex() const;
    // The cells being walked (empty while idle) and the index of the cell the
    // current segment leads to.
    const Path& CurrentPath() const { return *path; }
    std::int32_t PathIndex() const { return pathIndex; }
    // Walking: the path holds two cells or more.
    bool IsMoving() const { return path->size() >= 2; }
    // The pawn walks the very list it is given, shared with whoever else holds it.
    const std::shared_ptr<Path>& SharedPath() const { return path; }

    // A path of a hex type was found (the bus hands every handler the same
    // list: the pawns of one raise walk it together).
    void OnPathFound(const HexagonData& hexData, const Path& foundPath);
    // The same with a list the caller shares with the pawn.
    void OnPathFound(const HexagonData& hexData, std::shared_ptr<Path> foundPath);

    // Hands the path to the pawn on a freshly instanced object; nothing
    // happens when the object carries no pawn.
    static void HandOverPath(engine::GameObject& pawnObject, const HexagonData& hexData, const Path& foundPath);

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    // Begins the segment after the current one, from origin when given, else
    // from the cell the pawn has reached; at the path's last cell the path
    // end is handled first.
    void SetNextInterpolation(std::optional<glm::vec3> origin = std::nullopt);
    // Arrived at the path's last cell: walk back.
    virtual void OnPathEndReached();
    // Stands still where it is, facing dir.
    void ResetInterpolation(glm::vec3 dir);
    // Reverses the path in place and starts again at its first cell.
    void ReversePath();

    void SetStartHex(Hexagon* hex);
    void SetPath(std::shared_ptr<Path> next) { path = std::move(next); }
    void SetPathIndex(std::int32_t index) { pathIndex = index; }

private:
    // A path of its own type, while idle or not walking a quest path.
    bool Takes(const HexagonData& hexData) const;
    void Accept(std::shared_ptr<Path> foundPath);
    void InterpolateMovement(float deltaTime);
    void InterpolateDirection(float deltaTime);
    engine::Routine RunClip();
    // The cell's world position raised by its hex's relief.
    static glm::vec3 StandingPoint(const GridSlot& cell);

    engine::Ref<engine::AudioSource> audioPawn;
    float lerpTime = 0.0f;
    float slerpTime = 0.0f;
    engine::Ref<Hexagon> m_StartHex;
    glm::vec3 originPos{0.0f};
    glm::vec3 targetPos{0.0f};
    glm::vec3 originDir{0.0f, 0.0f, 1.0f};
    glm::vec3 targetDir{0.0f, 0.0f, 1.0f};
    std::shared_ptr<Path> path = std::make_shared<Path>();
    std::int32_t pathIndex = 0;
    bool m_SoundStarted = false;
};

} // namespace quillmere
