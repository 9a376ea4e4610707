#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The on-screen keyboard. Without one (the desktop) the physical keyboard
// stands in: the frame's typed text is added up to the character limit,
// Backspace takes the last character away, Enter confirms and Escape cancels
// (a game controller's A and B as well).
// A keyboard reads the frame's keys the first time its status is asked in
// that frame, so whoever waits for it drives it.
class TouchScreenKeyboard {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };
    enum class KeyboardType { Default, ASCIICapable };

    static std::shared_ptr<TouchScreenKeyboard> Open(std::string text, KeyboardType type = KeyboardType::Default);

    // The most characters the text may hold; 0 for no limit.
    int characterLimit = 0;

    Status GetStatus();
    const std::string& Text() const { return m_Text; }

    // What a player does on the keyboard.
    void Type(std::string_view typed);
    void Erase();
    void Confirm() { Close(Status::Done); }
    void Cancel() { Close(Status::Canceled); }
    void LoseFocus() { Close(Status::LostFocus); }

private:
    TouchScreenKeyboard(std::string text, KeyboardType type) : m_Text(std::move(text)), m_Type(type) {}
    void ReadFrame();
    void Close(Status status);

    std::string m_Text;
    KeyboardType m_Type;
    Status m_Status = Status::Visible;
    int m_ReadFrame = -1;
};

} // namespace engine
