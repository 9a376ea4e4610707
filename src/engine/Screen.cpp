/*
 * Finds the screen through the current runtime and works out the default safe area on demand, so a
 * later SetSize needs no update of it.
 */
#include "engine/Screen.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {

Screen& Screen::Current() {
    return Runtime::Current().Get<Screen>();
}

void Screen::SetSize(int width, int height) {
    m_Width = std::max(1, width);
    m_Height = std::max(1, height);
}

Rect Screen::SafeArea() const {
    if (m_SafeArea) return *m_SafeArea;
    return {0.0f, 0.0f, static_cast<float>(m_Width), static_cast<float>(m_Height)};
}

} // namespace engine
