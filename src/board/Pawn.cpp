/*
 * Moves a pawn along a list of board cells that it may share with other pawns. A path arrives by
 * the PathFound event or a direct call, is checked by Takes and adopted by Accept, which starts
 * the first segment if the pawn was idle. LateUpdate then moves and turns the pawn, and each
 * finished segment calls SetNextInterpolation for the following one. The list is shared but
 * pathIndex is the pawn's own, so reversing the list affects other walkers without changing their
 * index.
 */
#include "board/Pawn.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "board/PathShare.h"
#include "core/EventsManager.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

namespace quillmere {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr float kTiny = 1e-6f;

// Spherical interpolation of two directions: the angle between them and their
// lengths are interpolated, s clamped to [0, 1]. Opposite directions turn
// about the world up axis (level headings stay level).
glm::vec3 SlerpDirection(glm::vec3 from, glm::vec3 to, float s) {
    s = std::clamp(s, 0.0f, 1.0f);
    float fromLength = glm::length(from);
    float toLength = glm::length(to);
    // A direction of almost no length cannot be normalised and has no angle, so the two are
    // blended linearly.
    if (fromLength < kTiny || toLength < kTiny) return from + (to - from) * s;
    glm::vec3 a = from / fromLength;
    glm::vec3 b = to / toLength;
    // Rounding can push the dot product slightly past 1, where acos gives NaN.
    float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    glm::vec3 axis = glm::cross(a, b);
    // Parallel directions give no usable cross product. If they point the same way, only the
    // length changes; if they are opposite, the axis is world up less its part along a, or the x
    // axis when a is itself vertical.
    if (glm::length(axis) < kTiny) {
        if (glm::dot(a, b) > 0.0f) return from + (to - from) * s;
        axis = kUp - glm::dot(kUp, a) * a;
        if (glm::length(axis) < kTiny) axis = {1.0f, 0.0f, 0.0f};
    }
    glm::vec3 turned = glm::angleAxis(angle * s, glm::normalize(axis)) * a;
    // Lengths of 1 and 3 give 2 at s = 0.5.
    return turned * (fromLength + (toLength - fromLength) * s);
}

bool IsEndCell(const GridSlot* cell) {
    return cell && cell->PathfinderType() == PathfinderTypes::End;
}

} // namespace

void Pawn::Awake() {
    EventsManager::PathFound.Add(this, &Pawn::OnPathFound);
    m_StartHex = GetGameObject().GetComponentInParent<Hexagon>();
    audioPawn = GetGameObject().GetComponent<engine::AudioSource>();
}

Hexagon* Pawn::StartHex() const {
    return m_StartHex.Get();
}

void Pawn::SetStartHex(Hexagon* hex) {
    m_StartHex = hex;
}

void Pawn::OnDestroy() {
    // Matches the registration in Awake, so the event does not go on calling a destroyed pawn.
    EventsManager::PathFound.Remove(this, &Pawn::OnPathFound);
}

void Pawn::OnPathFound(const HexagonData& hexData, const Path& foundPath) {
    // Checked before Take, so a pawn that refuses the path does not create a shared list.
    if (!Takes(hexData)) return;
    Accept(PathShare::Current().Take(foundPath));
}

void Pawn::OnPathFound(const HexagonData& hexData, std::shared_ptr<Path> foundPath) {
    if (foundPath && Takes(hexData)) Accept(std::move(foundPath));
}

bool Pawn::Takes(const HexagonData& hexData) const {
    Hexagon* start = StartHex();
    if (!start || start->Data() != &hexData) return false;
    // A pawn walking a quest path (out towards its end cell or back from it)
    // keeps walking it.
    return path->empty() || !(IsEndCell(path->front()) || IsEndCell(path->back()));
}

void Pawn::Accept(std::shared_ptr<Path> foundPath) {
    // Read before the path is replaced. A pawn already walking keeps its index and finishes its
    // current segment; the new list supplies the cells from the next segment on.
    bool idle = path->empty();
    path = std::move(foundPath);
    if (!idle) return;
    // RunClip has no exit of its own, so the flag keeps a second loop from starting.
    if (engine::AudioSource* source = audioPawn.Get(); source && source->Clip() && !m_SoundStarted) {
        m_SoundStarted = true;
        StartCoroutine(RunClip());
    }
    SetNextInterpolation();
}

