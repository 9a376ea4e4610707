/*
 * Turns the action names listed by a level into hint templates and hands them to the tutorial
 * page. Each template, when run, builds a full-screen root with a ring and a card, whose sentence
 * and places LookOf picks by action type. The places are fixed numbers that repeat positions from
 * the tray and quest layouts, so a control moved there needs its ring moved here too.
 */
#include "ui/TutorialLayout.h"

#include "core/LevelData.h"
#include "ui/InterfaceBuilder.h"
#include "ui/InterfaceMotion.h"

namespace quillmere {

namespace {

using B = InterfaceBuilder;
using Type = UI_Tutorial::TutorialEventType;

// The sentence is only pointed to, so it has to outlive the look; the string literals in LookOf
// do.
struct HintLook {
    const char* sentence;
    // Where the card and the ring sit on the screen.
    Placement card;
    Placement ring;
};

// Narrow enough to clear the buttons at the tray's corners.
constexpr glm::vec2 kCardSize{700.0f, 200.0f};
constexpr glm::vec2 kRingSize{230.0f, 230.0f};

// The tray fills the foot of the screen, the quests sit across the top.
const Placement kAboveTray{{0.5f, 0.0f}, {0.0f, 580.0f}, kCardSize};
const Placement kUnderQuests{{0.5f, 1.0f}, {0.0f, -480.0f}, kCardSize};
const Placement kMiddle{{0.5f, 0.5f}, {0.0f, 260.0f}, kCardSize};
// 205 is the height at which TrayLayout puts the centre of the tile grid, so the ring lies over
// the middle tile.
const Placement kTrayTiles{{0.5f, 0.0f}, {0.0f, 205.0f}, kRingSize};
const Placement kQuests{{0.5f, 1.0f}, {0.0f, -170.0f}, kRingSize};
// The undo button's centre is 40 above the tray's top edge, and 430 + 40 = 470 from the foot of
// the screen. The ring is 170 wide around a button of 130.
const Placement kUndo{{0.0f, 0.0f}, {110.0f, 470.0f}, {170.0f, 170.0f}};
const Placement kBoard{{0.5f, 0.5f}, {0.0f, 0.0f}, {320.0f, 320.0f}};

HintLook LookOf(Type type) {
    switch (type) {
    case Type::QUEST:
        return {"Tap a quest to see what it asks for.\nTap it again to close it.", kUnderQuests, kQuests};
    case Type::TILE:
        return {"Press and hold a tile,\nthen drag it onto the board.", kAboveTray, kTrayTiles};
    case Type::ROTATION:
        return {"Tap a tile in the tray to turn it.", kAboveTray, kTrayTiles};
    case Type::PLACEMENT:
        return {"Let go over free cells\nto place the tile there.", kMiddle, kBoard};
    case Type::UNDO:
        return {"Tap undo to take\nthe last tile back.", kAboveTray, kUndo};
    // TOUCH leaves the switch and shares the closing return, which also answers for a value
    // outside the enum.
    case Type::TOUCH:
        break;
    }
    return {"Tap anywhere to go on.", kMiddle, kBoard};
}

void BuildHint(engine::GameObject& root, Type type) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with zero offsets make the root fill its parent, so the
    // placements below are measured from the parent's edges.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
    const HintLook look = LookOf(type);

    engine::Image& ring = B::Picture(root, "img_Ring", look.ring, B::kAccent.WithAlpha(0.35f), "UI_Circle");
    ring.raycastTarget = false;
    // The ring swings between 0.85 and 1.1 of its size, so one of 230 units goes from 195.5 to 253
    // and back.
    auto& pulse = ring.GetGameObject().AddComponent<ScaleTweener>();
    pulse.SetTweenDatas({TransformTweenData(0.7f, engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f),
                                            glm::vec3(0.85f), glm::vec3(1.1f))});
    pulse.SetLoopType(TweenLoopTypes::PingPong);
    pulse.SetPlayType(TweenPlayTypes::PlayOnEnable);

    engine::Image& card = B::Picture(root, UI_Tutorial::kCardName, look.card, B::kPanel, "UI_Panel");
    card.raycastTarget = false;
    B::Label(card.GetGameObject(), "txt_Hint", {{0.5f, 0.5f}, {0.0f, 0.0f}, kCardSize - glm::vec2(60.0f, 30.0f)},
             look.sentence, 46.0f);
    InterfaceMotion::Pop(card.GetGameObject()).SetPlayType(TweenPlayTypes::PlayOnEnable);
}

} // namespace

std::string TutorialLayout::HintName(Type type) {
    return "UI_TutorialHint_" + std::string(UI_Tutorial::NameOf(type));
}

engine::Template TutorialLayout::Hint(Type type) {
    // The type is captured by value because the template runs its builder after this call has
    // returned.
    return {HintName(type), [type](engine::GameObject& root) { BuildHint(root, type); }};
}

std::vector<UI_Tutorial::TutorialEvent> TutorialLayout::HintsOf(const std::vector<std::string>& actions) {
    std::vector<UI_Tutorial::TutorialEvent> hints;
    for (const std::string& action : actions)
        if (const auto type = UI_Tutorial::TypeNamed(action)) hints.push_back({Hint(*type), *type});
    return hints;
}

UI_Tutorial& TutorialLayout::Build(engine::GameObject& screen, const LevelData* level) {
    UI_Tutorial& tutorial = B::Stretched(screen, "pnl_Tutorial").AddComponent<UI_Tutorial>();
    // Without a level the list is left as the new component has it.
    if (level) tutorial.tutorials = HintsOf(level->tutorialHints);
    return tutorial;
}

} // namespace quillmere
