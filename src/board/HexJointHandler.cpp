/*
 * Turns a set of joined directions into connecting pieces around a hex. SetJoint adds or drops a
 * direction; adding one re-sorts the list, and a redraw then destroys the old pieces, splits the
 * list into runs and asks ChooseJoint for a template per run. tmpStartDirections and consecutives
 * are parallel lists holding each run's first direction and its length minus one, and ChooseJoint
 * needs both complete before it is called.
 */
#include "board/HexJointHandler.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "board/HexJointDatabase.h"
#include "board/HexRail.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "tween/CollectionUtils.h"

namespace quillmere {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr float kJoinedDegrees = 5.0f;
// Neighbouring directions lie 60 degrees apart; the extra 5 absorb rounding, while the next gap,
// 120, stays well outside.
constexpr float kSameRunDegrees = 65.0f;
constexpr float kOppositeTolerance = 1e-6f;

// Positive angles turn +z toward +x: clockwise seen from above.
glm::vec3 Turned(glm::vec3 dir, float degrees) {
    return glm::angleAxis(glm::radians(degrees), kUp) * dir;
}

bool AreOpposite(glm::vec3 a, glm::vec3 b) {
    return std::abs(glm::dot(glm::normalize(a), glm::normalize(b)) + 1.0f) <= kOppositeTolerance;
}

// The angle from one direction to another about the up axis, positive when
// the second lies clockwise of the first.
float SignedAngle(glm::vec3 from, glm::vec3 to) {
    float angle = CollectionUtils::Angle(from, to);
    return glm::dot(kUp, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

} // namespace

void HexJointHandler::SetJoint(glm::vec3 dir, const HexagonData* hexData) {
    bool joined = IsJoined(dir);
    bool wanted = std::find(jointables.begin(), jointables.end(), hexData) != jointables.end();
    if (joined && !wanted) {
        RemoveJointAtDirection(dir);
        return;
    }
    if (joined || !wanted) return;
    jointedDirections.push_back(dir);
    SortClockwise();
    // The direction is already stored and sorted here; while the rail's link count differs, the
    // old pieces stay on show and the next redraw takes the new direction in.
    if (RailHoldsRedrawBack()) return;
    UpdateJointsView();
}

void HexJointHandler::RemoveJointAtDirection(glm::vec3 dir) {
    CollectionUtils::RemoveFromList(jointedDirections, dir);
    UpdateJointsView();
}

void HexJointHandler::RemoveJoints() {
    jointedDirections.clear();
    ClearAllJoints();
}

bool HexJointHandler::IsJoined(glm::vec3 dir) const {
    return std::any_of(jointedDirections.begin(), jointedDirections.end(),
                       [dir](glm::vec3 joined) { return CollectionUtils::Angle(joined, dir) <= kJoinedDegrees; });
}

void HexJointHandler::SortClockwise() {
    // Back counter-clockwise to the first direction outside the first entry's
    // run, then clockwise round collecting the joined ones: the list then
    // starts at the counter-clockwise end of a run.
    glm::vec3 v = jointedDirections.front();
    // Six turns make a full circle, so the search also ends when all six directions are joined.
    for (int turns = 0; turns < 6;) {
        v = Turned(v, -60.0f);
        ++turns;
        if (!IsJoined(v)) break;
    }
    sortedJointedDirections.clear();
    // With 0, 60 and 180 degrees joined and 60 first, the walk back stops at 300 and this one
    // collects 0, 60, 180. Entries are rebuilt by turning the first one, so they sit at multiples
    // of 60 degrees from it.
    for (int turns = 0; turns < 6 && sortedJointedDirections.size() < jointedDirections.size(); ++turns) {
        v = Turned(v, 60.0f);
        if (IsJoined(v)) sortedJointedDirections.push_back(v);
    }
    jointedDirections = sortedJointedDirections;
}

bool HexJointHandler::RailHoldsRedrawBack() const {
    const HexRail* rail = GetGameObject().GetComponent<HexRail>();
    return rail && rail->LinkedRails().size() != jointedDirections.size();
}

void HexJointHandler::ClearAllJoints() {
    tmpStartDirections.clear();
    consecutives.clear();
    for (const engine::Ref<engine::GameObject>& piece : instantiatedJoints)
        if (engine::GameObject* live = piece.Get()) engine::Runtime::Current().Destroy(*live);
    instantiatedJoints.clear();
}

void HexJointHandler::UpdateJointsView() {
    ClearAllJoints();
    if (jointedDirections.empty()) return;
    // Runs of adjacent directions, in list order; the list is not taken as
    // circular, so a run never goes on from the last entry to the first.
    for (std::size_t i = 0; i < jointedDirections.size(); ++i) {
        glm::vec3 dir = jointedDirections[i];
        // On the first entry tmpPrevDir may still hold a value from an earlier redraw and
        // consecutives is empty, hence the i > 0 test. Degrees 0, 60 and 180 give starts {0, 180}
        // and consecutives {1, 0}.
        if (i > 0 && CollectionUtils::Angle(tmpPrevDir, dir) <= kSameRunDegrees) {
            ++consecutives.back();
        } else {
            tmpStartDirections.push_back(dir);
            consecutives.push_back(0);
        }
        tmpPrevDir = dir;
    }
    engine::Runtime& runtime = engine::Runtime::Current();
    engine::Transform& own = GetTransform();
    for (std::size_t run = 0; run < consecutives.size(); ++run) {
        const engine::Template* piece = ChooseJoint(run).Resolve();
        // A run whose template does not resolve gets no piece; the others are still drawn.
        if (!piece) continue;
        engine::GameObject& instance =
            runtime.Instantiate(*piece, own.Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &own);
        instance.GetTransform().SetForward(tmpStartDirections[run]);
        joint = &instance;
        instantiatedJoints.emplace_back(&instance);
    }
}

const HexJointDatabase* HexJointHandler::Database() const {
    if (hexJointDatabases.empty()) return nullptr;
    int pick = engine::Runtime::Current().GetRandom().Range(0, static_cast<int>(hexJointDatabases.size()));
    return hexJointDatabases[static_cast<std::size_t>(pick)];
}

TemplateRef HexJointHandler::ChooseJoint(std::size_t run) const {
    auto special = [this](const TemplateRef& (HexJointDatabase::*field)() const) -> TemplateRef {
        const HexJointDatabase* database = Database();
        return database ? (database->*field)() : TemplateRef{};
    };
    auto exists = [&special](const TemplateRef& (HexJointDatabase::*field)() const) {
        return !special(field).IsEmpty();
    };
    const int c = consecutives[run];
    const std::size_t runs = consecutives.size();
    const std::size_t n = jointedDirections.size();
    TemplateRef chosen;
    if (c == 0 && runs == 1) {
        chosen = special(&HexJointDatabase::StandaloneJointPrefab);
    } else if (c == 0 && runs == 2) {
        // This run is a single direction, so n minus one is the length of the other run: 4 means
        // one against three.
        if (n == 4) {
            chosen = special(&HexJointDatabase::OneToThreeWayJointPrefab);
        } else if (n == 3) {
            // For 0, 60 and 180 degrees the pair starts at 0 and the lone direction is 180:
            // opposite, so the unflipped piece. With the lone one at 240 the flipped piece is
            // taken.
            if (exists(&HexJointDatabase::OneToTwoWayJointPrefab) &&
                exists(&HexJointDatabase::OneToTwoWayJointPrefab_Flipped))
                chosen = AreOpposite(tmpStartDirections[0], tmpStartDirections[1])
                             ? special(&HexJointDatabase::OneToTwoWayJointPrefab)
                             : special(&HexJointDatabase::OneToTwoWayJointPrefab_Flipped);
        } else if (n == 2 && run == 0) {
            // The second of two lone runs skips this and takes GetJointPrefab(0), as both do when
            // they are opposite. Starts at 0 and 120 degrees give +120; 0 and 240 give -120 and
            // the flipped piece.
            if (exists(&HexJointDatabase::OneToOneWayJointPrefab) &&
                exists(&HexJointDatabase::OneToOneWayJointPrefab_Flipped) &&
                !AreOpposite(tmpStartDirections[0], tmpStartDirections[1]))
                chosen = SignedAngle(tmpStartDirections[0], tmpStartDirections[1]) > 0.0f
                             ? special(&HexJointDatabase::OneToOneWayJointPrefab)
                             : special(&HexJointDatabase::OneToOneWayJointPrefab_Flipped);
        }
    }
    // An empty special entry also falls through to the plain piece for the run's length, whose
    // index is c itself.
    if (!chosen.IsEmpty()) return chosen;
    const HexJointDatabase* database = Database();
    return database ? database->GetJointPrefab(c) : TemplateRef{};
}

} // namespace quillmere
