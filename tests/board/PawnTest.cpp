/*
 * Checks how a pawn walks back and forth along the path handed to it by the PathFound event. Most
 * tests lay a row of road hexes, put a pawn on the start hex, raise the event and step the runtime
 * in fixed frames, comparing positions worked out by hand. Neighbouring cells lie one unit apart
 * along x, so x tells how far the pawn has come. The order matters: a pawn has to exist before the
 * raise to receive the path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "TrackBoard.h"
#include "board/Pawn.h"
#include "engine/AudioClip.h"
#include "engine/AudioDevice.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Time.h"

namespace quillmere {
namespace {

// Four frames make one second, the duration of a segment for the pawns from MakePawn. The
// fractions of a segment are thus 0.25, 0.5, 0.75 and 1.
constexpr float kFrame = 0.25f;

// t squared: slow off the mark.
engine::AnimationCurve EaseIn() {
    // A key holds time, value, slope in and slope out. A cubic from 0 to 1 with slope 0 at the
    // start and 2 at the end is exactly t squared.
    return engine::AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 0.0f}};
}
// 2t - t squared: slow into the cell.
engine::AnimationCurve EaseOut() {
    return engine::AnimationCurve{{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
}

class PawnTest : public TrackBoard {
protected:
    // A row of road hexes from a start cell to an end cell.
    std::vector<GridSlot*> RoadRow(int cells) {
        // Cells come first, then the board, then the hexes. The path lists the cells in walking
        // order, and its first and last are marked as start and end, which makes it a quest path.
        MakeRows({cells});
        BuildBoard();
        std::vector<GridSlot*> path;
        for (int i = 0; i < cells; ++i) {
            GridSlot& cell = At({i, -i, 0});
            Put(cell, road);
            path.push_back(&cell);
        }
        path.front()->pathfinderType = PathfinderTypes::Start;
        path.back()->pathfinderType = PathfinderTypes::End;
        return path;
    }

    // The pawn becomes a child of the start hex, so that cell must already hold a piece. Turning
    // is switched off, which leaves the position as the one thing that changes; the heading test
    // switches it on again.
    Pawn& MakePawn(GridSlot& start) {
        Pawn& pawn = start.Hex()->GetGameObject().CreateChild("Pawn").AddComponent<Pawn>();
        pawn.lerpDuration = 1.0f;
        pawn.pathStartLerpCurve = EaseIn();
        pawn.pathEndLerpCurveCurve = EaseOut();
        pawn.slerpEnabled = false;
        return pawn;
    }

    static float X(const Pawn& pawn) { return pawn.GetTransform().Position().x; }
};

struct Sample {
    int frame; // frames of a quarter second since the path was found
    float x;
};

// Sample frames count from the start of the walk, not from the sample before, and must not
// decrease, because the runtime is stepped forward until each is reached.
void ExpectWalk(engine::Runtime& runtime, const Pawn& pawn, const std::vector<Sample>& samples) {
    int frame = 0;
    for (const Sample& sample : samples) {
        while (frame < sample.frame) {
            runtime.Step(kFrame);
            ++frame;
        }
        EXPECT_NEAR(pawn.GetTransform().Position().x, sample.x, 1e-4f) << "after frame " << frame;
    }
}

TEST_F(PawnTest, ThreeCellsTakeASecondEachEasedAtBothEndsAndTheWayBackStartsEasedAgain) {
    ASSERT_NEAR(EaseIn().Evaluate(0.5f), 0.25f, 1e-5f);
    ASSERT_NEAR(EaseOut().Evaluate(0.5f), 0.75f, 1e-5f);
    std::vector<GridSlot*> path = RoadRow(3);
    Pawn& pawn = MakePawn(*path.front());
    EventsManager::PathFound.Raise(road, path);
    // The index names the cell being walked to, so it is 1 while the pawn leaves cell 0.
    EXPECT_EQ(pawn.PathIndex(), 1);

    // Half a second into the first segment gives 0.5 squared, x = 0.25; half a second into the
    // second gives 1 + 0.75. On the way back the first segment eases in again: 2 - 0.0625 =
    // 1.9375.
    ExpectWalk(runtime, pawn,
               {{1, 0.0625f},
                {2, 0.25f},
                {3, 0.5625f},
                {4, 1.0f}, // out, start curve
                {5, 1.4375f},
                {6, 1.75f},
                {7, 1.9375f},
                {8, 2.0f}, // into the end cell
                {9, 1.9375f},
                {10, 1.75f},
                {11, 1.4375f},
                {12, 1.0f}, // back, start curve again
                {13, 0.5625f},
                {14, 0.25f},
                {15, 0.0625f},
                {16, 0.0f}}); // home, end curve
    // The list has been reversed twice by now, once at the end cell and once at home, so it starts
    // with the start cell again.
    EXPECT_EQ(pawn.CurrentPath().front(), path.front());
    EXPECT_EQ(pawn.PathIndex(), 1);
}

TEST_F(PawnTest, OnFourCellsOnlyTheMiddleSegmentIsLinear) {
    std::vector<GridSlot*> path = RoadRow(4);
    Pawn& pawn = MakePawn(*path.front());
    EventsManager::PathFound.Raise(road, path);
    // From x = 1 to 2 each frame adds an even 0.25. The last segment begins with the end curve: 2
    // + 0.4375 at frame 9.
    ExpectWalk(runtime, pawn,
               {{1, 0.0625f}, {4, 1.0f}, {5, 1.25f}, {6, 1.5f}, {7, 1.75f}, {8, 2.0f}, {9, 2.4375f}, {12, 3.0f}});
}

TEST_F(PawnTest, TheOvershotTimeOfAFrameIsDropped) {
    std::vector<GridSlot*> path = RoadRow(3);
    Pawn& pawn = MakePawn(*path.front());
    pawn.pathStartLerpCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    pawn.pathEndLerpCurveCurve = pawn.pathStartLerpCurve;
    EventsManager::PathFound.Raise(road, path);
    runtime.Step(0.75f);
    runtime.Step(0.75f); // 1.5 seconds: the first segment ends at the cell, the half second is lost
    EXPECT_NEAR(X(pawn), 1.0f, 1e-5f);
    runtime.Step(0.5f);
    // Had the lost half second been carried over, the pawn would stand at 2.0 by now.
    EXPECT_NEAR(X(pawn), 1.5f, 1e-5f);
}

TEST_F(PawnTest, APawnOfAnotherTypeIgnoresThePath) {
    std::vector<GridSlot*> path = RoadRow(3);
    Pawn& pawn = MakePawn(*path.front());
    EventsManager::PathFound.Raise(grass, path);
    runtime.StepFrames(8, kFrame);
    // The pawn stands on a road hex, and the event names grass.
    EXPECT_TRUE(pawn.CurrentPath().empty());
    EXPECT_FALSE(pawn.IsMoving());
    EXPECT_NEAR(X(pawn), 0.0f, 1e-6f);
}

TEST_F(PawnTest, ReliefRaisesTheEndOfASegment) {
    std::vector<GridSlot*> path = RoadRow(3);
    road.elevationRate = 0.1f;
    path[1]->Hex()->Elevate(1);
    path[1]->Hex()->Elevate(1);
    Pawn& pawn = MakePawn(*path.front());
    EventsManager::PathFound.Raise(road, path);
    runtime.StepFrames(2, kFrame);
    // Two steps at 0.1 raise the middle hex by 0.2. Half way in time the start curve gives 0.25,
    // so height is eased in the same way as x: 0.2 * 0.25 = 0.05.
    EXPECT_NEAR(pawn.GetTransform().Position().y, 0.2f * 0.25f, 1e-5f);
    runtime.StepFrames(2, kFrame);
    EXPECT_NEAR(pawn.GetTransform().Position().y, 0.2f, 1e-5f);
    runtime.StepFrames(4, kFrame);
    EXPECT_NEAR(pawn.GetTransform().Position().y, 0.0f, 1e-5f);
}

TEST_F(PawnTest, ASecondPathWhileWalkingAQuestPathChangesNothing) {
    std::vector<GridSlot*> path = RoadRow(4);
    Pawn& pawn = MakePawn(*path.front());
    EventsManager::PathFound.Raise(road, path);
    runtime.StepFrames(3, kFrame);
    // Holding the shared pointer lets the test tell a kept list from a new list with equal
    // contents.
    std::shared_ptr<Pawn::Path> walked = pawn.SharedPath();

    std::vector<GridSlot*> shorter{path[0], path[1], path[3]};
    EventsManager::PathFound.Raise(road, shorter); // walking out
    EXPECT_EQ(pawn.SharedPath(), walked);
    // Three frames before and nine now make three seconds, one for each of the three segments. The
    // pawn has just reversed its list at the end cell.
    runtime.StepFrames(9, kFrame); // walking back
    EXPECT_EQ(pawn.CurrentPath().front(), path.back());
    EventsManager::PathFound.Raise(road, shorter);
    EXPECT_EQ(pawn.SharedPath(), walked);
    EXPECT_EQ(pawn.CurrentPath().size(), 4u);
}

TEST_F(PawnTest, APawnOffAQuestPathTakesTheNewListAndKeepsItsPlace) {
    std::vector<GridSlot*> path = RoadRow(4);
    // Without an end cell the list is no quest path, and the pawn may exchange it while walking.
    path.back()->pathfinderType = PathfinderTypes::None;
    Pawn& pawn = MakePawn(*path.front());
    EventsManager::PathFound.Raise(road, path);
    std::vector<GridSlot*> other{path[0], path[1], path[2]};
    EventsManager::PathFound.Raise(road, other);
    EXPECT_EQ(pawn.CurrentPath(), other);
    // The index is kept, not set back, so the pawn goes on towards the second cell of the new
    // list.
    EXPECT_EQ(pawn.PathIndex(), 1);
}

TEST_F(PawnTest, PawnsHandedOneListByOneRaiseShareItsReversals) {
    std::vector<GridSlot*> path = RoadRow(3);
    Pawn& fast = MakePawn(*path.front());
    Pawn& slow = MakePawn(*path.front());
    // At ten seconds a segment, this pawn is still on its first segment when the other one turns.
    slow.lerpDuration = 10.0f;
    EventsManager::PathFound.Raise(road, path);
    ASSERT_EQ(fast.SharedPath(), slow.SharedPath());
    runtime.StepFrames(8, kFrame); // the fast one reaches the end and turns
    // The reversal is made in the one list both pawns hold, so the slow pawn finds its path turned
    // round although it has not reached the end itself.
    EXPECT_EQ(slow.CurrentPath().front(), path.back());

    // Another raise hands out another list.
    Pawn& late = MakePawn(*path.front());
    EventsManager::PathFound.Raise(road, path);
    EXPECT_NE(late.SharedPath(), fast.SharedPath());
    // The raiser's own vector is still in its first order, so the pawns reverse a copy and not the
    // list given to the event.
    EXPECT_EQ(late.CurrentPath(), path);
}

TEST_F(PawnTest, TheHeadingTurnsTowardsEachSegment) {
    std::vector<GridSlot*> path = RoadRow(3);
    Pawn& pawn = MakePawn(*path.front());
    pawn.slerpEnabled = true;
    pawn.slerpDuration = 0.5f;
    EventsManager::PathFound.Raise(road, path);
    runtime.Step(kFrame); // half way from +z to +x
    glm::vec3 forward = pawn.GetTransform().Forward();
    // Half of a quarter turn is 45 degrees, which makes x and z equal at the square root of a
    // half.
    EXPECT_NEAR(forward.x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(forward.z, std::sqrt(0.5f), 1e-4f);
    runtime.StepFrames(7, kFrame); // at the end cell, turning back
    forward = pawn.GetTransform().Forward();
    EXPECT_NEAR(forward.x, 0.0f, 1e-4f);
    // Half way through a half turn the heading stands across the row. Both ways round are equally
    // short, so just the size of z is checked, not its sign.
    EXPECT_NEAR(std::abs(forward.z), 1.0f, 1e-4f);
    runtime.Step(kFrame);
    EXPECT_NEAR(pawn.GetTransform().Forward().x, -1.0f, 1e-4f);
}

TEST_F(PawnTest, OnlyAnObstacleCutsTheSegmentShort) {
    for (const char* tag : {"Obstacle", "Untagged"}) {
        SCOPED_TRACE(tag);
        std::vector<GridSlot*> path = RoadRow(3);
        Pawn& pawn = MakePawn(*path.front());
        pawn.pathStartLerpCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        pawn.pathEndLerpCurveCurve = pawn.pathStartLerpCurve;
        auto& body = pawn.GetGameObject().AddComponent<engine::BoxCollider>();
        body.SetSize(glm::vec3(0.2f));
        // With a trigger on the pawn and a plain collider on the rock, contact is reported but the
        // rock does not push the pawn back.
        body.SetTrigger(true);
        engine::GameObject& obstacle = runtime.CreateObject("Rock");
        obstacle.SetTag(tag);
        obstacle.GetTransform().SetPosition({0.5f, 0.0f, 0.0f});
        obstacle.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(0.2f));

        EventsManager::PathFound.Raise(road, path);
        // Both boxes reach 0.1 from their centres, so they touch when the centres are less than
        // 0.2 apart. At 0.25 the distance is still 0.25; at 0.375 it is 0.125.
        runtime.StepFrames(3, 0.125f); // at 0.375, touching the rock
        runtime.Step(0.125f);          // the contact starts the next segment where the pawn stands
        if (std::string(tag) == "Obstacle") {
            EXPECT_EQ(pawn.PathIndex(), 2);
            // The new segment runs from 0.375 to the cell at 2, a distance of 1.625, and an eighth
            // of it is covered in this frame: about 0.578.
            EXPECT_NEAR(X(pawn), 0.375f + 1.625f * 0.125f, 1e-4f);
        } else {
            EXPECT_EQ(pawn.PathIndex(), 1);
            EXPECT_NEAR(X(pawn), 0.5f, 1e-4f);
        }
        // The board goes with its pieces and pawn, and the rock separately, so the next tag starts
        // on an empty scene.
        runtime.DestroyImmediate(GridManager::Instance()->GetGameObject());
        runtime.DestroyImmediate(obstacle);
    }
}

// Counts every start of a sound.
class CountingDevice : public engine::AudioDevice {
public:
    void OnPlay(engine::AudioSource& source) override {
        // The game time is noted before the base class handles the play, so pauses are measured in
        // stepped time and not in real time.
        plays.push_back(engine::Time::Now());
        AudioDevice::OnPlay(source);
    }
    std::vector<double> plays;
};

TEST_F(PawnTest, TheSoundRepeatsAfterRandomPausesAndOnlyWithAClip) {
    enum class Sound { Clip, NoClip, NoSource };
    for (Sound sound : {Sound::Clip, Sound::NoClip, Sound::NoSource}) {
        SCOPED_TRACE(static_cast<int>(sound));
        auto device = std::make_shared<CountingDevice>();
        // A new device for each case starts with an empty list of plays.
        runtime.Provide<engine::AudioDevice>(device);
        std::vector<GridSlot*> path = RoadRow(3);
        engine::GameObject& object = path.front()->Hex()->GetGameObject().CreateChild("Pawn");
        // The object stays inactive while it is put together, so the pawn wakes with its sound
        // source and both delays already in place.
        object.SetActive(false);
        if (sound != Sound::NoSource) {
            auto& source = object.AddComponent<engine::AudioSource>();
            source.playOnAwake = false;
            if (sound == Sound::Clip) source.SetClip(std::make_shared<engine::AudioClip>("Hoof", 0.1f));
        }
        Pawn& pawn = object.AddComponent<Pawn>();
        pawn.minfireSoundDelay = 2.0f;
        pawn.maxfireSoundDelay = 5.0f;
        object.SetActive(true);

        EventsManager::PathFound.Raise(road, path);
        // 1200 frames of 0.05 make sixty seconds, room for twelve pauses of the longest length.
        runtime.StepFrames(1200, 0.05f);
        EXPECT_TRUE(pawn.IsMoving());
        if (sound != Sound::Clip) {
            EXPECT_TRUE(device->plays.empty());
        } else {
            ASSERT_GE(device->plays.size(), 12u);
            for (std::size_t i = 1; i < device->plays.size(); ++i) {
                double pause = device->plays[i] - device->plays[i - 1];
                EXPECT_GE(pause, 2.0 - 1e-6);
                // A pause that runs out within a frame is noticed at the next one, so it may last
                // up to one frame of 0.05 longer.
                EXPECT_LE(pause, 5.0 + 0.05 + 1e-6);
            }
        }
        runtime.DestroyImmediate(GridManager::Instance()->GetGameObject());
    }
}

TEST_F(PawnTest, TheStartCellPlacesItsPawnOnItsFirstFrame) {
    runtime.Templates().Register("Pawn_Test", [](engine::GameObject& root) { root.AddComponent<Pawn>(); });
    road.pathfinderPawnPrefabs = {TemplateRef{"Pawn_Test"}};
    MakeRows({3});
    std::vector<GridSlot*> path;
    for (GridSlot* cell : GridManager::Instance()->GetGameObject().GetComponentsInChildren<GridSlot>()) {
        Put(*cell, road);
        path.push_back(cell);
    }
    path.front()->pathfinderType = PathfinderTypes::Start;
    path.back()->pathfinderType = PathfinderTypes::End;
    // The first frame of the start cell makes the pawn. The other two cells hold road as well but
    // make none, so exactly one is found.
    runtime.Step(kFrame);
    std::vector<Pawn*> pawns = runtime.FindObjectsOfType<Pawn>();
    ASSERT_EQ(pawns.size(), 1u);
    EXPECT_EQ(pawns.front()->StartHex(), path.front()->Hex());

    BuildBoard();
    EventsManager::PathFound.Raise(road, path);
    runtime.StepFrames(4, kFrame);
    EXPECT_NEAR(X(*pawns.front()), 1.0f, 1e-4f);
}

TEST_F(PawnTest, AFreshPawnOfAStartCellIsHandedThePath) {
    runtime.Templates().Register("Pawn_Test", [](engine::GameObject& root) { root.AddComponent<Pawn>(); });
    std::vector<GridSlot*> path = RoadRow(3);
    road.pathfinderPawnPrefabs = {TemplateRef{"Pawn_Test"}};
    // No frame has been run, so the one pawn found comes from this raise and not from the start
    // cell's first frame. It has its path at once, without a PathFound event.
    EventsManager::PawnDestroyed.Raise(road, path, nullptr);
    std::vector<Pawn*> pawns = runtime.FindObjectsOfType<Pawn>();
    ASSERT_EQ(pawns.size(), 1u);
    EXPECT_EQ(pawns.front()->CurrentPath(), path);
    EXPECT_EQ(pawns.front()->PathIndex(), 1);
}

} // namespace
} // namespace quillmere
