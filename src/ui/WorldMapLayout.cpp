/*
 * Describes a world's map page and its marker as templates, and paints the pictures they use. Page
 * and Marker only pair a name with a builder function, so objects appear when the runtime
 * instantiates them. BuildPage stacks background, path and level buttons, and leaves the marker's
 * template in the UI_WorldLayout, whose Init makes the instance. The builders refer to pictures by
 * name, and RegisterArt supplies the map's own under those names.
 */
#include "ui/WorldMapLayout.h"

#include "art/MenuPictures.h"
#include "art/Palette.h"
#include "art/PictureLibrary.h"
#include "engine/Runtime.h"
#include "engine/SpriteRegistry.h"
#include "ui/Btn_Level.h"
#include "ui/InterfaceBuilder.h"
#include "ui/InterfaceMotion.h"
#include "ui/UI_LevelIcon.h"
#include "ui/UI_WorldLayout.h"

namespace quillmere {

namespace {

using B = InterfaceBuilder;

constexpr glm::vec2 kPage{1080.0f, 1920.0f};
constexpr float kPlate = 210.0f;

// The star panels: entry k holds k stars; entry 0 the one passed mark.
void StarPanels(engine::GameObject& panel, UI_LevelIcon& icon) {
    for (int k = 0; k <= 3; ++k) {
        engine::GameObject& stars = B::Stretched(panel, "pnl_Stars" + std::to_string(k));
        // Entry 0 still needs one picture for its mark, hence at least one.
        const int count = std::max(k, 1);
        const float step = 58.0f;
        for (int i = 0; i < count; ++i) {
            // Centres the row on the panel: three stars stand at -58, 0 and 58, two at -29 and 29,
            // one at 0.
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * step;
            B::Picture(stars, "img_Star" + std::to_string(i), {{0.5f, 0.5f}, {x, 0.0f}, {54.0f, 54.0f}},
                       engine::Color::White(), "UI_StarEmpty")
                .raycastTarget = false;
        }
        icon.panelStars.emplace_back(&stars);
    }
}

void LevelButton(engine::GameObject& page, int index) {
    const glm::vec2 spot = art::MenuPictures::LevelSpots()[static_cast<std::size_t>(index)];
    // Spots are fractions of the page, while the button is anchored at the centre, so half is
    // taken off first: (0.25, 0.75) becomes (-270, 480).
    engine::GameObject& object = B::Element(page, "btn_Level" + std::to_string(index),
                                            {{0.5f, 0.5f}, (spot - glm::vec2(0.5f)) * kPage, {kPlate, kPlate}});
    InterfaceMotion::Pop(object, 0.3f);
    Btn_Level& button = object.AddComponent<Btn_Level>();
    button.lockedLevelSprite = WorldMapLayout::LockedPlateSprite;
    button.unlockedLevelSprite = WorldMapLayout::PlateSprite;
    button.normalRankPanelSprite = WorldMapLayout::RankPanelSprite;
    button.platinumRankPanelSprite = WorldMapLayout::CrownedRankPanelSprite;

    engine::Image& base = B::Picture(object, "img_Base", {{0.5f, 0.5f}, {0.0f, 0.0f}, {kPlate, kPlate}}, B::kPanelSolid,
                                     WorldMapLayout::PlateSprite);
    // The tap's tween sits on the plate and not on the button's object, so it does not compete
    // with the pop for the same scale.
    auto& tap = base.GetGameObject().AddComponent<ScaleTweener>();
    tap.SetTweenDatas({TransformTweenData(0.18f, InterfaceMotion::Overshoot(), glm::vec3(0.85f), glm::vec3(1.0f))});
    button.levelBase = &base;
    button.SetImage(&base);

    engine::Image& panel = B::Picture(object, "pnl_Rank", {{0.5f, 0.0f}, {0.0f, -10.0f}, {200.0f, 74.0f}}, B::kPanel,
                                      WorldMapLayout::RankPanelSprite);
    // The rank panel, crown and number all refuse taps, so that a tap on them reaches the plate.
    panel.raycastTarget = false;
    button.rankPanel = &panel;
    engine::GameObject& iconObject = B::Stretched(panel.GetGameObject(), "UI_LevelIcon");
    UI_LevelIcon& icon = iconObject.AddComponent<UI_LevelIcon>();
    icon.rankScoredSprite = "UI_Star";
    icon.rankUnscoredSprite = "UI_StarEmpty";
    icon.passedSprite = "UI_Check";
    icon.notPassedSprite = "UI_Close";
    StarPanels(iconObject, icon);
    engine::Image& crown = B::Picture(object, "img_Crown", {{0.5f, 1.0f}, {0.0f, 0.0f}, {96.0f, 72.0f}},
                                      engine::Color::White(), "UI_Crown");
    crown.raycastTarget = false;
    icon.crown = &crown.GetGameObject();
    engine::Text& number = B::Label(object, "txt_Level", {{0.5f, 0.5f}, {0.0f, 10.0f}, {160.0f, 100.0f}}, "", 72.0f);
    number.raycastTarget = false;
    icon.levelNameText = &number;
}

void BuildPage(engine::GameObject& root) {
    // The root gets its rectangle before the children that stretch over it.
    root.AddComponent<engine::RectTransform>();
    UI_WorldLayout& layout = root.AddComponent<UI_WorldLayout>();
    layout.marker = WorldMapLayout::Marker();
    layout.YOffset = {0.0f, 14.0f};
    // Despite its name this shifts the marker upwards: 210 * 0.62 = 130.2, about 25 above the
    // plate's top edge, which is 105 from its centre.
    layout.XOffset = {0.0f, kPlate * 0.62f};
    engine::Image& background = B::Picture(B::Stretched(root, "img_Background"), engine::Color::White());
    background.raycastTarget = false;
    layout.backgroundImage = &background;
    // The path starts at alpha 0, like its fade, and so stays unseen until the popup routine plays
    // that fade after the last button.
    engine::Image& path =
        B::Picture(B::Stretched(root, "img_Path"), B::kPanelSolid.WithAlpha(0.0f), WorldMapLayout::PathSprite);
    path.raycastTarget = false;
    InterfaceMotion::Fade(path.GetGameObject(), B::kPanelSolid.WithAlpha(0.0f), B::kPanelSolid.WithAlpha(0.9f), 0.5f);
    layout.pathImage = &path;
    // The name's number and the spot both come from i, and LevelSpots must hold at least seven
    // entries. UI_WorldLayout gives level i to the i-th button it finds, so keep the creation
    // order.
    for (int i = 0; i < 7; ++i) LevelButton(root, i);
}

void BuildMarker(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({96.0f, 120.0f});
    B::Picture(root, B::kAccent, WorldMapLayout::MarkerSprite).raycastTarget = false;
    // This is the ScaleTweener that UpdateMarker looks for to show and hide the marker.
    InterfaceMotion::Pop(root, 0.25f);
    auto& bob = root.AddComponent<PositionTweener>();
    // Both positions are fillers; UpdateMarker sets the real top and bottom before it plays the
    // tween.
    bob.SetTweenDatas({TransformTweenData(0.7f, engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f),
                                          glm::vec3(0.0f), glm::vec3(0.0f))});
    // UpdateMarker passes this loop type on when it starts the bob, so the choice is made here.
    bob.SetLoopType(TweenLoopTypes::PingPong);
}

void Paint(engine::Runtime& runtime, const std::string& name, glm::ivec2 size, art::PictureLibrary::Painter paint) {
    auto& library = runtime.Get<art::PictureLibrary>();
    // A name already in the library is skipped, so calling RegisterArt again does not paint twice.
    if (!library.Has(name)) library.Add(runtime.Get<engine::SpriteRegistry>(), name, size, std::move(paint));
}

} // namespace

