/*
 * Moves a strip of world pages and keeps the page's name, lock, arrows and balloon in step with
 * it. Drags shift the strip directly; a release or an arrow leads to StartSnap, and LateUpdate
 * then carries the strip to its target. The current world is read from GameManager whenever it is
 * needed, and a change of world is announced through WorldSelected. RemindStripPosition has to
 * record a resting strip before ChangeWorld, which measures its step from there. The coming-soon
 * page is no world: going there leaves the current index alone and hides the top panel.
 */
#include "ui/UI_LevelSelection.h"

#include <algorithm>
#include <cmath>

#include "art/SoundLibrary.h"
#include "audio/AudioManager.h"
#include "core/EventsManager.h"
#include "core/MPlayerPrefs.h"
#include "core/WorldData.h"
#include "core/WorldDatabase.h"
#include "engine/Animator.h"
#include "engine/Runtime.h"
#include "level/GameManager.h"
#include "tween/AnimationEvents.h"
#include "tween/RotationTweener.h"
#include "ui/ObjectSwitch.h"
#include "ui/UI_WorldTransiction.h"

namespace quillmere {

namespace {

// The separator goes in only once something has been joined: "A" and "B" give "A/B", and an empty
// list gives an empty string.
std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : "/") + name;
    return joined;
}

} // namespace

void UI_LevelSelection::Awake() {
    EventsManager::LevelButtonClick.Add(this, &UI_LevelSelection::OnLevelButtonClick);
    EventsManager::DragInput.Add(this, &UI_LevelSelection::OnDragInput);
    EventsManager::TouchInputUp.Add(this, &UI_LevelSelection::OnTouchInputUp);
    EventsManager::WorldUnlocked.Add(this, &UI_LevelSelection::OnWorldUnlock);

    if (worldsGrid) {
        engine::GameObject& strip = worldsGrid->GetGameObject();
        // Taken before the world pages are added, while the strip's first child is still the one
        // it came with.
        if (!strip.Children().empty()) comingSoonPage = strip.Children().front().get();
        for (std::int32_t i = 0; i < WorldCount(); ++i) {
            if (!worldLayoutPrefab) break;
            engine::GameObject& page = engine::Runtime::Current().Instantiate(worldLayoutPrefab, &strip.GetTransform());
            if (auto* layout = page.GetComponent<UI_WorldLayout>()) layout->Init(*WorldAt(i), i);
        }
        // The world pages were added behind it, so it is moved to the end before the grid is
        // arranged.
        if (comingSoonPage) comingSoonPage->SetSiblingIndex(static_cast<int>(strip.Children().size()) - 1);
        worldsGrid->Arrange();
    }
    ShowWorldName();
    ObjectSwitch::SetActive(pnl_Info, false);
    if (panelInfoTweener) panelInfoTweener->ResetTween(true);
}

void UI_LevelSelection::OnDestroy() {
    EventsManager::LevelButtonClick.Remove(this, &UI_LevelSelection::OnLevelButtonClick);
    EventsManager::DragInput.Remove(this, &UI_LevelSelection::OnDragInput);
    EventsManager::TouchInputUp.Remove(this, &UI_LevelSelection::OnTouchInputUp);
    EventsManager::WorldUnlocked.Remove(this, &UI_LevelSelection::OnWorldUnlock);
}

std::int32_t UI_LevelSelection::CurrentWorldIndex() const {
    const GameManager* game = GameManager::Instance();
    return game ? game->CurrentWorldIndex() : 0;
}

float UI_LevelSelection::ScrollStep() const {
    return worldsGrid ? worldsGrid->cellSize.x : 0.0f;
}

float UI_LevelSelection::AnimationDuration() const {
    if (!anim_Balloon) return 0.0f;
    const auto* animator = anim_Balloon->GetComponent<engine::Animator>();
    return animator ? animator->CurrentClipLength() : 0.0f;
}

// Searched on the first call and kept, so the pages must have been created by then; an empty
// result is searched for again next time.
const std::vector<engine::Ref<UI_WorldLayout>>& UI_LevelSelection::WorldLayouts() {
    if (m_WorldLayouts.empty())
        for (UI_WorldLayout* layout : GetGameObject().GetComponentsInChildren<UI_WorldLayout>(true))
            m_WorldLayouts.emplace_back(layout);
    return m_WorldLayouts;
}

engine::RectTransform* UI_LevelSelection::GridRect() {
    if (!m_GridRect && worldsGrid) m_GridRect = worldsGrid->GetGameObject().GetComponent<engine::RectTransform>();
    return m_GridRect.Get();
}

