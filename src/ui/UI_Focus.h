#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"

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
// The focus shows as a ring from the first such key on, and hides as soon
// as the mouse or a finger is used, so pointer players never see it.
class UI_Focus : public engine::Component {
public:
    // The ring, added on top of the screen's canvas, and the focus with it.
    static UI_Focus& Build(engine::GameObject& canvas);

    engine::Ref<engine::Image> ring;

    bool Shown() const { return m_Shown; }
    UI_Button* Focused() const { return m_Focused.Get(); }
    bool Carrying() const { return m_Carrying; }

    // After the per-frame updates, so a screen's own keys (Escape for its
    // menu) see the frame before the focus acts on it.
    void LateUpdate() override;

private:
    bool PointerUsed(const engine::Input& input);
    void MoveFocus(const engine::Input& input);
    void Press();
    void Carry(const engine::Input& input);
    void PlaceRing();
    std::vector<UI_Button*> Candidates() const;
    UI_Button* Default(const std::vector<UI_Button*>& candidates) const;
    GridSlot* StartCell() const;

    engine::Ref<UI_Button> m_Focused;
    engine::Ref<GridSlot> m_Cell;
    bool m_Shown = false;
    bool m_Carrying = false;
    bool m_MouseSeen = false;
    glm::vec2 m_Mouse{0.0f};
};

} // namespace quillmere
