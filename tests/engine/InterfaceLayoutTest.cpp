#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "InterfaceExpectations.h"
#include "engine/Canvas.h"
#include "engine/GridLayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

using namespace engine;

namespace {

RectTransform& AddRect(GameObject& object, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                       glm::vec2 position, glm::vec2 sizeDelta) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(sizeDelta);
    return rect;
}

// A portrait interface: a stretched background inset from the edges, a
// badge pinned to the upper-right corner, a bar centred on the bottom edge
// and a marker inside the badge.
class InterfaceLayout : public ::testing::Test {
protected:
    InterfaceLayout() {
        GameObject& root = runtime.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        canvas = &root.AddComponent<Canvas>();
        GameObject& backgroundObject = root.CreateChild("Background");
        background = &backgroundObject.AddComponent<RectTransform>();
        background->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        background->SetOffsets({10.0f, 20.0f}, {-30.0f, -40.0f});
        GameObject& badgeObject = root.CreateChild("Badge");
        badge = &AddRect(badgeObject, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -30.0f}, {200.0f, 100.0f});
        bar = &AddRect(root.CreateChild("Bar"), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 50.0f},
                       {300.0f, 120.0f});
        marker = &AddRect(badgeObject.CreateChild("Marker"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f},
                          {50.0f, 50.0f});
    }

    Runtime runtime;
    Canvas* canvas = nullptr;
    RectTransform* background = nullptr;
    RectTransform* badge = nullptr;
    RectTransform* bar = nullptr;
    RectTransform* marker = nullptr;
};

} // namespace