// Gives null for an index outside the list, which lets callers ask for the world before the first
// or after the last without a check of their own.
const WorldData* UI_LevelSelection::WorldAt(std::int32_t index) const {
    if (!worldDatabase || index < 0 || index >= WorldCount()) return nullptr;
    return worldDatabase->Worlds()[static_cast<std::size_t>(index)];
}

std::int32_t UI_LevelSelection::WorldCount() const {
    return worldDatabase ? static_cast<std::int32_t>(worldDatabase->Worlds().size()) : 0;
}

// Doubles as the test for which kind of page is in view: UpdateComingSoonPage hides the top panel
// on the way to the coming-soon page and shows it again on the way back.
bool UI_LevelSelection::TopPanelShown() const {
    return topPanel && topPanel->GetGameObject().ActiveSelf();
}

void UI_LevelSelection::PlaceStrip(glm::vec3 position) {
    if (engine::RectTransform* rect = GridRect()) rect->SetLocalPosition(position);
}

void UI_LevelSelection::RemindStripPosition() {
    if (engine::RectTransform* rect = GridRect()) rectPositionOnDragStart = rect->LocalPosition();
}

// Starts from wherever the strip is now, so a dragged strip glides on from under the finger. The
// drag count is spent here and begins again at 0.
void UI_LevelSelection::StartSnap(glm::vec3 target) {
    originSwipePosition = GridRect() ? GridRect()->LocalPosition() : glm::vec3(0.0f);
    targetSwipePosition = target;
    scrollProgress = 0.0f;
    swipeTime = 0.0f;
    swipeState = SwipeStates::Swiping;
}

void UI_LevelSelection::Wake() {
    UI_Page::Wake();
    // The counter leaves 0 here, so the first-visit balloon does not fly again on later visits.
    if (MPlayerPrefs::IsFirstLaunch() == 0) {
        if (const WorldData* world = WorldAt(CurrentWorldIndex())) PlayBalloon(*world);
        MPlayerPrefs::SetIsFirstLaunch(MPlayerPrefs::IsFirstLaunch() + 1);
    }
    // The inner max keeps the upper bound from falling below the lower one when there are no
    // worlds. A saved index of 7 with 5 worlds becomes 4.
    const std::int32_t selected = std::clamp(MPlayerPrefs::SelectedWorldIndex(), 0, std::max(0, WorldCount() - 1));
    if (worldName)
        if (const WorldData* world = WorldAt(selected)) worldName->text = world->WorldInfoName();
    // With cells 1080 wide, world 2 puts the strip at x = -2160.
    PlaceStrip(glm::vec3(StripPositionOf(selected), 0.0f, 0.0f));
    RemindStripPosition();
    ObjectSwitch::SetActive(anim_WorldUnlock, false);
    if (auto* fade = GetGameObject().GetComponent<ColorTweener>()) fade->Play();
    if (topPanel) {
        topPanel->GetGameObject().SetActive(true);
        topPanel->Play();
    }
    for (const auto& layout : WorldLayouts())
        if (layout && layout->worldIndex == selected) layout->StartCoroutine(layout->ExecuteLevelsPopupAnimation());
    if (const WorldData* world = WorldAt(selected))
        if (EventsManager::WorldSelected) EventsManager::WorldSelected.Raise(*world, selected);
    // Ends a snap left over from before; otherwise LateUpdate would pull the strip away from the
    // place just set.
    swipeState = SwipeStates::None;
    UpdateButtons();
}

void UI_LevelSelection::Sleep(Callback onClosed) {
    // Switched off before the closing tweens start, so drags and level clicks are ignored while
    // the page goes away.
    inputEnabled = false;
    // The world's info never waits open for the next visit.
    ObjectSwitch::SetActive(pnl_Info, false);
    if (panelInfoTweener) panelInfoTweener->ResetTween(true);
    if (auto* fade = GetGameObject().GetComponent<ColorTweener>()) fade->PlayReversed();
    // The callback is handed to the top panel's tween, or called directly when there is no such
    // panel, so the caller hears of the closing either way.
    if (topPanel)
        topPanel->Play(std::move(onClosed), true);
    else if (onClosed)
        onClosed();
}

