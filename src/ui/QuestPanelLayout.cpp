/*
 * Builds the quest part of a level's screen: the row of quest buttons, the tooltip with its
 * legends, the completion message and the button that ends the level. Build creates the page, then
 * hands its parts to a UI_Quests together with two templates, from which quest buttons and legend
 * lines can be made later. Clicks come back to that UI_Quests through an engine::Ref. The order of
 * creation sets the layers: the cancel layer is first and lies under everything, the tooltip is
 * last and lies on top.
 */
#include "ui/QuestPanelLayout.h"

#include "engine/GridLayoutGroup.h"
#include "tween/ImageFillInterpolation.h"
#include "ui/Btn_Quest.h"
#include "ui/InterfaceBuilder.h"
#include "ui/InterfaceMotion.h"
#include "ui/UI_Button.h"
#include "ui/UI_QuestTooltip_HexLegend.h"

namespace quillmere {

namespace {

using B = InterfaceBuilder;

// One half of the progress ring, sweeping up its own side from the bottom.
ImageFillInterpolation& RingHalf(engine::GameObject& button, const char* name, bool clockwise) {
    engine::Image& ring =
        B::Fill(button, name, {{0.5f, 0.5f}, {0.0f, 10.0f}, {200.0f, 200.0f}}, B::kButton,
                engine::Image::FillMethod::Radial360, static_cast<int>(engine::Image::Origin360::Bottom), "UI_Circle");
    ring.fillClockwise = clockwise;
    auto& half = ring.GetGameObject().AddComponent<ImageFillInterpolation>();
    // A fill of 0.5 is half a turn. Two halves that start at the bottom and run in opposite
    // directions therefore meet at the top and close the ring together.
    half.SetFills(0.0f, 0.5f);
    half.SetDuration(0.6f);
    half.SetCurve(InterfaceMotion::EaseOut());
    return half;
}

// Runs once for each button made from the template. The parts are added from back to front, so
// moving a block changes what covers what.
void BuildQuestButton(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    // The extra 20 units make room for the size pill at the bottom, and the round parts sit 10
    // above the middle to match. The grid in Build uses the same cell size, so the two must be
    // changed together.
    rect.SetSizeDelta({QuestPanelLayout::kButtonSize, QuestPanelLayout::kButtonSize + 20.0f});
    auto& button = root.AddComponent<Btn_Quest>();

    engine::GameObject& glow = B::Element(root, "img_Glow", {{0.5f, 0.5f}, {0.0f, 10.0f}, {250.0f, 250.0f}});
    B::Picture(glow, B::kAccent.WithAlpha(0.0f), "UI_Circle").raycastTarget = false;
    auto& glowTween = glow.AddComponent<ColorTweener>();
    // Flares up in 0.3 seconds, then settles in 0.9 to 35 percent and not to nothing, so a faint
    // glow remains. Each step starts from the colour the last one ended on, which avoids a jump.
    glowTween.SetTweenDatas(
        {ColorTweenData(0.3f, InterfaceMotion::EaseOut(), B::kAccent.WithAlpha(0.0f), B::kAccent),
         ColorTweenData(0.9f, InterfaceMotion::EaseOut(), B::kAccent, B::kAccent.WithAlpha(0.35f))});
    button.questCompletionGlowTweener = &glowTween;

    // The ring: a faint track, the two halves of the fill over it, and the face inside.
    engine::GameObject& track = B::Element(root, "img_Track", {{0.5f, 0.5f}, {0.0f, 10.0f}, {200.0f, 200.0f}});
    button.SetImage(&B::Picture(track, B::kInk.WithAlpha(0.12f), "UI_Circle"));
    button.questCompletionFillerLeft = &RingHalf(root, "img_FillLeft", false);
    button.questCompletionFillerRight = &RingHalf(root, "img_FillRight", true);
    // The track and the fills are full discs. This face, 170 across over their 200, hides the
    // middle and leaves a ring 15 wide.
    B::Picture(root, "img_Face", {{0.5f, 0.5f}, {0.0f, 10.0f}, {170.0f, 170.0f}}, B::kPanelSolid, "UI_Circle")
        .raycastTarget = false;
    button.questIcon =
        &B::Picture(root, "img_Icon", {{0.5f, 0.5f}, {0.0f, 14.0f}, {130.0f, 130.0f}}, engine::Color::White());
    button.questIcon->raycastTarget = false;

    engine::GameObject& pill = B::Element(root, "pnl_Size", {{0.5f, 0.0f}, {0.0f, 22.0f}, {110.0f, 52.0f}});
    B::Picture(pill, B::kInk, "UI_Pill").raycastTarget = false;
    button.questSizeText = &B::Label(pill, "txt_Size", {{0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 52.0f}}, "", 36.0f,
                                     engine::Alignment::MiddleCenter, B::kPanelSolid);

    engine::Image& mark =
        B::Picture(root, "img_NewQuest", {{1.0f, 1.0f}, {-34.0f, -30.0f}, {64.0f, 64.0f}}, B::kAccent, "UI_Circle");
    mark.raycastTarget = false;
    B::Label(mark.GetGameObject(), "txt_New", {{0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f}}, "!", 44.0f,
             engine::Alignment::MiddleCenter, B::kPanelSolid);
    button.img_NewQuest = &mark;
    button.newQuestsTweener = &InterfaceMotion::Wobble(mark.GetGameObject());

    auto& pop = root.AddComponent<ScaleTweener>();
    // Swells to 1.18 in 0.15 seconds and falls back in 0.3. It ends at exactly 1, so playing it
    // again and again does not change the button's size, and being on the root it moves all the
    // parts together.
    pop.SetTweenDatas({TransformTweenData(0.15f, InterfaceMotion::EaseOut(), glm::vec3(1.0f), glm::vec3(1.18f)),
                       TransformTweenData(0.3f, InterfaceMotion::Overshoot(), glm::vec3(1.18f), glm::vec3(1.0f))});
    button.completionFeedbackTweener = &pop;
}

// No field ties the component to its label, so the text has to stay a child of this object to be
// found from it. The size is the cell size of LegendPanel.
void BuildHexLegend(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({200.0f, 60.0f});
    root.AddComponent<UI_QuestTooltip_HexLegend>();
    B::Label(root, "txt_Legend", {{0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 60.0f}}, "", 46.0f,
             engine::Alignment::MiddleLeft);
}

// A column of legend lines.
engine::GameObject& LegendPanel(engine::GameObject& tooltip, const char* name, const Placement& placement) {
    engine::GameObject& panel = B::Element(tooltip, name, placement);
    auto& grid = panel.AddComponent<engine::GridLayoutGroup>();
    // Three lines take 3 * 60 + 2 * 8 = 196 units, which just fits the panels' height of 200.
    grid.cellSize = {200.0f, 60.0f};
    grid.spacing = {0.0f, 8.0f};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 1;
    grid.childAlignment = engine::Alignment::MiddleCenter;
    return panel;
}

// Writes straight into the fields of quests, so the component has to exist before this is called.
void BuildTooltip(engine::GameObject& page, UI_Quests& quests) {
    engine::GameObject& tooltip =
        B::Element(page, "pnl_QuestTooltip", {{0.5f, 1.0f}, {0.0f, -380.0f}, {720.0f, 470.0f}, {0.5f, 1.0f}});
    B::Picture(tooltip, B::kPanelSolid, "UI_Panel");
    quests.tooltipPanel = tooltip.GetComponent<engine::RectTransform>();
    // The tooltip's pivot is the middle of its top edge, so it hangs down from 380 below the
    // page's top, and a change of scale leaves that edge where it is.
    quests.tooltipTweener = &InterfaceMotion::Pop(tooltip, 0.22f);

    engine::GameObject& pointer = B::Element(tooltip, "img_Pointer", {{0.5f, 1.0f}, {0.0f, 6.0f}, {56.0f, 56.0f}});
    B::Picture(pointer, B::kPanelSolid);
    // A plain square turned by 45 degrees makes the arrow. Its half diagonal is about 40, so from
    // a centre 6 above the edge the tip stands some 46 above the tooltip, while the lower part
    // blends into the panel of the same colour.
    pointer.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    auto& bob = InterfaceMotion::Slide(pointer, {0.0f, 6.0f, 0.0f}, {0.0f, 14.0f, 0.0f}, 0.8f);
    // Ping-pong runs the 8-unit rise back the same way, so there is no jump at the end of a round.
    // It plays from the start and needs no call.
    bob.SetLoopType(TweenLoopTypes::PingPong);
    bob.SetPlayType(TweenPlayTypes::PlayOnStart);
    quests.tooltipOrigin = &bob;

    quests.questTitle = &B::Label(tooltip, "txt_Title", {{0.5f, 1.0f}, {0.0f, -55.0f}, {660.0f, 64.0f}}, "", 50.0f);
    quests.questDescription =
        &B::Label(tooltip, "txt_Description", {{0.5f, 1.0f}, {0.0f, -170.0f}, {660.0f, 160.0f}}, "", 34.0f);
    quests.questTutorialIcon = &B::Picture(tooltip, "img_Tutorial", {{0.0f, 0.0f}, {150.0f, 120.0f}, {220.0f, 180.0f}},
                                           engine::Color::White());
    // This column covers -350 to -50 from the right edge and so overlaps the next two, at -430 to
    // -230 and -220 to -20. Those two fit side by side, and the leftmost still clears the tutorial
    // picture by 30 units.
    quests.hexLegendPanel_ContiguousOnly =
        &LegendPanel(tooltip, "pnl_LegendContiguousOnly", {{1.0f, 0.0f}, {-200.0f, 120.0f}, {300.0f, 200.0f}});
    quests.hexLegendPanel_Contiguous =
        &LegendPanel(tooltip, "pnl_LegendContiguous", {{1.0f, 0.0f}, {-330.0f, 120.0f}, {200.0f, 200.0f}});
    quests.hexLegendPanel_SurroundedAndAdjacent =
        &LegendPanel(tooltip, "pnl_LegendSurrounded", {{1.0f, 0.0f}, {-120.0f, 120.0f}, {200.0f, 200.0f}});
    // Has to come after the last part is added, as it reaches only what exists by now. The true
    // takes in inactive objects as well. Legend lines made later from the template are not
    // touched.
    for (engine::Graphic* graphic : tooltip.GetComponentsInChildren<engine::Graphic>(true))
        graphic->raycastTarget = false;
    // The tooltip itself swallows taps, so tapping it does not count as outside.
    tooltip.GetComponent<engine::Image>()->raycastTarget = true;
}

} // namespace

// Returns a recipe and not an object: BuildQuestButton runs only when the template is
// instantiated.
engine::Template QuestPanelLayout::QuestButton() {
    return {"UI_QuestButton", BuildQuestButton};
}

engine::Template QuestPanelLayout::HexLegend() {
    return {"UI_QuestHexLegend", BuildHexLegend};
}

UI_Quests& QuestPanelLayout::Build(engine::GameObject& screen, engine::GameObject* tilesGrid) {
    engine::GameObject& page = B::Stretched(screen, "pnl_Quests");
    engine::GameObject& cancel = B::Stretched(page, "btn_CancelQuestTooltip");
    // Clear to the eye but spread over the whole page, so it catches the taps that miss the
    // buttons and the tooltip.
    B::Picture(cancel, engine::Color::Clear());
    // Wide enough for exactly three buttons and the two gaps between them. A longer row needs a
    // wider panel here.
    engine::GameObject& grid =
        B::Element(page, "pnl_QuestButtons",
                   {{0.5f, 1.0f}, {0.0f, -170.0f}, {3.0f * kButtonSize + 2.0f * kButtonSpacing, kButtonSize + 20.0f}});
    auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
    layout.cellSize = {kButtonSize, kButtonSize + 20.0f};
    layout.spacing = {kButtonSpacing, 0.0f};
    layout.childAlignment = engine::Alignment::MiddleCenter;
    engine::Text& message =
        B::Label(page, "txt_QuestCompleted", {{0.5f, 1.0f}, {0.0f, -330.0f}, {960.0f, 70.0f}}, "", 46.0f);
    auto& fade = message.GetGameObject().AddComponent<ColorTweener>();
    const engine::Color hidden = B::kInk.WithAlpha(0.0f);
    // Appears in 0.3 seconds, stays for 1.6 and fades in 0.6, so it is gone after 2.5. The middle
    // step has the same colour at both ends and serves purely as a pause.
    fade.SetTweenDatas({ColorTweenData(0.3f, InterfaceMotion::EaseOut(), hidden, B::kInk),
                        ColorTweenData(1.6f, engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f), B::kInk, B::kInk),
                        ColorTweenData(0.6f, InterfaceMotion::EaseOut(), B::kInk, hidden)});

