/*
 * Builds the postcard page, hidden at first, and the button on an end page that opens it. Build
 * fills the fields of a UI_Screenshot on the page's root, and the page's buttons call back into it
 * through an engine::Ref. AddButton needs that finished page, since its click wakes it and then
 * asks it for the picture.
 */
#include "ui/PostcardLayout.h"

#include "ui/InterfaceBuilder.h"
#include "ui/InterfaceMotion.h"
#include "ui/UI_Button.h"

namespace quillmere {

namespace {

using B = InterfaceBuilder;

// The picture keeps the portrait screen's proportions.
constexpr glm::vec2 kPicture{560.0f, 996.0f};
// Adds a border of 20 on each side: 560 by 996 becomes 600 by 1036.
constexpr glm::vec2 kFrame = kPicture + glm::vec2(40.0f);

UI_Button& RoundButton(engine::GameObject& parent, const char* name, const Placement& placement, const char* glyph) {
    engine::GameObject& object = B::Element(parent, name, placement);
    B::Picture(object, B::kButton, "UI_Button");
    B::Picture(object, "img_Glyph", {{0.5f, 0.5f}, {0.0f, 6.0f}, placement.size * 0.58f}, B::kPanelSolid, glyph)
        .raycastTarget = false;
    return object.AddComponent<UI_Button>();
}

} // namespace

UI_Screenshot& PostcardLayout::Build(engine::GameObject& screen, const std::string& shareLink) {
    engine::GameObject& root = B::Stretched(screen, "pnl_Postcard");
    B::Picture(root, B::kShade);
    UI_Screenshot& page = root.AddComponent<UI_Screenshot>();
    page.shareLink = shareLink;
    const engine::Ref<UI_Screenshot> owner = &page;

    engine::GameObject& card = B::Element(root, "pnl_Card", {{0.5f, 0.5f}, {0.0f, 40.0f}, {900.0f, 1620.0f}});
    B::Picture(card, B::kPanelSolid, "UI_Panel");
    // The position is the frame's middle, so half its height comes off to put the top edge 60
    // below the card's: -60 - 518 = -578.
    engine::GameObject& frame = B::Element(card, "pnl_Frame", {{0.5f, 1.0f}, {0.0f, -60.0f - kFrame.y * 0.5f}, kFrame});
    B::Picture(frame, B::kInk.WithAlpha(0.85f));
    page.screenshotMask = frame.GetComponent<engine::RectTransform>();
    engine::GameObject& picture = B::Element(frame, "img_TempScreenshot", {{0.5f, 0.5f}, {0.0f, 0.0f}, kPicture});
    auto& shown = picture.AddComponent<engine::RawImage>();
    shown.raycastTarget = false;
    page.img_TempScreenshot = &shown;

    engine::GameObject& field = B::Element(card, "btn_Message", {{0.5f, 0.0f}, {0.0f, 380.0f}, {780.0f, 130.0f}});
    B::Picture(field, B::kInk.WithAlpha(0.08f), "UI_Pill");
    B::Label(field, "txt_Prompt", {{0.5f, 1.0f}, {0.0f, 30.0f}, {740.0f, 40.0f}}, "Your message", 30.0f,
             engine::Alignment::MiddleLeft, B::kInk.WithAlpha(0.55f));
    page.postcardMessage = &B::Label(field, "txt_Message", {{0.5f, 0.5f}, {0.0f, 0.0f}, {720.0f, 110.0f}}, "", 44.0f);
    field.AddComponent<UI_Button>().OnClick.AddListener([owner] {
        if (owner) owner->OnShowKeyboard();
    });

    RoundButton(card, "btn_Share", {{0.5f, 0.0f}, {-110.0f, 190.0f}, {170.0f, 170.0f}}, "UI_Share")
        .OnClick.AddListener([owner] {
            if (owner) owner->OnShareButtonClick();
        });
    RoundButton(card, "btn_Close", {{0.5f, 0.0f}, {110.0f, 190.0f}, {170.0f, 170.0f}}, "UI_Close")
        .OnClick.AddListener([owner] {
            if (owner) owner->GetGameObject().SetActive(false);
        });
    page.txt_Shared = &B::Label(card, "txt_Shared", {{0.5f, 0.0f}, {0.0f, 60.0f}, {860.0f, 80.0f}}, "", 28.0f);
    // Close only deactivates this same root, so the page with its parts is kept and can be opened
    // again.
    root.SetActive(false);
    return page;
}

void PostcardLayout::AddButton(UI_GameOver& endPage, UI_Screenshot& postcard) {
    // Both x values count from the end page's right edge. At 200 the 170-wide button begins 115
    // units beyond that edge, and at -130 it ends 45 units inside.
    const glm::vec3 hidden{200.0f, 200.0f, 0.0f};
    const glm::vec3 shown{-130.0f, 200.0f, 0.0f};
    UI_Button& button = RoundButton(endPage.GetGameObject(), "btn_Postcard",
                                    {{1.0f, 0.0f}, glm::vec2(hidden), {170.0f, 170.0f}}, "UI_Camera");
    endPage.screenShotButton = &InterfaceMotion::Slide(button.GetGameObject(), hidden, shown, 0.35f);
    const engine::Ref<UI_Screenshot> owner = &postcard;
    button.OnClick.AddListener([owner] {
        if (!owner) return;
        // The page starts inactive, so it is woken before it is asked for the picture.
        owner->Wake();
        owner->OnScreenShotButtonClick();
    });
}

} // namespace quillmere
