#pragma once

namespace quillmere {

// The element a colour tweener colours. TextMesh stands for a separate text
// element with inline sprites; the engine's one text element serves both, so
// it is never chosen.
enum class VisualComponentTypes {
    None = 0,
    Image = 1,
    Text = 2,
    TextMesh = 3,
    Sprite = 4,
    Mesh = 5,
    CanvasGroup = 6,
};

} // namespace quillmere