    engine::GameObject& complete =
        B::Element(page, "btn_CompleteLevel", {{1.0f, 1.0f}, {-80.0f, -80.0f}, {110.0f, 110.0f}});
    B::Picture(complete, B::kPanel, "UI_Circle");
    B::Picture(complete, "img_Flag", {{0.5f, 0.5f}, {0.0f, 0.0f}, {70.0f, 70.0f}}, B::kButton, "UI_Check")
        .raycastTarget = false;
    // Below the row of quests, its right edge in line with the button, so it
    // stays on screen and covers no quest; the button itself is the answer.
    engine::GameObject& question =
        B::Element(complete, "pnl_FinishLevel", {{1.0f, 0.0f}, {0.0f, -180.0f}, {330.0f, 84.0f}, {1.0f, 1.0f}});
    // Neither the pill nor its words take taps, so a tap on the question is not an answer and goes
    // to whatever lies beneath.
    B::Picture(question, B::kPanelSolid, "UI_Pill").raycastTarget = false;
    B::Label(question, "txt_FinishLevel", {{0.5f, 0.5f}, {0.0f, 0.0f}, {310.0f, 84.0f}}, "Finish level?", 42.0f)
        .raycastTarget = false;

    UI_Quests& quests = page.AddComponent<UI_Quests>();
    quests.questButtonsGrid = &grid;
    quests.questButtonPrefab = QuestButton();
    quests.hexLegendPrefab = HexLegend();
    // The label is handed over and not its tween, which sits on the same object and can be fetched
    // from there.
    quests.questCompletedTextFeedback = &message;
    quests.cancelTooltipButton = &cancel;
    quests.tilesGrid = tilesGrid;
    quests.completeLevelQuestion = &question;
    // Comes after the row, the message and the finish button, so the tooltip is drawn over all of
    // them.
    BuildTooltip(page, quests);

    const engine::Ref<UI_Quests> owner = &quests;
    auto& cancelButton = cancel.AddComponent<UI_Button>();
    // A tap beside the tooltip can land anywhere on the page, so it closes without the button
    // sound.
    cancelButton.playButtonSound = false;
    cancelButton.OnClick.AddListener([owner] {
        if (owner) owner->OnRemoveTooltipClicked();
    });
    // The same listener runs for the tap that raises the question and the one that confirms it.
    // Telling them apart is up to UI_Quests, which holds the question panel.
    complete.AddComponent<UI_Button>().OnClick.AddListener([owner] {
        if (owner) owner->OnCompleteLevelClicked();
    });
    return quests;
}

} // namespace quillmere
