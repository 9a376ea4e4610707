#include "engine/TouchScreenKeyboard.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

namespace engine {

namespace {

// The length in bytes of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text)
        if (!IsContinuation(static_cast<unsigned char>(c))) ++count;
    return count;
}

} // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text, KeyboardType type) {
    std::shared_ptr<TouchScreenKeyboard> keyboard(new TouchScreenKeyboard(std::move(text), type));
    // The key that opened it (Enter or Space on a focused field) is not typed into it.
    if (Runtime::HasCurrent()) keyboard->m_ReadFrame = Time::FrameCount();
    return keyboard;
}

TouchScreenKeyboard::Status TouchScreenKeyboard::GetStatus() {
    if (m_Status == Status::Visible) ReadFrame();
    return m_Status;
}

void TouchScreenKeyboard::ReadFrame() {
    if (!Runtime::HasCurrent()) return;
    const int frame = Time::FrameCount();
    if (frame == m_ReadFrame) return;
    m_ReadFrame = frame;
    const Input& input = Runtime::Current().Get<Input>();
    if (input.GetKeyDown(KeyCode::Backspace)) Erase();
    Type(input.InputString());
    // A controller's A and B, so a player with no keyboard is never held in it.
    if (input.GetKeyDown(KeyCode::Enter) || input.GetKeyDown(KeyCode::PadA))
        Confirm();
    else if (input.GetKeyDown(KeyCode::Escape) || input.GetKeyDown(KeyCode::PadB))
        Cancel();
}

void TouchScreenKeyboard::Type(std::string_view typed) {
    if (m_Status != Status::Visible) return;
    std::size_t count = CharacterCount(m_Text);
    for (std::size_t at = 0; at < typed.size();) {
        const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(typed[at])), typed.size() - at);
        const std::string_view character = typed.substr(at, length);
        at += length;
        const bool printable = static_cast<unsigned char>(character[0]) >= 0x20 && character[0] != 0x7F;
        if (!printable || (m_Type == KeyboardType::ASCIICapable && length > 1)) continue;
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
        m_Text.append(character);
        ++count;
    }
}

void TouchScreenKeyboard::Erase() {
    if (m_Status != Status::Visible || m_Text.empty()) return;
    std::size_t at = m_Text.size() - 1;
    while (at > 0 && IsContinuation(static_cast<unsigned char>(m_Text[at]))) --at;
    m_Text.erase(at);
}

void TouchScreenKeyboard::Close(Status status) {
    if (m_Status == Status::Visible) m_Status = status;
}

} // namespace engine