void UI_LevelSelection::OnDragInput(glm::vec2 delta) {
    float x = delta.x;
    if (!inputEnabled || std::abs(x) <= kDeadZone) return;
    // Only a strip that is not snapping records its place; recording in mid-snap would make a
    // point between two worlds the base of the next step.
    if (swipeState == SwipeStates::None) {
        swipeState = SwipeStates::Started;
        RemindStripPosition();
    }
    scrollProgress += x;
    // Nothing lies before the first world, so the strip stops where the drag began. With progress
    // at -0.02 and a step of 0.05, the sum is 0.03 too far: the step shrinks to 0.02 and progress
    // ends at 0.
    if (CurrentWorldIndex() == 0 && scrollProgress > 0.0f) {
        x -= scrollProgress;
        scrollProgress = 0.0f;
    }
    // The next arrow is hidden on the coming-soon page and while a lock opens; leftward steps do
    // not move the strip then.
    if (x <= 0.0f && !Shown(nextWorldButton)) return;
    if (engine::RectTransform* rect = GridRect())
        rect->SetLocalPosition(rect->LocalPosition() + glm::vec3(scrollSpeed * x, 0.0f, 0.0f));
}

void UI_LevelSelection::OnTouchInputUp() {
    if (!inputEnabled || swipeState != SwipeStates::Started) return;
    // Progress is the sum of the drag's steps: 0.3 goes one page back, -0.3 one page on, and 0.2
    // snaps back to where the drag began.
    if (scrollProgress > kSwipeThreshold) {
        if (TopPanelShown()) {
            ChangeWorld(SwipeDirections::Right);
            UpdateButtons();
        } else {
            // UpdateComingSoonPage records the position afresh, so the dragged distance is undone
            // first; left in, it would shift the snap target by that much.
            PlaceStrip(rectPositionOnDragStart);
            UpdateComingSoonPage(SwipeDirections::Right);
        }
    } else if (scrollProgress >= -kSwipeThreshold) {
        ChangeWorld(SwipeDirections::None);
    } else if (CurrentWorldIndex() < WorldCount() - 1) {
        ChangeWorld(SwipeDirections::Left);
        UpdateButtons();
    } else if (!Shown(nextWorldButton)) {
        // A hidden next arrow bars the way on, as in OnDragInput, so no snap starts and the count
        // is dropped.
        scrollProgress = 0.0f;
    } else {
        PlaceStrip(rectPositionOnDragStart);
        UpdateComingSoonPage(SwipeDirections::Left);
    }
}

// Does not check that the neighbour exists; the callers rule out steps past either end. None keeps
// the world and only snaps the strip back.
void UI_LevelSelection::ChangeWorld(SwipeDirections direction) {
    std::int32_t next = CurrentWorldIndex();
    float step = 0.0f;
    if (direction == SwipeDirections::Left) {
        ++next;
        step = -ScrollStep();
    } else if (direction == SwipeDirections::Right) {
        --next;
        step = ScrollStep();
    }
    // Measured from the recorded position, not the dragged one. From -1080 with cells 1080 wide,
    // Left ends at -2160 however far the finger went.
    StartSnap(rectPositionOnDragStart + glm::vec3(step, 0.0f, 0.0f));
    if (direction != SwipeDirections::None) {
        if (btn_Info) btn_Info->Play();
        if (const WorldData* world = WorldAt(next))
            if (EventsManager::WorldSelected) EventsManager::WorldSelected.Raise(*world, next);
        // The birds are stopped on a change of world and restarted only over an open one: with 2
        // as the last unlocked world, moving to world 3 leaves them off.
        if (VFX_Birds) {
            VFX_Birds->Stop(true);
            const GameManager* game = GameManager::Instance();
            if (game && game->LastUnlockedWorld() >= next) VFX_Birds->Play();
        }
    }
    // Must follow WorldSelected, because it reads the current index from GameManager again instead
    // of using next.
    ShowWorldName();
    WorldLockAnimatorUpdate(next);
}

void UI_LevelSelection::WorldLockAnimatorUpdate(std::int32_t world) {
    // The unlock waits for the world it opened, wherever the player goes first.
    if (isWorldUnlocked && world == unlockedWorld) {
        // Cleared so that the opening plays once; later visits take the ordinary path below.
        isWorldUnlocked = false;
        // Makes UpdateButtons return early until OnWorldUnlockShown; otherwise the call that
        // follows ChangeWorld would bring the arrows straight back.
        unlockShowing = true;
        ObjectSwitch::SetActive(anim_WorldUnlock, true);
        if (auto* animator = anim_WorldUnlock ? anim_WorldUnlock->GetComponent<engine::Animator>() : nullptr)
            animator->SetTrigger(UnlockTrigger);
        ObjectSwitch::SetActive(prevWorldButton, false);
        ObjectSwitch::SetActive(nextWorldButton, false);
        return;
    }
    const GameManager* game = GameManager::Instance();
    const auto saved = game ? game->LoadWorld(world) : std::nullopt;
    // A world without saved data counts as not locked, so no lock is put over it.
    const bool locked = saved && !saved->isUnlocked;
    ObjectSwitch::SetActive(anim_WorldUnlock, locked);
    if (!locked) return;
    if (auto* turn = anim_WorldUnlock->GetComponentInChildren<RotationTweener>()) turn->Play();
    // A world opens when the one before it is finished.
    if (const WorldData* before = WorldAt(world - 1); before && lockedWorldText)
        lockedWorldText->text = "Finish " + before->WorldInfoName() + " to open";
}

