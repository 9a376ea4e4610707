/*
 * Assembles the end-of-level page as a tree of elements and stores the parts the page drives in
 * its UI_GameOver. Build lays down the shade and the card first, then hangs the caption, star
 * panels, crown, quest list and button row on the card, so later parts lie over earlier ones. The
 * helpers either fill the page's fields themselves or return what they made for Build to store.
 * The three buttons leave here without listeners, and the caller reaches them through the returned
 * page.
 */
#include "ui/GameOverLayout.h"

#include <string>

#include "engine/GridLayoutGroup.h"

#include "ui/InterfaceBuilder.h"
#include "ui/InterfaceMotion.h"
#include "ui/UI_Button.h"
#include "ui/UI_GameOverQuests.h"

namespace quillmere {

namespace {

using B = InterfaceBuilder;

constexpr float kStarSize = 210.0f;
constexpr float kStarSpacing = 240.0f;

// Panel k holds k + 1 slots, centred in a row.
engine::GameObject& StarPanel(engine::GameObject& card, int k) {
    // Each panel gets the same place and the full three-star width whatever k is, so the panels
    // lie on top of one another on the card.
    engine::GameObject& panel = B::Element(card, "pnl_Stars" + std::to_string(k + 1),
                                           {{0.5f, 1.0f}, {0.0f, -360.0f}, {3.0f * kStarSpacing, kStarSize}});
    for (int i = 0; i <= k; ++i) {
        // Offsets are taken from the middle of the row: k = 2 gives -240, 0 and 240, k = 1 gives
        // -120 and 120, and k = 0 gives 0.
        const float x = (static_cast<float>(i) - static_cast<float>(k) * 0.5f) * kStarSpacing;
        engine::GameObject& slot =
            B::Element(panel, "Star" + std::to_string(i), {{0.5f, 0.5f}, {x, 0.0f}, {kStarSize, kStarSize}});
        B::Picture(slot, B::kInk.WithAlpha(0.18f), "UI_StarEmpty").raycastTarget = false;
        // The full star is a child of the slot, not the slot's own picture, so it can be hidden or
        // scaled while the faint empty star stays in place.
        engine::Image& star = B::Picture(slot, "img_Star", {{0.5f, 0.5f}, {0.0f, 0.0f}, {kStarSize, kStarSize}},
                                         engine::Color::White(), "UI_Star");
        star.raycastTarget = false;
        InterfaceMotion::Pop(star.GetGameObject(), 0.35f);
        slot.AddComponent<UI_GameOverStar>().star = &star.GetGameObject();
    }
    return panel;
}

// The position is left at zero because the row's grid places the button. The glyph ignores the
// pointer, so taps land on the button's own picture.
UI_Button& RoundButton(engine::GameObject& row, const char* name, const char* glyph) {
    engine::GameObject& object = B::Element(row, name, {{0.5f, 0.5f}, {0.0f, 0.0f}, {190.0f, 190.0f}});
    B::Picture(object, B::kButton, "UI_Button");
    B::Picture(object, "img_Glyph", {{0.5f, 0.5f}, {0.0f, 8.0f}, {110.0f, 110.0f}}, B::kPanelSolid, glyph)
        .raycastTarget = false;
    return object.AddComponent<UI_Button>();
}

void BuildCrown(engine::GameObject& card, UI_GameOver& page) {
    // The branches meet the crown's edges: each is 200 wide and centred 215 from the middle, so
    // its inner edge is at 115, half the crown's width of 230. Change one of these sizes and the
    // others must follow.
    const Placement left{{0.5f, 1.0f}, {-215.0f, -610.0f}, {200.0f, 110.0f}};
    const Placement right{{0.5f, 1.0f}, {215.0f, -610.0f}, {200.0f, 110.0f}};
    // The two laurel branches grow toward the crown.
    page.crownReinforcementLeft =
        &B::Fill(card, "img_ReinforcementLeft", left, engine::Color::White(), engine::Image::FillMethod::Horizontal,
                 static_cast<int>(engine::Image::OriginHorizontal::Left), "UI_LaurelLeft");
    page.crownReinforcementRight =
        &B::Fill(card, "img_ReinforcementRight", right, engine::Color::White(), engine::Image::FillMethod::Horizontal,
                 static_cast<int>(engine::Image::OriginHorizontal::Right), "UI_LaurelRight");
    // A faint crown marks the place of the one a full board earns.
    B::Picture(card, "img_CrownPlace", {{0.5f, 1.0f}, {0.0f, -610.0f}, {230.0f, 190.0f}}, B::kInk.WithAlpha(0.1f),
               "UI_Crown")
        .raycastTarget = false;
    // It has the same placement as the faint crown and is added after it, so it covers that one
    // exactly once shown.
    engine::Image& crown = B::Picture(card, "img_Crown", {{0.5f, 1.0f}, {0.0f, -610.0f}, {230.0f, 190.0f}},
                                      engine::Color::White(), "UI_Crown");
    crown.raycastTarget = false;
    // The pop is tied to enabling, so activating the crown object is enough to play it.
    InterfaceMotion::Pop(crown.GetGameObject(), 0.4f).SetPlayType(TweenPlayTypes::PlayOnEnable);
    page.crown = &crown.GetGameObject();
}

// Under the crown: the level's quests, met or not, and what the crown asks.
void BuildQuestList(engine::GameObject& card) {
    auto& list = card.AddComponent<UI_GameOverQuests>();
    // The pivot is at the top edge, so -745 is where the first row begins and the height, room for
    // three rows, extends downward from there.
    list.rowsParent =
        &B::Element(card, "pnl_Quests",
                    {{0.5f, 1.0f}, {0.0f, -745.0f}, {720.0f, 3.0f * UI_GameOverQuests::kRowHeight}, {0.5f, 1.0f}});
    list.crownText = &B::Label(card, "txt_CrownNeeds", {{0.5f, 1.0f}, {0.0f, -1045.0f}, {760.0f, 90.0f}}, "", 34.0f,
                               engine::Alignment::MiddleCenter, B::kInk.WithAlpha(0.75f));
    list.crownText->raycastTarget = false;
}

} // namespace

UI_GameOver& GameOverLayout::Build(engine::GameObject& screen, bool withCaption) {
    engine::GameObject& root = B::Stretched(screen, withCaption ? "pnl_EndGame" : "pnl_EndGameTutorial");
    B::Picture(root, B::kShade);
    UI_GameOver& page = root.AddComponent<UI_GameOver>();

    engine::GameObject& card = B::Element(root, "pnl_Card", {{0.5f, 0.5f}, {0.0f, 60.0f}, {900.0f, 1380.0f}});
    B::Picture(card, B::kPanelSolid, "UI_Panel");
    // Only the captioned page sets the result image and the sprite and words for a failed level.
    // The other page keeps the defaults of those fields, so code that uses them has to allow for
    // that.
    if (withCaption) {
        engine::Image& caption = B::Picture(card, "img_LevelResult", {{0.5f, 1.0f}, {0.0f, -110.0f}, {720.0f, 150.0f}},
                                            B::kAccent, "UI_Pill");
        B::Label(caption.GetGameObject(), "txt_LevelResult", {{0.5f, 0.5f}, {0.0f, 0.0f}, {680.0f, 130.0f}},
                 "Level Complete", 72.0f, engine::Alignment::MiddleCenter, B::kPanelSolid);
        page.img_LevelResultText = &caption;
        page.img_LevelFailed = "UI_Ribbon";
        page.levelFailedCaption = "Try Again";
    } else {
        B::Label(card, "txt_Well", {{0.5f, 1.0f}, {0.0f, -110.0f}, {720.0f, 150.0f}}, "Well Done", 72.0f);
    }
    // The order counts: entry k of pnl_Stars is the panel with k + 1 slots.
    for (int k = 0; k < 3; ++k) page.pnl_Stars.emplace_back(&StarPanel(card, k));
    BuildCrown(card, page);
    BuildQuestList(card);

    // The buttons shown stay centred as a row, with or without the next level.
    engine::GameObject& row = B::Element(card, "pnl_Buttons", {{0.5f, 0.0f}, {0.0f, 150.0f}, {760.0f, 190.0f}});
    // Three cells and two gaps take 3 * 190 + 2 * 70 = 710 of the row's 760 units; with two
    // buttons the row is 450 wide.
    auto& layout = row.AddComponent<engine::GridLayoutGroup>();
    layout.cellSize = {190.0f, 190.0f};
    layout.spacing = {70.0f, 0.0f};
    layout.childAlignment = engine::Alignment::MiddleCenter;
    page.menuButton = &RoundButton(row, "btn_Menu", "UI_Menu");
    page.restartButton = &RoundButton(row, "btn_Restart", "UI_Restart");
    page.nextLevelButton = &RoundButton(row, "btn_NextLevel", "UI_Next");
    return page;
}

} // namespace quillmere