TEST(CanvasScaler, ScalesTheReferenceResolutionToTheScreen) {
    struct Case {
        glm::vec2 screen;
        Canvas::ScaleMode mode;
        float match;
        float expected;
    };
    const glm::vec2 reference{1080.0f, 1920.0f};
    const Case cases[] = {
        {{1080.0f, 1920.0f}, Canvas::ScaleMode::Expand, 0.5f, 1.0f},
        {{540.0f, 960.0f}, Canvas::ScaleMode::Expand, 0.5f, 0.5f},
        {{540.0f, 960.0f}, Canvas::ScaleMode::MatchWidthOrHeight, 0.5f, 0.5f},
        // A tall phone keeps the width, a tablet the height.
        {{1080.0f, 2340.0f}, Canvas::ScaleMode::Expand, 0.5f, 1.0f},
        {{1536.0f, 2048.0f}, Canvas::ScaleMode::Expand, 0.5f, 2048.0f / 1920.0f},
        {{1536.0f, 2048.0f}, Canvas::ScaleMode::Shrink, 0.5f, 1536.0f / 1080.0f},
        {{1080.0f, 2340.0f}, Canvas::ScaleMode::MatchWidthOrHeight, 0.0f, 1.0f},
        {{1080.0f, 2340.0f}, Canvas::ScaleMode::MatchWidthOrHeight, 1.0f, 2340.0f / 1920.0f},
        {{1080.0f, 2340.0f}, Canvas::ScaleMode::MatchWidthOrHeight, 0.5f, std::sqrt(2340.0f / 1920.0f)},
        // Matches beyond [0, 1] are held at the ends.
        {{1080.0f, 2340.0f}, Canvas::ScaleMode::MatchWidthOrHeight, 3.0f, 2340.0f / 1920.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::ComputeScaleFactor(c.screen, reference, c.mode, c.match), c.expected, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " mode " << static_cast<int>(c.mode) << " match " << c.match;
}

TEST_F(InterfaceLayout, CanvasCoversTheScreenInReferenceUnits) {
    Screen::Current().SetSize(540, 960);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    ExpectVec(canvas->CanvasSize(), {1080.0f, 1920.0f});
    ExpectRect(canvas->GetRectTransform()->ScreenRect(), {0.0f, 0.0f, 540.0f, 960.0f});
    ExpectRect(canvas->GetRectTransform()->CanvasRect(), {0.0f, 0.0f, 1080.0f, 1920.0f});
    // World positions of a root canvas's elements are screen pixels.
    EXPECT_EQ(canvas->GetTransform().LocalScale(), glm::vec3(0.5f, 0.5f, 1.0f));
    ExpectVec(glm::vec2(canvas->GetTransform().Position()), {270.0f, 480.0f});
    ExpectVec(canvas->ScreenToCanvas({540.0f, 960.0f}), {540.0f, 960.0f});
    ExpectVec(canvas->CanvasToScreen({0.0f, 0.0f}), {270.0f, 480.0f});
}

TEST_F(InterfaceLayout, AnchoredChildrenAtTheReferenceScreen) {
    ExpectRect(background->CanvasRect(), {10.0f, 20.0f, 1040.0f, 1860.0f});
    ExpectVec(background->OffsetMin(), {10.0f, 20.0f});
    ExpectVec(background->OffsetMax(), {-30.0f, -40.0f});
    ExpectRect(badge->CanvasRect(), {860.0f, 1790.0f, 200.0f, 100.0f});
    ExpectRect(bar->CanvasRect(), {390.0f, 50.0f, 300.0f, 120.0f});
    // The marker's lower-left corner (its pivot) sits on the badge's centre.
    ExpectRect(marker->CanvasRect(), {960.0f, 1840.0f, 50.0f, 50.0f});
    ExpectRect(badge->GetRect(), {-200.0f, -100.0f, 200.0f, 100.0f});
    EXPECT_FLOAT_EQ(background->Width(), 1040.0f);
    EXPECT_FLOAT_EQ(background->Height(), 1860.0f);
    // Local positions are measured from the parent's pivot (the canvas centre).
    ExpectVec(glm::vec2(badge->LocalPosition()), {520.0f, 930.0f});
    ExpectVec(glm::vec2(marker->LocalPosition()), {-100.0f, -50.0f});
}

TEST_F(InterfaceLayout, AnchoredChildrenFollowTheScreen) {
    // Half the pixels: the same canvas units, every pixel rectangle halved.
    Screen::Current().SetSize(540, 960);
    ExpectRect(background->ScreenRect(), {5.0f, 10.0f, 520.0f, 930.0f});
    ExpectRect(badge->ScreenRect(), {430.0f, 895.0f, 100.0f, 50.0f});
    ExpectRect(marker->ScreenRect(), {480.0f, 920.0f, 25.0f, 25.0f});

    // A taller phone: the canvas grows in height; stretched and top-pinned
    // elements follow, bottom-pinned ones stay.
    Screen::Current().SetSize(1080, 2340);
    ExpectRect(background->CanvasRect(), {10.0f, 20.0f, 1040.0f, 2280.0f});
    ExpectRect(badge->CanvasRect(), {860.0f, 2210.0f, 200.0f, 100.0f});
    ExpectRect(bar->CanvasRect(), {390.0f, 50.0f, 300.0f, 120.0f});
    ExpectRect(marker->ScreenRect(), {960.0f, 2260.0f, 50.0f, 50.0f});
    ExpectVec(glm::vec2(marker->GetTransform().Position()), {960.0f, 2260.0f});
}

TEST_F(InterfaceLayout, PivotAndAnchorChangesKeepTheAnchoredPosition) {
    bar->SetPivot({0.0f, 0.0f});
    ExpectRect(bar->CanvasRect(), {540.0f, 50.0f, 300.0f, 120.0f});
    bar->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    ExpectRect(bar->CanvasRect(), {0.0f, 50.0f, 300.0f, 120.0f});
    // A span of anchors adds the parent's size to sizeDelta.
    bar->SetAnchors({0.0f, 0.0f}, {0.5f, 0.0f});
    ExpectRect(bar->CanvasRect(), {0.0f, 50.0f, 840.0f, 120.0f});
    ExpectVec(bar->AnchoredPosition(), {0.0f, 50.0f});
}

TEST_F(InterfaceLayout, MovingTheTransformMovesTheAnchoredPosition) {
    // Tweens and shakers write the Transform; the rectangle reads it back.
    badge->GetTransform().SetLocalPosition({500.0f, 900.0f, 3.0f});
    ExpectVec(badge->AnchoredPosition(), {-40.0f, -60.0f});
    ExpectRect(badge->CanvasRect(), {840.0f, 1760.0f, 200.0f, 100.0f});
    EXPECT_EQ(badge->GetTransform().LocalPosition(), glm::vec3(500.0f, 900.0f, 3.0f));

    // Setting the anchored position writes the Transform at once and keeps its depth.
    badge->SetAnchoredPosition({-20.0f, -30.0f});
    EXPECT_EQ(badge->GetTransform().LocalPosition(), glm::vec3(520.0f, 930.0f, 3.0f));

    // World positions are pixels, so placing one element on another works directly.
    marker->GetTransform().SetPosition(bar->GetTransform().Position());
    ExpectRect(marker->CanvasRect(), {540.0f, 50.0f, 50.0f, 50.0f});
}

TEST_F(InterfaceLayout, ReparentingKeepsTheElementWhereItWas) {
    const Rect before = marker->CanvasRect();
    marker->GetTransform().SetParent(&bar->GetTransform());
    ExpectRect(marker->CanvasRect(), before);
    // Now measured from the bar's centre, (540, 110) on the canvas.
    ExpectVec(marker->AnchoredPosition(), {960.0f - 540.0f, 1840.0f - 110.0f});
}

TEST_F(InterfaceLayout, ScaleAndRotationTurnTheScreenCorners) {
    badge->SetLocalScale({2.0f, 0.5f, 1.0f});
    // Scaled about the pivot, the upper-right corner.
    ExpectRect(badge->CanvasRect(), {660.0f, 1840.0f, 400.0f, 50.0f});

    badge->SetLocalScale({1.0f, 1.0f, 1.0f});
    badge->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // A quarter turn counter-clockwise about (1060, 1890): the lower-left
    // corner (-200, -100) from the pivot goes to (100, -200).
    const auto corners = badge->ScreenCorners();
    ExpectVec(corners[0], {1160.0f, 1690.0f});
    ExpectRect(badge->ScreenRect(), {1060.0f, 1690.0f, 100.0f, 200.0f});
    EXPECT_TRUE(badge->ContainsScreenPoint({1100.0f, 1800.0f}));
    EXPECT_FALSE(badge->ContainsScreenPoint({960.0f, 1840.0f}));

    // Children turn with their parent.
    ExpectRect(marker->ScreenRect(), {1060.0f, 1790.0f, 50.0f, 50.0f});
}

TEST_F(InterfaceLayout, AnInstancedTemplateIsLaidOutInItsNewParent) {
    const Template button{
        "Button", [](GameObject& root) {
            AddRect(root, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {5.0f, 6.0f}, {40.0f, 30.0f});
            AddRect(root.CreateChild("Icon"), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-10.0f, -10.0f});
        }};
    GameObject& instance = runtime.Instantiate(button, &badge->GetTransform());
    auto* rect = instance.GetComponent<RectTransform>();
    ExpectRect(rect->CanvasRect(), {865.0f, 1796.0f, 40.0f, 30.0f});
    ExpectRect(instance.GetTransform().GetChild(0).GameObjectRef().GetComponent<RectTransform>()->CanvasRect(),
               {870.0f, 1801.0f, 30.0f, 20.0f});
    ExpectVec(rect->AnchoredPosition(), {5.0f, 6.0f});
}

TEST(RectQuad, ContainsPointsOfAnyWindingAndNothingWhenCollapsed) {
    const std::array<glm::vec2, 4> clockwise{glm::vec2{0, 0}, glm::vec2{0, 10}, glm::vec2{10, 10}, glm::vec2{10, 0}};
    const std::array<glm::vec2, 4> counter{glm::vec2{0, 0}, glm::vec2{10, 0}, glm::vec2{10, 10}, glm::vec2{0, 10}};
    const std::array<glm::vec2, 4> collapsed{glm::vec2{5, 0}, glm::vec2{5, 10}, glm::vec2{5, 10}, glm::vec2{5, 0}};
    for (const auto& quad : {clockwise, counter}) {
        EXPECT_TRUE(RectTransform::QuadContains(quad, {5, 5}));
        EXPECT_TRUE(RectTransform::QuadContains(quad, {0, 10}));
        EXPECT_FALSE(RectTransform::QuadContains(quad, {10.5f, 5}));
    }
    EXPECT_FALSE(RectTransform::QuadContains(collapsed, {5, 5}));
}

TEST(GridLayout, PlacesActiveChildrenRowByRowAndAlignsTheBlock) {
    Runtime runtime;
    GameObject& root = runtime.CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    GameObject& tray = root.CreateChild("Tray");
    auto& trayRect = tray.AddComponent<RectTransform>();
    trayRect.SetSizeDelta({1000.0f, 600.0f});
    auto& grid = tray.AddComponent<GridLayoutGroup>();
    grid.cellSize = {300.0f, 200.0f};
    grid.spacing = {20.0f, 10.0f};
    grid.padding = {10.0f, 10.0f, 5.0f, 5.0f};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    grid.childAlignment = Alignment::UpperCenter;

    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&tray.CreateChild("Cell").AddComponent<RectTransform>());
    cells[1]->SetPivot({0.0f, 0.0f});
    cells[4]->GetGameObject().SetActive(false);

    Canvas::ForceUpdateCanvases();
    // The tray's rectangle runs from (-500, -300); the three columns of 300
    // plus two gaps of 20 fill 940 of the 980 inside the padding, centred.
    ExpectRect(cells[0]->GetRect(), {-150.0f, -100.0f, 300.0f, 200.0f});
    ExpectVec(glm::vec2(cells[0]->LocalPosition()), {-500.0f + 30.0f + 150.0f, 300.0f - 5.0f - 100.0f});
    ExpectVec(glm::vec2(cells[1]->LocalPosition()), {-500.0f + 350.0f, 300.0f - 5.0f - 200.0f});
    ExpectVec(glm::vec2(cells[2]->LocalPosition()), {-500.0f + 670.0f + 150.0f, 195.0f});
    // Row two holds one active cell, in the first column.
    ExpectVec(glm::vec2(cells[3]->LocalPosition()), {-320.0f, 300.0f - 215.0f - 100.0f});
    EXPECT_EQ(grid.Columns(4), 3);

    // Two cells in a three-column grid sit centred as a block of two.
    cells[2]->GetGameObject().SetActive(false);
    cells[3]->GetGameObject().SetActive(false);
    grid.Arrange();
    ExpectVec(glm::vec2(cells[0]->LocalPosition()), {-160.0f, 195.0f});

    // Flexible grids fit as many columns as the width allows.
    grid.constraint = GridLayoutGroup::Constraint::Flexible;
    EXPECT_EQ(grid.Columns(10), 3);
    trayRect.SetSizeDelta({1280.0f, 600.0f});
    EXPECT_EQ(grid.Columns(10), 4);
    EXPECT_EQ(grid.Columns(2), 2);
    grid.constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 1;
    EXPECT_EQ(grid.Columns(7), 7);
}