engine::Template WorldMapLayout::Page() {
    return {PageTemplateName, &BuildPage};
}

engine::Template WorldMapLayout::Marker() {
    return {MarkerTemplateName, &BuildMarker};
}

void WorldMapLayout::RegisterArt(engine::Runtime& runtime) {
    // A quarter of the page's 1080 by 1920, so the stretched path keeps its proportions.
    Paint(runtime, PathSprite, {270, 480}, [](glm::ivec2 s) { return art::MenuPictures::WorldPath(s); });
    Paint(runtime, PlateSprite, {128, 128}, [](glm::ivec2 s) { return art::MenuPictures::LevelPlate(s, false); });
    Paint(runtime, LockedPlateSprite, {128, 128}, [](glm::ivec2 s) { return art::MenuPictures::LevelPlate(s, true); });
    Paint(runtime, RankPanelSprite, {200, 74}, [](glm::ivec2 s) { return art::MenuPictures::RankPanel(s, false); });
    Paint(runtime, CrownedRankPanelSprite, {200, 74},
          [](glm::ivec2 s) { return art::MenuPictures::RankPanel(s, true); });
    // Painted white so that the tint given in BuildMarker decides its colour.
    Paint(runtime, MarkerSprite, {96, 120},
          [](glm::ivec2 s) { return art::MenuPictures::Marker(s, engine::Color::White()); });
}

} // namespace quillmere
