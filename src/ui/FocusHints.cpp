/*
 * Returns the ready-made line of key hints for a context, worded for a controller or for the
 * keyboard. It only picks text and reads no key bindings, so a changed key has to be changed here
 * as well.
 */
#include "ui/FocusHints.h"

namespace quillmere {

std::string FocusHints::Words(Context context, bool controller) {
    // Wide gaps keep each key with its word.
    if (controller) {
        // Both switches cover the same seven contexts and have no default, which lets a compiler
        // warn when a new context has no words. A value matching no case here drops through to the
        // keyboard switch.
        switch (context) {
        case Context::Buttons:
            return "Stick  move      A  press      B  back";
        case Context::Root:
            return "Stick  move      A  press";
        case Context::Map:
            return "Stick  move      A  press      LB RB  world      B  back";
        case Context::Level:
            return "Stick  move      A  press      Right stick  view      Start  menu";
        case Context::Tray:
            return "Stick  move      A  pick      LB RB  turn      Right stick  view      Start  menu";
        case Context::Carrying:
            return "Stick  carry      A  place      LB RB  turn      Right stick  view      B  put back";
        case Context::Typing:
            return "A  keep the message      B  cancel";
        }
    }
    switch (context) {
    case Context::Buttons:
        return "Arrows  move      Enter  press      Esc  back";
    case Context::Root:
        return "Arrows  move      Enter  press";
    case Context::Map:
        return "Arrows  move      Enter  press      PgUp PgDn  world      Esc  back";
    case Context::Level:
        return "Arrows  move      Enter  press      Z  undo      Esc  menu";
    case Context::Tray:
        return "Arrows  move      Enter  pick      R  turn      Z  undo      Esc  menu";
    case Context::Carrying:
        return "Arrows  carry      Enter  place      R  turn      Esc  put back";
    case Context::Typing:
        return "Type your message      Enter  keep it      Esc  cancel";
    }
    // Reached only by a value outside the listed contexts, which gets an empty hint.
    return {};
}

} // namespace quillmere
