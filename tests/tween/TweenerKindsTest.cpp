/*
 * Plays each kind of tweener on live objects and reads back the property it drives, from
 * transforms and interface elements to camera size, line width, grid spacing and colour. Most
 * tests add a tweener with one or two timed segments, start it, step the runtime and compare with
 * a value worked out by hand; some jump straight to the target instead. Further tests settle which
 * object or component is driven when several could be, and who owns the segments.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Runtime.h"
#include "tween/CameraSizeTweener.h"
#include "tween/ColorTweener.h"
#include "tween/GridSpacingTweener.h"
#include "tween/LineTweener.h"
#include "tween/PositionTweener.h"
#include "tween/RotationTweener.h"
#include "tween/ScaleTweener.h"

using namespace quillmere;

namespace {

engine::AnimationCurve Linear() {
    return engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
}

// Rises past 1 in its middle, dips below 0 near its start, ends at 1.
engine::AnimationCurve Overshooting() {
    // The test steps land exactly on the keys at 0.25 and 0.5, so the values -0.5 and 1.5 do not
    // depend on how the curve runs between keys.
    return engine::AnimationCurve{{0.0f, 0.0f}, {0.25f, -0.5f}, {0.5f, 1.5f}, {1.0f, 1.0f}};
}

void ExpectVec(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TweenerKindsTest : public ::testing::Test {
protected:
    engine::Runtime runtime;

    // Kind has to be named by the caller, while Segment is deduced from the vector. The object
    // owns the tweener, so the reference lasts only as long as the object.
    template <class Kind, class Segment>
    Kind& Add(engine::GameObject& object, std::vector<Segment> segments) {
        auto& tweener = object.AddComponent<Kind>();
        tweener.SetTweenDatas(std::move(segments));
        return tweener;
    }
};

// The transform kinds sit on a child without interface parts, so they move that child itself. The
// others drive components on the parent, and one step advances them all.
TEST_F(TweenerKindsTest, EveryKindFlattensAnOvershootingCurve) {
    auto& object = runtime.CreateObject("everything");
    auto& camera = object.AddComponent<engine::Camera>();
    auto& line = object.AddComponent<engine::LineRenderer>();
    auto& grid = object.AddComponent<engine::GridLayoutGroup>();
    auto& image = object.AddComponent<engine::Image>();
    auto& child = object.CreateChild("plain");
    auto& position =
        Add<PositionTweener>(child, std::vector{TransformTweenData(1.0f, Overshooting(), {0, 0, 0}, {2, 4, 6})});
    auto& rotation =
        Add<RotationTweener>(child, std::vector{TransformTweenData(1.0f, Overshooting(), {0, 0, 0}, {0, 90, 0})});
    auto& scale = Add<ScaleTweener>(child, std::vector{TransformTweenData(1.0f, Overshooting(), {1, 1, 1}, {2, 2, 2})});
    auto& size = Add<CameraSizeTweener>(object, std::vector{FloatTweenData(1.0f, Overshooting(), 5.0f, 10.0f)});
    auto& width = Add<LineTweener>(object, std::vector{FloatTweenData(1.0f, Overshooting(), 0.0f, 1.0f)});
    auto& spacing =
        Add<GridSpacingTweener>(object, std::vector{TransformTweenData(1.0f, Overshooting(), {0, 0, 0}, {10, 20, 30})});
    auto& color = Add<ColorTweener>(
        object, std::vector{ColorTweenData(1.0f, Overshooting(), engine::Color::Clear(), engine::Color::White())});
    position.Play();
    rotation.Play();
    scale.Play();
    size.Play();
    width.Play();
    spacing.Play();
    color.Play();

    runtime.Step(0.25f); // the curve is at -0.5: everything holds its origin
    // Without the clamp, progress -0.5 would put the position at (-1, -2, -3), the scale at 0.5
    // and the camera size at 2.5.
    ExpectVec(child.GetTransform().LocalPosition(), {0, 0, 0});
    ExpectVec(child.GetTransform().LocalScale(), {1, 1, 1});
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5.0f);
    EXPECT_FLOAT_EQ(line.startWidth, 0.0f);
    EXPECT_EQ(image.color, engine::Color::Clear());

    runtime.Step(0.25f); // the curve is at 1.5: everything holds its target
    ExpectVec(child.GetTransform().LocalPosition(), {2, 4, 6});
    // Progress 1.5 would turn it to 135 degrees if it were not held at 1.
    EXPECT_NEAR(child.GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    ExpectVec(child.GetTransform().LocalScale(), {2, 2, 2});
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 10.0f);
    EXPECT_FLOAT_EQ(line.startWidth, 1.0f);
    EXPECT_FLOAT_EQ(line.endWidth, 1.0f);
    // Spacing is checked on two axes only, so the 30 given for z has no counterpart here.
    EXPECT_FLOAT_EQ(grid.spacing.x, 10.0f);
    EXPECT_FLOAT_EQ(grid.spacing.y, 20.0f);
    EXPECT_EQ(image.color, engine::Color::White());
}

// Half of (100, 200) reaches the anchored position, while the z of 300 is dropped and the local z
// stays 0.
TEST_F(TweenerKindsTest, PositionOnAnInterfaceElementMovesItsAnchoredPositionAndIgnoresZ) {
    auto& element = runtime.CreateObject("element");
    auto& rect = element.AddComponent<engine::RectTransform>();
    auto& tweener =
        Add<PositionTweener>(element, std::vector{TransformTweenData(1.0f, Linear(), {0, 0, 0}, {100, 200, 300})});
    tweener.Play();
    runtime.Step(0.5f);
    EXPECT_NEAR(rect.AnchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 100.0f, 1e-3f);
    EXPECT_FLOAT_EQ(element.GetTransform().LocalPosition().z, 0.0f);
}

// The target is looked up at every interpolation, not fixed by Play. The holder itself moves until
// an interface child appears; from then on the child follows, at 0.75 * 10 = 7.5, and the holder
// stays where it was left.
TEST_F(TweenerKindsTest, APlainObjectMovesItsFirstInterfaceDescendantFoundAtEveryInterpolation) {
    auto& holder = runtime.CreateObject("holder");
    auto& tweener =
        Add<PositionTweener>(holder, std::vector{TransformTweenData(1.0f, Linear(), {0, 0, 0}, {10, 20, 30})});
    tweener.Play();
    runtime.Step(0.5f);
    ExpectVec(holder.GetTransform().LocalPosition(), {5, 10, 15});

    auto& element = holder.CreateChild("element");
    auto& rect = element.AddComponent<engine::RectTransform>();
    runtime.Step(0.25f);
    EXPECT_NEAR(rect.AnchoredPosition().x, 7.5f, 1e-3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 15.0f, 1e-3f);
    ExpectVec(holder.GetTransform().LocalPosition(), {5, 10, 15});
}

TEST_F(TweenerKindsTest, AuthoredTargetsWinOverTheObjectsOwn) {
    auto& holder = runtime.CreateObject("holder");
    auto& other = runtime.CreateObject("other");
    auto& scale = Add<ScaleTweener>(holder, std::vector{TransformTweenData(1.0f, Linear(), {1, 1, 1}, {3, 3, 3})});
    scale.SetTargetTransform(&other.GetTransform());
    // This applies the segment's end value at once, with no Play and no step.
    scale.InterpolateToTarget();
    ExpectVec(other.GetTransform().LocalScale(), {3, 3, 3});
    ExpectVec(holder.GetTransform().LocalScale(), {1, 1, 1});

    auto& panel = runtime.CreateObject("panel");
    auto& rect = panel.AddComponent<engine::RectTransform>();
    auto& rotation =
        Add<RotationTweener>(holder, std::vector{TransformTweenData(1.0f, Linear(), {0, 0, 0}, {0, 0, 45})});
    rotation.SetTargetTransform(&other.GetTransform());
    // With both targets set, the interface one wins and the plain transform is left unturned.
    rotation.SetRectTransform(&rect);
    rotation.InterpolateToTarget();
    EXPECT_NEAR(panel.GetTransform().LocalEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_NEAR(other.GetTransform().LocalEulerAngles().z, 0.0f, 1e-3f);

    // Once the authored target is destroyed, the tweener must notice and fall back to its own
    // object instead of using the old pointer. The reference named other is dead from here on.
    runtime.DestroyImmediate(other);
    scale.InterpolateToTarget();
    ExpectVec(holder.GetTransform().LocalScale(), {3, 3, 3});
}

// Angles are interpolated as plain numbers, so half way to 300 is 150. Turning the short way round
// would pass through 330 instead.
TEST_F(TweenerKindsTest, RotationSweepsComponentByComponent) {
    auto& object = runtime.CreateObject("turning");
    auto& tweener =
        Add<RotationTweener>(object, std::vector{TransformTweenData(1.0f, Linear(), {0, 0, 0}, {0, 300, 0})});
    tweener.Play();
    runtime.Step(0.5f);
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().y, 150.0f, 1e-3f);
    EXPECT_NEAR(tweener.LerpValue().y, 150.0f, 1e-3f);
}

// Play shows the origin before any step. The rewritten first segment fills 0.5 s and ends at 10;
// the third step is then half way through the untouched second one, from 7 to 9, which gives 8.
TEST_F(TweenerKindsTest, SetPositionsRewritesTheFirstSegmentOnly) {
    auto& object = runtime.CreateObject("dropping");
    auto& tweener = Add<PositionTweener>(object, std::vector{TransformTweenData(0.5f, Linear(), {0, 0, 0}, {1, 0, 0}),
                                                             TransformTweenData(0.5f, Linear(), {7, 0, 0}, {9, 0, 0})});
    tweener.SetPositions({0, 5, 0}, {0, 10, 0});
    tweener.Play();
    ExpectVec(object.GetTransform().LocalPosition(), {0, 5, 0});
    runtime.Step(0.25f);
    ExpectVec(object.GetTransform().LocalPosition(), {0, 7.5f, 0});
    runtime.Step(0.25f);
    ExpectVec(object.GetTransform().LocalPosition(), {0, 10, 0});
    runtime.Step(0.25f);
    ExpectVec(object.GetTransform().LocalPosition(), {8, 0, 0});
}

TEST_F(TweenerKindsTest, GetPositionIsTheLiveSegment) {
    auto& object = runtime.CreateObject("sliding");
    auto& tweener = Add<PositionTweener>(object, std::vector{TransformTweenData(1.0f, Linear(), {0, 0, 0}, {1, 0, 0})});
    TransformTweenData& segment = tweener.GetPosition(0);
    segment.target = {0, 0, 4};
    // Both arguments come from the very segment being rewritten. SetPositions needs both values
    // before it writes either; otherwise the new origin would overwrite the value meant for the
    // target, and the end would be (0, 0, 4) instead of zero.
    tweener.SetPositions(segment.target, segment.origin);
    EXPECT_EQ(tweener.GetPosition(0).origin, glm::vec3(0, 0, 4));
    tweener.InterpolateToTarget();
    ExpectVec(object.GetTransform().LocalPosition(), {0, 0, 0});
}

// The builder runs for each instance, so each gets its own segments, while the callback and its
// counter are shared. PlayOnStart starts them without a call to Play.
TEST_F(TweenerKindsTest, ATemplateAuthorsSegmentsThatEachInstanceOwns) {
    int landed = 0;
    const CallbackList onLanded{[&landed] { ++landed; }};
    engine::Template piece{"piece", [&](engine::GameObject& root) {
                               auto& tweener = root.AddComponent<PositionTweener>();
                               tweener.SetPlayType(TweenPlayTypes::PlayOnStart);
                               tweener.SetTweenDatas(
                                   {TransformTweenData(0.5f, Linear(), {0, 1, 0}, {0, 0, 0}, onLanded),
                                    TransformTweenData(0.5f, Linear(), {0, 0, 0}, {0, 0.2f, 0})});
                           }};
    auto& first = runtime.Instantiate(piece);
    auto& second = runtime.Instantiate(piece);
    // This comes before the first step, so the first piece starts its fall from 5 while the second
    // keeps the authored 1.
    first.GetComponent<PositionTweener>()->SetPositions({0, 5, 0}, {0, 0, 0});
    runtime.Step(0.25f);
    ExpectVec(first.GetTransform().LocalPosition(), {0, 2.5f, 0});
    ExpectVec(second.GetTransform().LocalPosition(), {0, 0.5f, 0});
    // With the earlier step this makes 1.25 s, past both segments of 0.5 s. The callback belongs
    // to the first segment only, so two instances give a count of 2.
    runtime.StepFrames(4, 0.25f);
    EXPECT_EQ(landed, 2);
    ExpectVec(second.GetTransform().LocalPosition(), {0, 0.2f, 0});
}

class ColorTweenerTest : public TweenerKindsTest {
protected:
    // Every channel runs from 0 to 1, so half time gives 0.5 in all four, alpha included.
    ColorTweener& Fade(engine::GameObject& object) {
        auto& tweener = object.AddComponent<ColorTweener>();
        tweener.SetTweenDatas({ColorTweenData(1.0f, Linear(), engine::Color::Clear(), engine::Color::White())});
        return tweener;
    }
    const engine::Color half{0.5f, 0.5f, 0.5f, 0.5f};
};

// The group wins even though it is on a child and the image is on the object itself. The image
// keeps its white colour.
TEST_F(ColorTweenerTest, AGroupAlphaWinsOverAnImageAndOnlyItsAlphaChanges) {
    auto& panel = runtime.CreateObject("panel");
    auto& image = panel.AddComponent<engine::Image>();
    auto& child = panel.CreateChild("child");
    auto& group = child.AddComponent<engine::CanvasGroup>();
    auto& tweener = Fade(panel);
    tweener.Play();
    runtime.Step(0.5f);
    EXPECT_EQ(tweener.VisualType(), VisualComponentTypes::CanvasGroup);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    EXPECT_EQ(image.color, engine::Color::White());
}

// Each case pairs a kind with the next one down: image, text, sprite, mesh. The losing component
// is added first, so the order of adding cannot explain the result.
TEST_F(ColorTweenerTest, TheKindIsChosenByPriority) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject&)> build;
        VisualComponentTypes expected;
        std::function<engine::Color(engine::GameObject&)> shown;
    };
    const std::vector<Case> cases = {
        {"image over text",
         [](engine::GameObject& o) {
             o.AddComponent<engine::Text>();
             // The image is found on a child and still beats the text on the object itself.
             o.CreateChild().AddComponent<engine::Image>();
         },
         VisualComponentTypes::Image,
         [](engine::GameObject& o) { return o.GetComponentInChildren<engine::Image>()->color; }},
        {"text over sprite",
         [](engine::GameObject& o) {
             o.AddComponent<engine::SpriteRenderer>();
             o.AddComponent<engine::Text>();
         },
         VisualComponentTypes::Text, [](engine::GameObject& o) { return o.GetComponent<engine::Text>()->color; }},
        {"sprite over mesh",
         [](engine::GameObject& o) {
             o.AddComponent<engine::MeshRenderer>();
             o.AddComponent<engine::SpriteRenderer>();
         },
         VisualComponentTypes::Sprite,
         [](engine::GameObject& o) { return o.GetComponent<engine::SpriteRenderer>()->color; }},
        {"mesh alone", [](engine::GameObject& o) { o.AddComponent<engine::MeshRenderer>(); },
         VisualComponentTypes::Mesh,
         [](engine::GameObject& o) {
             return o.GetComponent<engine::MeshRenderer>()->GetMaterial().GetColor(engine::Material::BaseColor);
         }},
    };
    for (const Case& c : cases) {
        auto& object = runtime.CreateObject(c.name);
        c.build(object);
        auto& tweener = Fade(object);
        tweener.Play();
        runtime.Step(0.5f);
        EXPECT_EQ(tweener.VisualType(), c.expected) << c.name;
        EXPECT_EQ(c.shown(object), half) << c.name;
    }
}

// Both renderers start from one material. Fading the first must give it a copy of its own; writing
// to the shared one would recolour the second as well.
TEST_F(ColorTweenerTest, AMeshKeepsTheChangeToItsOwnMaterial) {
    auto shared = std::make_shared<engine::Material>("hex");
    shared->SetColor(engine::Material::BaseColor, engine::Color::Black());
    auto& first = runtime.CreateObject("first");
    first.AddComponent<engine::MeshRenderer>().SetSharedMaterial(shared);
    auto& second = runtime.CreateObject("second");
    second.AddComponent<engine::MeshRenderer>().SetSharedMaterial(shared);
    Fade(first).InterpolateToTarget();
    EXPECT_EQ(first.GetComponent<engine::MeshRenderer>()->GetMaterial().GetColor(engine::Material::BaseColor),
              engine::Color::White());
    EXPECT_EQ(shared->GetColor(engine::Material::BaseColor), engine::Color::Black());
}

// Play shows the start and logs once, and the step logs again, hence 2. Finding nothing is not
// remembered, so an image added during the run is picked up by the next interpolation, at 0.5 s
// and half colour.
TEST_F(ColorTweenerTest, AnUncolouredObjectLogsOnEveryInterpolationAndKeepsLooking) {
    engine::LogCapture capture;
    auto& object = runtime.CreateObject("bare");
    auto& tweener = Fade(object);
    tweener.Play(nullptr); // shows the start once
    runtime.Step(0.25f);
    int errors = 0;
    for (const auto& entry : capture.Entries())
        if (entry.level == engine::LogLevel::Error && entry.message == "Trying to tween color of an uncolored object.")
            ++errors;
    EXPECT_EQ(errors, 2);

    auto& image = object.AddComponent<engine::Image>();
    capture.Clear();
    runtime.Step(0.25f);
    EXPECT_FALSE(capture.Contains("uncolored"));
    EXPECT_EQ(tweener.VisualType(), VisualComponentTypes::Image);
    EXPECT_EQ(image.color, half);
}

// The constant curve is at 1 throughout, so the target shows after only 0.1 s, where the linear
// curve would still be at a tenth. SetColors changes the colours and leaves the new curve in
// place.
TEST_F(ColorTweenerTest, SetCurveReplacesTheFirstSegmentsCurve) {
    auto& object = runtime.CreateObject("label");
    auto& text = object.AddComponent<engine::Text>();
    auto& tweener = Fade(object);
    tweener.SetCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    tweener.SetColors(engine::Color::Black(), engine::Color::White());
    tweener.Play();
    runtime.Step(0.1f);
    EXPECT_EQ(text.color, engine::Color::White());
}

} // namespace
