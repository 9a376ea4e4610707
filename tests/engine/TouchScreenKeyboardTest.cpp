/*
 * Checks how text typed into an on-screen keyboard is limited, filtered and frozen once the
 * keyboard closes.
 */
#include <gtest/gtest.h>

#include "engine/TouchScreenKeyboard.h"

namespace engine {
namespace {

using Keyboard = TouchScreenKeyboard;

TEST(TouchScreenKeyboard, TheLimitCountsCharactersNotBytes) {
    auto keyboard = Keyboard::Open("");
    keyboard->characterLimit = 3;
    // Four characters in six bytes: the first three, five bytes long, fit, where a limit in bytes
    // would have stopped after the t.
    keyboard->Type("\xC3\xA9t\xC3\xA9s");
    EXPECT_EQ(keyboard->Text(), "\xC3\xA9t\xC3\xA9");
    keyboard->Erase();
    EXPECT_EQ(keyboard->Text(), "\xC3\xA9t");
}

TEST(TouchScreenKeyboard, AnASCIIKeyboardTakesOnlyPrintableASCII) {
    auto keyboard = Keyboard::Open("a", Keyboard::KeyboardType::ASCIICapable);
    // The literal is split because c is a hex digit and would otherwise join the \x7F escape.
    keyboard->Type("b\xC3\xA9\n\x7F"
                   "c");
    EXPECT_EQ(keyboard->Text(), "abc");
}

TEST(TouchScreenKeyboard, AClosedKeyboardKeepsItsFirstAnswerAndText) {
    auto keyboard = Keyboard::Open("x");
    keyboard->Cancel();
    keyboard->Confirm();
    keyboard->Type("y");
    EXPECT_EQ(keyboard->GetStatus(), Keyboard::Status::Canceled);
    EXPECT_EQ(keyboard->Text(), "x");
}

} // namespace
} // namespace engine
