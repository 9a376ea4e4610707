#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace quillmere {

class GridSlot;
class Tile;

// The hints of a tutorial level, one at a time. Each hint waits for one kind
// of player action; that action hides it and shows the next. The camera may
// not be orbited while a hint is up. Outside tutorial levels, or without
// hints, the component goes to sleep on its first frame and never wakes.
// While a tile is carried the hint's card waits at the foot of the screen,
// where the tray was, so it never covers the cells under the tile.
class UI_Tutorial : public engine::Component {
public:
    enum class TutorialEventType : std::int32_t {
        QUEST = 0,
        TILE = 1,
        ROTATION = 2,
        PLACEMENT = 3,
        UNDO = 4,
        TOUCH = 5,
    };

    struct TutorialEvent {
        engine::Template tutorial;
        TutorialEventType type = TutorialEventType::TOUCH;
    };

    // The names used by the level files; empty for a value outside the list.
    static std::string_view NameOf(TutorialEventType type);
    static std::optional<TutorialEventType> TypeNamed(std::string_view name);

    // The name of each hint's card, the part that moves aside.
    static constexpr const char* kCardName = "pnl_Hint";

    std::vector<TutorialEvent> tutorials;
    std::vector<engine::Ref<engine::GameObject>> tutorialObject;
    bool enabledTutorial = false;
    // Where a card waits while a tile is carried: the foot of the screen, in canvas units.
    glm::vec2 carriedCardPosition{0.0f, 190.0f};
    std::int32_t currentTutorialIndex = 0;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void OnQuestTooltipUpdate(bool shown);
    void OnTileSelected(const Tile& tile);
    void OnRotateTileInput(std::int32_t step);
    void OnTilePlaced(const std::vector<GridSlot*>& slots);
    void OnUndo();
    void OnTouchInputUp();
    void OnBeginPlacement();
    void OnEndPlacement(bool placed);

    // The hint on screen, or null while asleep.
    engine::GameObject* CurrentHint() const;

private:
    void Begin();
    void OnTutorialEvent(TutorialEventType type);
    void EndTest();
    void Sleep();
    void RemoveHandlers();
    void ShowHint(std::size_t index, bool shown) const;
    // Moves every card aside, or back to where its hint put it.
    void MoveCardsAside(bool aside);

    bool m_Listening = false;
    struct CardHome {
        engine::Ref<engine::RectTransform> card;
        glm::vec2 anchor{0.5f};
        glm::vec2 position{0.0f};
    };
    std::vector<CardHome> m_Cards;
};

} // namespace quillmere
