#pragma once

#include <optional>

#include "engine/Rect.h"

namespace engine {

// The screen the game draws on, as the backend (or a test) reports it: size
// in pixels, pixel density, and the safe area clear of notches and rounded
// corners. Pixels count from the bottom left. Until a safe area is set it is
// the whole screen, and it keeps following the size.
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 160.0f;

    // The current runtime's screen.
    static Screen& Current();

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // At least one pixel each way, so ratios of the size stay finite.
    void SetSize(int width, int height);

    float Dpi() const { return m_Dpi; }
    void SetDpi(float dpi) { m_Dpi = dpi; }

    Rect SafeArea() const;
    void SetSafeArea(Rect area) { m_SafeArea = area; }
    // Back to the whole screen.
    void ResetSafeArea() { m_SafeArea.reset(); }

private:
    int m_Width = kDefaultWidth;
    int m_Height = kDefaultHeight;
    float m_Dpi = kDefaultDpi;
    std::optional<Rect> m_SafeArea;
};

} // namespace engine
