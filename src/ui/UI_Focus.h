#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "ui/FocusHints.h"
#include "ui/FocusMoves.h"

namespace engine {
class GameObject;
class Input;
} // namespace engine

namespace quillmere {

class GridSlot;
class UI_Button;

// Play without a pointer. Arrows, Tab (Shift+Tab back), a game controller's
// pad or left stick move a focus over the buttons a finger could tap now,
// tray tiles among them; Enter, Space or A presses the focused one. A tray
// tile picked this way is carried from cell to cell by the same moves and
// laid down with the same press where it fits; Escape or B puts it back.
// The focus shows as a ring from the first such key on, with a line of the
// keys (or the controller's buttons, whichever was used last) that do
// something now; both hide as soon as the mouse or a finger is used, so
// pointer players never see them. While a message is typed the keys are
// letters and the focus stands still.
class UI_Focus : public engine::Component {
public:
    // The ring, added on top of the screen's canvas, and the focus with it.
    static UI_Focus& Build(engine::GameObject& canvas);

    // Seconds between two looks at what the screen offers, while the hints show.
    static constexpr float kHintsRefresh = 0.25f;

    engine::Ref<engine::Image> ring;
    engine::Ref<engine::GameObject> pnl_Hints;
    engine::Ref<engine::Text> txt_Hints;

    bool Shown() const { return m_Shown; }
    UI_Button* Focused() const { return m_Focused.Get(); }
    bool Carrying() const { return m_Carrying; }
    // Whether the last key that acted was a game controller's.
    bool Controller() const { return m_Controller; }

    // After the per-frame updates, so a screen's own keys (Escape for its
    // menu) see the frame before the focus acts on it.
    void LateUpdate() override;

private:
    bool PointerUsed(const engine::Input& input);
    void MoveFocus(const engine::Input& input, const std::vector<glm::vec2>& moves);
    void Press();
    void Carry(const engine::Input& input, const std::vector<glm::vec2>& moves);
    bool NoteDevice(const engine::Input& input);
    bool Typing() const;
    void PlaceRing();
    void ShowHints(bool acted);
    FocusHints::Context HintContext() const;
    std::vector<UI_Button*> Candidates() const;
    UI_Button* Default(const std::vector<UI_Button*>& candidates) const;
    GridSlot* StartCell() const;

    FocusMoves m_Moves;
    engine::Ref<UI_Button> m_Focused;
    engine::Ref<GridSlot> m_Cell;
    bool m_Shown = false;
    bool m_Carrying = false;
    bool m_Controller = false;
    float m_HintsAge = 0.0f;
    bool m_MouseSeen = false;
    glm::vec2 m_Mouse{0.0f};
};

} // namespace quillmere