void UI_LevelSelection::UpdateComingSoonPage(SwipeDirections direction) {
    // The step is taken from where the strip stands now, so a drag has to be undone before the
    // call.
    RemindStripPosition();
    const float step = direction == SwipeDirections::Left ? -ScrollStep() : ScrollStep();
    StartSnap(rectPositionOnDragStart + glm::vec3(step, 0.0f, 0.0f));
    const bool back = direction == SwipeDirections::Right;
    if (topPanel) topPanel->GetGameObject().SetActive(back);
    ObjectSwitch::SetActive(nextWorldButton, back);
    // The way out hid the lock, so coming back has to work out afresh whether the last world wears
    // one.
    if (back)
        WorldLockAnimatorUpdate(CurrentWorldIndex());
    else
        ObjectSwitch::SetActive(anim_WorldUnlock, false);
}

void UI_LevelSelection::LateUpdate() {
    if (swipeState != SwipeStates::Swiping) return;
    swipeTime += engine::Time::DeltaTime();
    // With the default 0.35 seconds, 0.175 gives 0.5. A duration of zero counts as finished, which
    // avoids the division and ends the snap in this frame.
    const float normalised = swipeDuration > 0.0f ? swipeTime / swipeDuration : 1.0f;
    // The clamp keeps a curve that leaves the range 0 to 1 from carrying the strip beyond either
    // end of the move.
    const float progress = std::clamp(swipeCurve.Evaluate(normalised), 0.0f, 1.0f);
    PlaceStrip(originSwipePosition + (targetSwipePosition - originSwipePosition) * progress);
    // Tested after the strip is placed, so the step that passes the duration still moves it.
    if (swipeTime >= swipeDuration) swipeState = SwipeStates::None;
}

void UI_LevelSelection::OnNextClick() {
    if (CurrentWorldIndex() >= WorldCount() - 1) {
        UpdateComingSoonPage(SwipeDirections::Left);
        return;
    }
    // Comes before the snap test, so the balloon and its tune go away even when the press itself
    // is ignored.
    HideBalloon();
    // In mid-snap the strip is between two worlds, and recording that place would put the next
    // target off the grid.
    if (swipeState == SwipeStates::Swiping) return;
    RemindStripPosition();
    ChangeWorld(SwipeDirections::Left);
}

void UI_LevelSelection::OnNextArrow() {
    // Read before the click, which may change the current world. After a move to the coming-soon
    // page, UpdateButtons would show the next arrow that was just hidden.
    const bool lastWorld = CurrentWorldIndex() >= WorldCount() - 1;
    OnNextClick();
    if (!lastWorld) UpdateButtons();
}

void UI_LevelSelection::OnPrevClick() {
    // On the coming-soon page the current world is still the last one, so going back is a strip
    // move without a change of world.
    if (!TopPanelShown()) {
        UpdateComingSoonPage(SwipeDirections::Right);
        return;
    }
    if (CurrentWorldIndex() == 0 || swipeState == SwipeStates::Swiping) return;
    RemindStripPosition();
    ChangeWorld(SwipeDirections::Right);
}

void UI_LevelSelection::UpdateButtons() {
    if (unlockShowing) return;
    ObjectSwitch::SetActive(prevWorldButton, CurrentWorldIndex() != 0);
    // Shown even in the last world, where it leads to the coming-soon page.
    ObjectSwitch::SetActive(nextWorldButton, true);
}