void Pawn::HandOverPath(engine::GameObject& pawnObject, const HexagonData& hexData, const Path& foundPath) {
    if (Pawn* pawn = pawnObject.GetComponentInChildren<Pawn>(true)) pawn->OnPathFound(hexData, foundPath);
}

void Pawn::SetNextInterpolation(std::optional<glm::vec3> origin) {
    if (path->size() < 2) return;
    slerpTime = 0.0f;
    lerpTime = 0.0f;
    // With four cells, index 3 is the last: the reversal sets it to 0, and the new segment runs
    // from cell 0 to cell 1, leaving the index at 1.
    if (pathIndex >= static_cast<std::int32_t>(path->size()) - 1) OnPathEndReached();
    // The path end may have left no segment to walk (a ride that found no
    // cell, or a ride of one cell): the pawn stands where it is.
    if (pathIndex < 0 || static_cast<std::size_t>(pathIndex) + 1 >= path->size()) return;

    GridSlot& from = *(*path)[static_cast<std::size_t>(pathIndex)];
    GridSlot& to = *(*path)[static_cast<std::size_t>(pathIndex) + 1];
    originPos = origin ? *origin : StandingPoint(from);
    targetPos = StandingPoint(to);
    GetTransform().SetParent(&to.GetTransform(), true);
    originDir = GetTransform().Forward();
    // The height difference is left out, so the pawn stays level when walking between cells of
    // different relief.
    targetDir = {targetPos.x - originPos.x, 0.0f, targetPos.z - originPos.z};
    ++pathIndex;
}

void Pawn::OnPathEndReached() {
    ReversePath();
}

void Pawn::ReversePath() {
    pathIndex = 0;
    std::reverse(path->begin(), path->end());
}

void Pawn::ResetInterpolation(glm::vec3 dir) {
    lerpTime = 0.0f;
    slerpTime = 0.0f;
    originPos = GetTransform().Position();
    // With equal origin and target, LateUpdate holds the pawn in place until lerpDuration has
    // passed and the next segment begins.
    targetPos = originPos;
    originDir = dir;
    targetDir = dir;
}

void Pawn::LateUpdate() {
    if (!IsMoving()) return;
    float deltaTime = engine::Time::DeltaTime();
    InterpolateMovement(deltaTime);
    if (slerpEnabled) InterpolateDirection(deltaTime);
}

void Pawn::InterpolateMovement(float deltaTime) {
    lerpTime += deltaTime;
    float t = lerpDuration > 0.0f ? lerpTime / lerpDuration : 1.0f;
    // On a two-cell path the only segment is both first and last, and the start curve wins.
    if (pathIndex == 1)
        t = pathStartLerpCurve.Evaluate(t);
    else if (pathIndex == static_cast<std::int32_t>(path->size()) - 1)
        t = pathEndLerpCurveCurve.Evaluate(t);
    GetTransform().SetPosition(originPos + (targetPos - originPos) * std::clamp(t, 0.0f, 1.0f));
    // The next segment starts from its beginning: what the frame overshot is dropped.
    if (lerpDuration <= lerpTime) SetNextInterpolation();
}

void Pawn::InterpolateDirection(float deltaTime) {
    slerpTime += deltaTime;
    // With the default durations, the turn ends a quarter of the way through the segment. Later
    // times still go to the curve, and SlerpDirection clamps the result.
    float s = slerpCurve.Evaluate(slerpDuration > 0.0f ? slerpTime / slerpDuration : 1.0f);
    GetTransform().SetForward(SlerpDirection(originDir, targetDir, s));
}

// The index already names the cell ahead, so the new segment leads to the one after it.
void Pawn::OnTriggerEnter(engine::Collider& other) {
    // Bumping into an obstacle abandons the segment where the pawn stands.
    if (other.GetGameObject().CompareTag(kObstacleTag)) SetNextInterpolation(GetTransform().Position());
}

engine::Routine Pawn::RunClip() {
    while (true) {
        if (engine::AudioSource* source = audioPawn.Get()) source->Play();
        // The pause counts from the start of the clip, not from its end.
        float pause = engine::Runtime::Current().GetRandom().Range(minfireSoundDelay, maxfireSoundDelay);
        co_await engine::WaitForSeconds{pause};
    }
}

glm::vec3 Pawn::StandingPoint(const GridSlot& cell) {
    glm::vec3 point = cell.GetTransform().Position();
    if (const Hexagon* hex = cell.Hex()) point += kUp * hex->Height();
    return point;
}

} // namespace quillmere
