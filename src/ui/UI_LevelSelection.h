#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include <memory>

#include "engine/AnimationCurve.h"
#include "engine/AudioClip.h"
#include "engine/GameObject.h"
#include "engine/GridLayoutGroup.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "tween/ColorTweener.h"
#include "tween/PositionTweener.h"
#include "tween/ScaleTweener.h"
#include "ui/UI_Page.h"
#include "ui/UI_WorldLayout.h"

namespace quillmere {

class WorldData;
class WorldDatabase;

// The page on which the player browses the worlds and picks a level. The
// worlds lie side by side on a strip, one map page each and a coming-soon
// page after the last; a swipe or an arrow moves one world at a time and the
// strip snaps to it along its curve. Locked worlds wear a lock, open ones
// birds; the balloon flies on the first visit and when a world has just
// been opened, whose lock then breaks open the first time it is shown.
class UI_LevelSelection : public UI_Page {
public:
    enum class SwipeDirections { None = 0, Left = 1, Right = 2 };
    enum class SwipeStates { None = 0, Started = 1, Swiping = 2 };

    // A release past a quarter of the screen width changes the world.
    static constexpr float kSwipeThreshold = 0.25f;
    // Drag steps this small (in viewport widths) are a resting finger.
    static constexpr float kDeadZone = 0.01f;
    static constexpr const char* UnlockTrigger = "isWorldUnlock";

    engine::Ref<engine::GameObject> anim_Balloon;
    engine::Template worldLayoutPrefab;
    const WorldDatabase* worldDatabase = nullptr;
    engine::Ref<engine::ParticleSystem> VFX_Birds;
    engine::Ref<engine::GameObject> anim_WorldUnlock;
    // Under the lock: which world opens the locked one.
    engine::Ref<engine::Text> lockedWorldText;
    engine::Ref<engine::Text> worldName;
    engine::Ref<engine::GridLayoutGroup> worldsGrid;
    engine::Ref<PositionTweener> topPanel;
    engine::Ref<ColorTweener> blackPanelTweener;
    engine::Ref<engine::GameObject> prevWorldButton;
    engine::Ref<engine::GameObject> nextWorldButton;
    engine::Ref<engine::GameObject> pnl_Info;
    engine::Ref<ScaleTweener> panelInfoTweener;
    engine::Ref<ScaleTweener> btn_Info;
    engine::Ref<engine::Text> worldTooltipDescription;
    engine::Ref<engine::Text> worldNewHex;
    // Strip movement per viewport width dragged.
    float scrollSpeed = 1080.0f;
    float swipeDuration = 0.35f;
    engine::AnimationCurve swipeCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    std::int32_t CurrentWorldIndex() const;
    float ScrollStep() const;
    // The length of the balloon's current flight.
    float AnimationDuration() const;
    const std::vector<engine::Ref<UI_WorldLayout>>& WorldLayouts();
    engine::RectTransform* GridRect();
    SwipeStates SwipeState() const { return swipeState; }
    float ScrollProgress() const { return scrollProgress; }
    bool IsWorldUnlockPending() const { return isWorldUnlocked; }
    // The strip's local x for a world.
    float StripPositionOf(std::int32_t world) const { return -static_cast<float>(world) * ScrollStep(); }

    void Wake() override;
    void Sleep(Callback onClosed) override;

    // Bound to the arrows, the info button and the balloon's events.
    void OnPrevClick();
    void OnNextClick();
    // The next arrow: on, and its arrows updated unless it opened the coming-soon page.
    void OnNextArrow();
    void UpdateButtons();
    void OnWorldInfoClick();
    bool WorldInfoShown() const { return Shown(pnl_Info); }
    void OnWorldUnlockSFX();
    // The end of the lock's opening: the arrows come back.
    void OnWorldUnlockShown();

    void OnLevelButtonClick(std::int32_t levelIndex);
    void OnDragInput(glm::vec2 delta);
    void OnTouchInputUp();
    void OnWorldUnlock(std::int32_t worldIndex);

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    std::int32_t WorldCount() const;

private:
    const WorldData* WorldAt(std::int32_t index) const;
    bool TopPanelShown() const;
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object && object->ActiveSelf(); }
    void PlaceStrip(glm::vec3 position);
    void StartSnap(glm::vec3 target);
    void ChangeWorld(SwipeDirections direction);
    void WorldLockAnimatorUpdate(std::int32_t world);
    void UpdateComingSoonPage(SwipeDirections direction);
    void ShowWorldName();
    void RemindStripPosition();
    // The balloon flies with the world's tune, which stops when it lands.
    void PlayBalloon(const WorldData& world);
    void HideBalloon();

    float swipeTime = 0.0f;
    SwipeStates swipeState = SwipeStates::None;
    glm::vec3 originSwipePosition{0.0f};
    glm::vec3 targetSwipePosition{0.0f};
    glm::vec3 rectPositionOnDragStart{0.0f};
    float scrollProgress = 0.0f;
    std::vector<engine::Ref<UI_WorldLayout>> m_WorldLayouts;
    engine::Ref<engine::RectTransform> m_GridRect;
    bool isWorldUnlocked = false;
    // The world whose opening is waiting to be shown.
    std::int32_t unlockedWorld = -1;
    // The lock is opening; the arrows stay hidden until it has.
    bool unlockShowing = false;
    engine::Ref<engine::GameObject> comingSoonPage;
    std::shared_ptr<engine::AudioClip> m_BalloonTune;
};

} // namespace quillmere