void UI_LevelSelection::OnWorldInfoClick() {
    if (!pnl_Info) return;
    if (!pnl_Info->ActiveSelf()) {
        // While the panel is open, drags and level clicks are ignored by the handlers that test
        // this flag.
        inputEnabled = false;
        pnl_Info->SetActive(true);
        if (const WorldData* world = WorldAt(CurrentWorldIndex())) {
            if (worldTooltipDescription) worldTooltipDescription->text = world->WorldInfoDescription();
            if (worldNewHex)
                worldNewHex->text = world->WorldNewHex().empty() ? "" : "New Tiles: " + JoinNames(world->WorldNewHex());
        }
        if (panelInfoTweener) panelInfoTweener->Play();
        return;
    }
    // Input comes back as soon as closing begins, without waiting for the tween.
    inputEnabled = true;
    // The callback holds its own reference to the panel and tests it, so it needs nothing from
    // this page when the tween ends.
    const engine::Ref<engine::GameObject> panel = pnl_Info;
    if (!panelInfoTweener) {
        panel->SetActive(false);
        return;
    }
    panelInfoTweener->Play(
        [panel] {
            if (panel) panel->SetActive(false);
        },
        true);
}

void UI_LevelSelection::OnWorldUnlockSFX() {
    if (EventsManager::SFX_WorldUnlock) EventsManager::SFX_WorldUnlock.Raise();
}

void UI_LevelSelection::OnWorldUnlockShown() {
    // Has to be cleared before UpdateButtons, which does nothing while it is set.
    unlockShowing = false;
    ObjectSwitch::SetActive(anim_WorldUnlock, false);
    UpdateButtons();
}

void UI_LevelSelection::OnLevelButtonClick(std::int32_t levelIndex) {
    if (!inputEnabled) return;
    // Without a black panel the level is selected at once; with one, only when its tween calls
    // back.
    if (!blackPanelTweener) {
        if (GameManager* game = GameManager::Instance()) game->SelectLevel(levelIndex);
        return;
    }
    blackPanelTweener->GetGameObject().SetActive(true);
    blackPanelTweener->Play([levelIndex] {
        if (GameManager* game = GameManager::Instance()) game->SelectLevel(levelIndex);
    });
}

void UI_LevelSelection::OnWorldUnlock(std::int32_t /*worldIndex*/) {
    // The waiting world is the one after the current, whatever index the event carries: in world 1
    // it is world 2. After the last world WorldAt gives null and no balloon flies.
    unlockedWorld = CurrentWorldIndex() + 1;
    if (const WorldData* world = WorldAt(unlockedWorld)) PlayBalloon(*world);
    isWorldUnlocked = true;
}

void UI_LevelSelection::PlayBalloon(const WorldData& world) {
    if (!anim_Balloon) return;
    if (auto* dress = anim_Balloon->GetComponent<UI_WorldTransiction>())
        dress->Init(world.ImageBalloon(), world.ImageSky(), world.ImageTerrain(), world.VFX().Resolve());
    // Shown afresh, so the flight starts from its beginning.
    anim_Balloon->SetActive(false);
    anim_Balloon->SetActive(true);
    // The world's tune plays over the flight, its volume following the world's curve.
    art::SoundLibrary& sounds = engine::Runtime::Current().Get<art::SoundLibrary>();
    const AudioManager::Clip tune = sounds.Find(world.WorldClip());
    // A missing tune or audio manager leaves the flight silent. A curve, when there is one, is
    // spread over the length of the balloon's clip.
    if (AudioManager* audio = AudioManager::Instance(); audio && tune) {
        if (const engine::AnimationCurve* curve = sounds.Curve(world.AudioCurve()))
            audio->Play(tune, *curve, AnimationDuration(), SoundTypes::SFX, false, 1.0f);
        else
            audio->Play(tune, SoundTypes::SFX);
        // Also stopped when the player moves on before it lands.
        m_BalloonTune = tune;
    }
    const engine::Ref<UI_LevelSelection> self = this;
    // On landing, the captured tune is stopped separately from HideBalloon, so it ends even when
    // the page reference no longer resolves.
    if (auto* relay = anim_Balloon->GetComponent<AnimationEvents>())
        relay->AddEvent(
            [self, tune] {
                if (self) self->HideBalloon();
                if (AudioManager* audio = AudioManager::Instance()) audio->Stop(tune);
            },
            true);
}

void UI_LevelSelection::HideBalloon() {
    ObjectSwitch::SetActive(anim_Balloon, false);
    if (!m_BalloonTune) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->Stop(m_BalloonTune);
    // Forgotten once stopped, so a second call, such as a landing after OnNextClick, finds no tune
    // here to stop.
    m_BalloonTune.reset();
}

void UI_LevelSelection::ShowWorldName() {
    if (!worldName) return;
    // With no world at the current index, the name already shown stays.
    if (const WorldData* world = WorldAt(CurrentWorldIndex())) worldName->text = world->WorldInfoName();
}

} // namespace quillmere
