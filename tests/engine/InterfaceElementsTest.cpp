/*
 * Checks what interface elements report about how they are to be drawn: the visible part of a
 * filled image, sprites found by name, the runs in a tagged string, and the alpha and input
 * switches of nested groups. The tests set fields and read the computed results straight back,
 * without stepping a frame. Those that need objects or sprites build a Runtime first, since both
 * are reached through it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "InterfaceExpectations.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SpriteRegistry.h"
#include "engine/Text.h"

using namespace engine;

namespace {

// A 200 x 100 image centred on a canvas.
class ImageFill : public ::testing::Test {
protected:
    // The sprite takes 200 x 100 texels at (0, 200) of a 400 x 400 atlas, so its full UV rectangle
    // is {0, 0.5, 0.5, 0.25}. The element's own rectangle is {-100, -50, 200, 100}. The fill
    // expectations below are cut from these two.
    ImageFill() {
        GameObject& root = runtime.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        GameObject& object = root.CreateChild("Fill");
        object.AddComponent<RectTransform>().SetSizeDelta({200.0f, 100.0f});
        image = &object.AddComponent<Image>();
        auto& sprites = runtime.Get<SpriteRegistry>();
        auto atlas = sprites.AddTexture("atlas", {400, 400});
        image->sprite = sprites.AddSprite("bar", atlas, {0.0f, 200.0f, 200.0f, 100.0f});
        image->type = Image::Type::Filled;
    }

    Runtime runtime;
    Image* image = nullptr;
};

TextRun T(std::string text) {
    return TextRun::Plain(std::move(text));
}
TextRun S(std::string name) {
    return TextRun::SpriteNamed(std::move(name));
}

} // namespace

// NaN needs its own handling: every ordering comparison with it is false, so a plain clamp would
// let it through. It has to come out as 0.
TEST_F(ImageFill, FillAmountIsKeptBetweenZeroAndOne) {
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    const std::pair<float, float> cases[] = {
        {0.45f, 0.45f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {0.0f, 0.0f}};
    for (auto [given, kept] : cases) {
        image->SetFillAmount(given);
        EXPECT_FLOAT_EQ(image->FillAmount(), kept) << given;
    }
}

TEST_F(ImageFill, StripFillsShowTheFilledPartOfTheRectangleAndSprite) {
    // A quarter of the 200 width is 50, and a quarter of the sprite's 0.5 in u is 0.125. Both must
    // be cut by the same share, or the sprite would be squeezed instead of revealed.
    image->SetFillAmount(0.25f);
    image->fillMethod = Image::FillMethod::Horizontal;
    image->fillOrigin = static_cast<int>(Image::OriginHorizontal::Left);
    ExpectRect(image->FilledRect(), {-100.0f, -50.0f, 50.0f, 100.0f});
    ExpectRect(image->FilledUv(), {0.0f, 0.5f, 0.125f, 0.25f});

    // Filling from the right moves the start too: 100 - 50 = 50 in x and 0.5 - 0.125 = 0.375 in u.
    image->fillOrigin = static_cast<int>(Image::OriginHorizontal::Right);
    ExpectRect(image->FilledRect(), {50.0f, -50.0f, 50.0f, 100.0f});
    ExpectRect(image->FilledUv(), {0.375f, 0.5f, 0.125f, 0.25f});

    // fillOrigin is a plain int read according to fillMethod, so both change together. y grows
    // upwards, so the top quarter of the 100 height starts at 50 - 25 = 25.
    image->fillMethod = Image::FillMethod::Vertical;
    image->fillOrigin = static_cast<int>(Image::OriginVertical::Top);
    ExpectRect(image->FilledRect(), {-100.0f, 25.0f, 200.0f, 25.0f});

    // A simple image ignores the fill.
    image->type = Image::Type::Simple;
    ExpectRect(image->FilledRect(), {-100.0f, -50.0f, 200.0f, 100.0f});
    ExpectRect(image->FilledUv(), {0.0f, 0.5f, 0.5f, 0.25f});
}

TEST_F(ImageFill, RadialFillsSweepFromTheirOrigin) {
    image->fillMethod = Image::FillMethod::Radial360;
    // Half of 360 is 180 degrees. Angles grow counter-clockwise, so the default clockwise sweep is
    // negative.
    image->SetFillAmount(0.5f);
    image->fillOrigin = static_cast<int>(Image::Origin360::Top);
    EXPECT_FLOAT_EQ(image->RadialStartDegrees(), 90.0f);
    EXPECT_FLOAT_EQ(image->RadialSweepDegrees(), -180.0f);
    image->fillClockwise = false;
    image->fillOrigin = static_cast<int>(Image::Origin360::Bottom);
    EXPECT_FLOAT_EQ(image->RadialStartDegrees(), 270.0f);
    EXPECT_FLOAT_EQ(image->RadialSweepDegrees(), 180.0f);
    ExpectRect(image->FilledRect(), image->DrawRect());
}

TEST_F(ImageFill, PreservedAspectFitsTheSpriteInsideTheRectangle) {
    // Added without a rectangle, the sprite covers the whole 400 x 400 atlas. Its aspect is 1, so
    // the largest fit in 200 x 100 is 100 x 100.
    image->sprite =
        runtime.Get<SpriteRegistry>().AddSprite("square", runtime.Get<SpriteRegistry>().FindTexture("atlas"));
    image->preserveAspect = true;
    ExpectRect(image->DrawRect(), {-50.0f, -50.0f, 100.0f, 100.0f});
    // The pivot also shares out the spare 100 units of width. On the left edge it makes the sprite
    // start at 0, where centring would put it at 50.
    image->GetRectTransform()->SetPivot({0.0f, 0.5f});
    ExpectRect(image->DrawRect(), {0.0f, -50.0f, 100.0f, 100.0f});
}

TEST(SpriteRegistry, FindsByNameAndReplacesWithoutBreakingHandles) {
    Runtime runtime;
    auto& sprites = runtime.Get<SpriteRegistry>();
    auto first = sprites.AddTexture("hexes", {256, 128});
    auto second = sprites.AddTexture("icons", {64, 64});
    EXPECT_NE(first->id, 0);
    EXPECT_NE(first->id, second->id);
    EXPECT_EQ(sprites.FindTexture("hexes"), first);
    EXPECT_EQ(sprites.FindTexture("missing"), nullptr);

    auto forest = sprites.AddSprite("Forest", first, {0.0f, 0.0f, 128.0f, 128.0f});
    EXPECT_EQ(sprites.FindSprite("Forest"), forest);
    EXPECT_FLOAT_EQ(forest->Aspect(), 1.0f);
    ExpectRect(forest->Uv(), {0.0f, 0.0f, 0.5f, 1.0f});
    EXPECT_EQ(sprites.FindSprite("Water"), nullptr);

    // Art reloaded under the same name: later look-ups see the new one, the old handle stays valid.
    auto replaced = sprites.AddSprite("Forest", first, {128.0f, 0.0f, 128.0f, 128.0f});
    EXPECT_EQ(sprites.FindSprite("Forest"), replaced);
    // A replacement swaps the entry for the name and does not write into the sprite that earlier
    // holders still share.
    EXPECT_FLOAT_EQ(forest->rect.x, 0.0f);
    EXPECT_EQ(sprites.SpriteCount(), 1u);

    GameObject& object = runtime.CreateObject("Icon");
    auto& image = object.AddComponent<Image>();
    EXPECT_TRUE(image.SetSprite("Forest"));
    EXPECT_EQ(image.sprite, replaced);
    // A failed look-up clears the sprite instead of leaving Forest in place.
    EXPECT_FALSE(image.SetSprite("Water"));
    EXPECT_EQ(image.sprite, nullptr);

    auto& raw = object.CreateChild("Terrain").AddComponent<RawImage>();
    EXPECT_TRUE(raw.SetTexture("icons"));
    EXPECT_EQ(raw.texture, second);
    ExpectRect(raw.uvRect, {0.0f, 0.0f, 1.0f, 1.0f});
}

TEST(TextRuns, SplitsInlineSpriteTagsFromText) {
    struct Case {
        std::string source;
        std::vector<TextRun> runs;
    };
    // An empty source gives no runs at all, and touching tags have no empty text run between them.
    // A malformed tag stays part of the plain text.
    const Case cases[] = {
        {"", {}},
        {"Create a path", {T("Create a path")}},
        {"Have at least 3 <sprite name=Forest>.", {T("Have at least 3 "), S("Forest"), T(".")}},
        {"<sprite name=\"Water\"> x3", {S("Water"), T(" x3")}},
        // Unquoted names run to the '>' and may hold spaces.
        {"<sprite name=Light Forest> /", {S("Light Forest"), T(" /")}},
        {"<SPRITE Name = \"Sand\" >", {S("Sand")}},
        {"a<sprite name=x><sprite name=y>b", {T("a"), S("x"), S("y"), T("b")}},
        {"<<sprite name=x>", {T("<"), S("x")}},
        // Not sprite tags: kept as they are.
        {"<sprite name=>", {T("<sprite name=>")}},
        {"<sprite name=\"\">", {T("<sprite name=\"\">")}},
        {"<sprite name=Forest", {T("<sprite name=Forest")}},
        {"<sprite name=\"Forest>", {T("<sprite name=\"Forest>")}},
        {"<spritename=Forest>", {T("<spritename=Forest>")}},
        {"<b>bold</b> <sprite=3>", {T("<b>bold</b> <sprite=3>")}},
    };
    for (const Case& c : cases) EXPECT_EQ(Text::ParseRuns(c.source), c.runs) << c.source;
}

TEST(TextRuns, ATextElementSplitsItsOwnString) {
    Runtime runtime;
    auto& text = runtime.CreateObject("Legend").AddComponent<Text>();
    text.text = "<sprite name=Forest> x4";
    EXPECT_EQ(text.Runs(), (std::vector<TextRun>{S("Forest"), T(" x4")}));
}

TEST(CanvasGroups, AlphaMultipliesDownAndSwitchesCombine) {
    Runtime runtime;
    GameObject& panel = runtime.CreateObject("Panel");
    auto& outer = panel.AddComponent<CanvasGroup>();
    GameObject& row = panel.CreateChild("Row");
    auto& inner = row.AddComponent<CanvasGroup>();
    GameObject& label = row.CreateChild("Label");
    auto& text = label.AddComponent<Text>();
    text.color = Color{1.0f, 0.0f, 0.0f, 0.8f};

    outer.SetAlpha(0.5f);
    inner.SetAlpha(2.0f);
    EXPECT_FLOAT_EQ(inner.Alpha(), 1.0f);
    inner.SetAlpha(0.5f);
    // The two groups give 0.5 * 0.5 = 0.25, and the text's own alpha makes that 0.8 * 0.25 = 0.2.
    // The colour channels are not scaled.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(label), 0.25f);
    EXPECT_FLOAT_EQ(text.DrawColor().a, 0.2f);
    EXPECT_FLOAT_EQ(text.DrawColor().r, 1.0f);

    // A disabled group does nothing.
    outer.SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(label), 0.5f);
    outer.SetEnabled(true);

    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(label));
    EXPECT_TRUE(CanvasGroup::IsInteractable(label));
    // The switches are turned off at different levels: one refusing group above the label is
    // enough.
    outer.blocksRaycasts = false;
    inner.interactable = false;
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(label));
    EXPECT_FALSE(CanvasGroup::IsInteractable(label));
    // Groups act downwards only, so the inner switch does not reach its parent.
    EXPECT_TRUE(CanvasGroup::IsInteractable(panel));
}
