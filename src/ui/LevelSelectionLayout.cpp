/*
 * Builds the world selection page and fills a UI_LevelSelection with the parts it drives. Build
 * makes the page and that component first, then calls one helper per layer from the strip of
 * worlds up to the black panel, each layer lying over those before it. Taps come back to the
 * component through tested Refs, while animator events time the unlocking of a world and the end
 * of the balloon's flight. The back button alone is given an empty handler and goes out through
 * the reference parameter for the caller to bind.
 */
#include "ui/LevelSelectionLayout.h"

#include "core/WorldDatabase.h"
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/RawImage.h"
#include "tween/AnimationEvents.h"
#include "ui/InterfaceBuilder.h"
#include "ui/InterfaceMotion.h"
#include "ui/MenuArt.h"
#include "ui/MenuButtons.h"
#include "ui/UI_Button.h"
#include "ui/UI_WorldTransiction.h"
#include "ui/WorldMapLayout.h"

namespace quillmere {

namespace {

using B = InterfaceBuilder;

// This size is used for the strip's cells, the strip itself and the scroll speed, so one world
// always fills one reference screen.
constexpr glm::vec2 kScreen{1080.0f, 1920.0f};

engine::GameObject& ComingSoonPage(engine::GameObject& strip) {
    engine::GameObject& page = strip.CreateChild("pnl_ComingSoon");
    // No anchors or size are set, because the strip's grid sizes and places the page as one of its
    // cells.
    page.AddComponent<engine::RectTransform>();
    B::Picture(page, engine::Color::White(), MenuArt::ComingSoonSprite).raycastTarget = false;
    B::Label(page, "txt_ComingSoon", {{0.5f, 0.5f}, {0.0f, 260.0f}, {900.0f, 120.0f}}, "More worlds are coming", 72.0f);
    B::Label(page, "txt_ComingSoonHint", {{0.5f, 0.5f}, {0.0f, 170.0f}, {900.0f, 80.0f}},
             "Beyond the mist, new valleys are taking shape.", 40.0f, engine::Alignment::MiddleCenter,
             B::kInk.WithAlpha(0.7f));
    return page;
}

void Strip(engine::GameObject& page, UI_LevelSelection& selection, const WorldDatabase& worlds) {
    // One cell more than there are worlds, for the page announcing further ones. It also keeps the
    // count above zero for the division below when the database is empty.
    const float cells = static_cast<float>(worlds.Worlds().size() + 1);
    engine::GameObject& strip = page.CreateChild("grd_Worlds");
    auto& rect = strip.AddComponent<engine::RectTransform>();
    // The pivot sits on the first cell's centre, so the strip's x is 0 at world 0.
    rect.SetPivot({0.5f / cells, 0.5f});
    // With four worlds there are five cells: the strip is 5400 wide and its pivot is at 0.1, 540
    // units from the left edge. Each further world moves the strip by -1080, so world 2 is centred
    // at x = -2160.
    rect.SetSizeDelta({kScreen.x * cells, kScreen.y});
    auto& grid = strip.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = kScreen;
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 1;
    ComingSoonPage(strip);
    // Only the last page has been made here; the selection receives the grid and a page template
    // for the worlds themselves.
    selection.worldsGrid = &grid;
    selection.worldLayoutPrefab = WorldMapLayout::Page();
}

void TopBar(engine::GameObject& page, UI_LevelSelection& selection, engine::GameObject*& backButton) {
    const engine::Ref<UI_LevelSelection> owner = &selection;
    engine::GameObject& bar = B::Element(page, "pnl_Top", {{0.5f, 1.0f}, {0.0f, -130.0f}, {1000.0f, 200.0f}});
    B::Picture(bar, B::kPanel, "UI_Panel");
    // The bar is 200 high and pinned to the top edge, so at 260 it is wholly above the screen, its
    // lower edge 160 units clear. The end point repeats the y of the bar's placement; change both
    // together or the bar will rest somewhere else after sliding.
    selection.topPanel =
        &InterfaceMotion::Slide(bar, glm::vec3(0.0f, 260.0f, 0.0f), glm::vec3(0.0f, -130.0f, 0.0f), 0.35f);
    selection.worldName = &B::Label(bar, "txt_WorldName", {{0.5f, 0.5f}, {0.0f, 0.0f}, {620.0f, 110.0f}}, "", 70.0f);
    backButton =
        &MenuButtons::Glyph(bar, "btn_Back", {{0.0f, 0.5f}, {110.0f, 0.0f}, {130.0f, 130.0f}}, "UI_ArrowLeft", [] {});
    engine::GameObject& info =
        MenuButtons::Glyph(bar, "btn_Info", {{1.0f, 0.5f}, {-110.0f, 0.0f}, {130.0f, 130.0f}}, "UI_Info", [owner] {
            if (owner) owner->OnWorldInfoClick();
        });
    // The selection's btn_Info holds this tweener, not the button, so that it can draw the eye to
    // the button by playing the pulse.
    auto& pulse = info.AddComponent<ScaleTweener>();
    pulse.SetTweenDatas({TransformTweenData(0.3f, InterfaceMotion::Overshoot(), glm::vec3(0.8f), glm::vec3(1.0f))});
    selection.btn_Info = &pulse;
}

void Arrows(engine::GameObject& page, UI_LevelSelection& selection) {
    const engine::Ref<UI_LevelSelection> owner = &selection;
    selection.prevWorldButton = &MenuButtons::Glyph(
        page, "btn_PrevWorld", {{0.0f, 0.5f}, {80.0f, 0.0f}, {120.0f, 120.0f}}, "UI_ArrowLeft", [owner] {
            if (owner) owner->OnPrevClick();
        });
    selection.nextWorldButton = &MenuButtons::Glyph(
        page, "btn_NextWorld", {{1.0f, 0.5f}, {-80.0f, 0.0f}, {120.0f, 120.0f}}, "UI_ArrowRight", [owner] {
            if (owner) owner->OnNextArrow();
        });
}

// The lock's pictures and text all ignore the pointer, so although it lies over the strip it takes
// no taps.
void Lock(engine::GameObject& page, UI_LevelSelection& selection) {
    const engine::Ref<UI_LevelSelection> owner = &selection;
    engine::GameObject& lock = B::Element(page, "anim_WorldUnlock", {{0.5f, 0.5f}, {0.0f, 80.0f}, {420.0f, 420.0f}});
    B::Picture(lock, B::kPanel, "UI_Circle").raycastTarget = false;
    engine::Image& glyph =
        B::Picture(lock, "img_Lock", {{0.5f, 0.5f}, {0.0f, 0.0f}, {260.0f, 260.0f}}, B::kInk, "UI_Lock");
    glyph.raycastTarget = false;
    // The rocking is on the glyph and the opening tween on its parent, so the two motions do not
    // disturb each other, and the reason shrinks along with the lock.
    InterfaceMotion::Wobble(glyph.GetGameObject(), 8.0f, 0.8f);
    engine::GameObject& reason = B::Element(lock, "pnl_LockReason", {{0.5f, 0.0f}, {0.0f, -70.0f}, {760.0f, 96.0f}});
    B::Picture(reason, B::kPanelSolid, "UI_Pill").raycastTarget = false;
    selection.lockedWorldText =
        &B::Label(reason, "txt_LockReason", {{0.5f, 0.5f}, {0.0f, 0.0f}, {720.0f, 96.0f}}, "", 42.0f);
    selection.lockedWorldText->raycastTarget = false;
    auto& open = lock.AddComponent<ScaleTweener>();
    // The lock swells to 1.25 and then shrinks to nothing, taking 0.6 s in all. The Unlock clip
    // lasts 1.2 s, so the lock has been gone for 0.6 s when the final event fires.
    open.SetTweenDatas({TransformTweenData(0.25f, InterfaceMotion::EaseOut(), glm::vec3(1.0f), glm::vec3(1.25f)),
                        TransformTweenData(0.35f, InterfaceMotion::EaseOut(), glm::vec3(1.25f), glm::vec3(0.0f))});
    auto& animator = lock.AddComponent<engine::Animator>();
    animator.AddClip({"Idle", 1.0f, true, {}});
    // The event names here must match those bound below exactly, as the strings are the only link
    // between the clip and its handlers.
    animator.AddClip(
        {"Unlock", 1.2f, false, {{0.0f, "OpenLock"}, {0.3f, "OnWorldUnlockSFX"}, {1.2f, "OnWorldUnlockShown"}}});
    animator.SetDefaultClip("Idle");
    animator.MapTrigger(UI_LevelSelection::UnlockTrigger, "Unlock");
    const engine::Ref<ScaleTweener> scale = &open;
    animator.BindEvent("OpenLock", [scale](const engine::AnimationEvent&) {
        if (scale) scale->Play();
    });
    animator.BindEvent("OnWorldUnlockSFX", [owner](const engine::AnimationEvent&) {
        if (owner) owner->OnWorldUnlockSFX();
    });
    animator.BindEvent("OnWorldUnlockShown", [owner, scale](const engine::AnimationEvent&) {
        // The opening tween ends at scale zero, so it is reset before the selection is told;
        // otherwise the lock would still be shrunk away when next needed.
        if (scale) scale->ResetTween(false);
        if (owner) owner->OnWorldUnlockShown();
    });
    selection.anim_WorldUnlock = &lock;
}

void InfoPanel(engine::GameObject& page, UI_LevelSelection& selection) {
    const engine::Ref<UI_LevelSelection> owner = &selection;
    engine::GameObject& card = B::Element(page, "pnl_Info", {{0.5f, 1.0f}, {0.0f, -520.0f}, {900.0f, 520.0f}});
    B::Picture(card, B::kPanelSolid, "UI_Panel");
    // The whole card is a button with the same handler as the info button in the top bar, so a tap
    // on either takes the same path.
    card.AddComponent<UI_Button>().OnClick.AddListener([owner] {
        if (owner) owner->OnWorldInfoClick();
    });
    selection.worldTooltipDescription =
        &B::Label(card, "txt_Description", {{0.5f, 1.0f}, {0.0f, -210.0f}, {800.0f, 340.0f}}, "", 48.0f);
    selection.worldNewHex = &B::Label(card, "txt_NewHex", {{0.5f, 0.0f}, {0.0f, 70.0f}, {800.0f, 80.0f}}, "", 44.0f,
                                      engine::Alignment::MiddleCenter, B::kInk.WithAlpha(0.8f));
    selection.pnl_Info = &card;
    selection.panelInfoTweener = &InterfaceMotion::Pop(card, 0.25f);
}

void Balloon(engine::GameObject& page, UI_LevelSelection& selection) {
    engine::GameObject& flight = B::Stretched(page, "anim_Balloon");
    auto& dress = flight.AddComponent<UI_WorldTransiction>();
    engine::Image& sky = B::Picture(B::Stretched(flight, "img_Sky"), engine::Color::White());
    dress.img_Sky = &sky;
    engine::GameObject& terrain = B::Element(flight, "img_Terrain", {{0.5f, 0.0f}, {0.0f, 300.0f}, {1080.0f, 600.0f}});
    dress.img_Terrain = &terrain.AddComponent<engine::RawImage>();
    dress.img_Terrain->raycastTarget = false;
    engine::Image& balloon =
        B::Picture(flight, "img_Balloon", {{0.5f, 0.0f}, {0.0f, -300.0f}, {380.0f, 475.0f}}, engine::Color::White());
    balloon.raycastTarget = false;
    dress.img_Balloon = &balloon;
    // Pinned to the lower edge and 475 high, the balloon starts with its top 62.5 units below the
    // screen and ends with its underside at 2062.5, above the 1920 of the reference height.
    auto& rise = InterfaceMotion::Slide(balloon.GetGameObject(), glm::vec3(-120.0f, -300.0f, 0.0f),
                                        glm::vec3(160.0f, 2300.0f, 0.0f), LevelSelectionLayout::kFlightSeconds);
    rise.SetPlayType(TweenPlayTypes::PlayOnEnable);
    auto& relay = flight.AddComponent<AnimationEvents>();
    auto& animator = flight.AddComponent<engine::Animator>();
    // The clip moves nothing itself and serves as a timer. It shares its length with the balloon's
    // slide, so the event that runs the relay's list comes as the balloon finishes; keep both on
    // the same constant.
    animator.AddClip({"Flight",
                      LevelSelectionLayout::kFlightSeconds,
                      false,
                      {{LevelSelectionLayout::kFlightSeconds, "ExecuteEventsInOrder"}}});
    animator.SetDefaultClip("Flight");
    const engine::Ref<AnimationEvents> events = &relay;
    animator.BindEvent("ExecuteEventsInOrder", [events](const engine::AnimationEvent&) {
        if (events) events->ExecuteEventsInOrder();
    });
    // Switched off once everything is wired, so the slide, which plays on enable, waits until the
    // selection activates the flight.
    flight.SetActive(false);
    selection.anim_Balloon = &flight;
}

// Birds drift over a world that is open.
void Birds(engine::GameObject& page, UI_LevelSelection& selection) {
    engine::GameObject& flock = page.CreateChild("VFX_Birds");
    auto& birds = flock.AddComponent<engine::ParticleSystem>();
    birds.startColor = B::kInk.WithAlpha(0.5f);
    // The birds wait to be started through VFX_Birds instead of appearing along with the page.
    birds.playOnAwake = false;
    selection.VFX_Birds = &birds;
}

void BlackPanel(engine::GameObject& page, UI_LevelSelection& selection) {
    engine::GameObject& black = B::Stretched(page, "pnl_Black");
    B::Picture(black, engine::Color::Black().WithAlpha(0.0f));
    // This runs from clear to black, the reverse of the level screen's panel, so playing it
    // forward covers the map.
    selection.blackPanelTweener =
        &InterfaceMotion::Fade(black, engine::Color::Black().WithAlpha(0.0f), engine::Color::Black(), 0.4f);
    // While inactive, the full-screen picture cannot take taps meant for the layers below, so it
    // must be activated before the fade can show.
    black.SetActive(false);
}

} // namespace

UI_LevelSelection& LevelSelectionLayout::Build(engine::GameObject& canvas, const WorldDatabase& worlds,
                                               engine::GameObject*& backButton) {
    engine::GameObject& page = B::Stretched(canvas, "pnl_LevelSelection");
    // The page has no picture of its own, so this group gives the fade an alpha to work on, and
    // the whole page fades as one.
    page.AddComponent<engine::CanvasGroup>();
    InterfaceMotion::Fade(page, engine::Color::White().WithAlpha(0.0f), engine::Color::White(), 0.3f);
    UI_LevelSelection& selection = page.AddComponent<UI_LevelSelection>();
    selection.worldDatabase = &worlds;
    selection.scrollSpeed = kScreen.x;
    Strip(page, selection, worlds);
    Lock(page, selection);
    Arrows(page, selection);
    TopBar(page, selection, backButton);
    InfoPanel(page, selection);
    Birds(page, selection);
    Balloon(page, selection);
    BlackPanel(page, selection);
    return selection;
}

} // namespace quillmere
