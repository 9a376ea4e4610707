#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Alignment.h"
#include "engine/Graphic.h"
#include "engine/TextRun.h"

namespace engine {

// A text in its rectangle. The string may hold inline sprites, written
// <sprite name=NAME> or <sprite name="NAME">: the text is drawn as runs of
// characters and sprites looked up by name (a hex type's sprite is named like
// the type, so quest sentences show the type's picture).
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 36.0f;
    Alignment alignment = Alignment::UpperLeft;
    // Long lines break at spaces; off lets them run past the rectangle.
    bool wrap = true;

    std::vector<TextRun> Runs() const { return ParseRuns(text); }

    // Splits a string into runs. Tag and attribute names ignore case; an
    // unquoted name runs up to the closing '>', spaces included, and is
    // trimmed; a quoted one ends at its quote. A tag that is not closed or
    // names nothing stays as plain characters. Neighbouring characters are
    // joined into one run.
    static std::vector<TextRun> ParseRuns(std::string_view source);
};

} // namespace engine
