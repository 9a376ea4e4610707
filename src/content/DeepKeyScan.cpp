/*
 * Walks the text once, counting dot-joined parts, and stops at the first run that is too long. Two
 * flags remember across blanks whether a part or a dot came last. The position is not rewound, so
 * one object serves one scan.
 */
#include "content/DeepKeyScan.h"

#include <algorithm>
#include <cctype>

namespace quillmere {

namespace {

bool IsBareKeyChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

} // namespace

std::optional<std::pair<int, int>> DeepKeyScan::Find() {
    while (m_At < m_Text.size()) {
        const char c = m_Text[m_At];
        // Tested before single quotes, or """ would read as an empty string and a new opening
        // quote.
        if (Starts("\"\"\"") || Starts("'''")) {
            SkipString(m_Text.substr(m_At, 3), true);
        } else if (c == '"' || c == '\'') {
            if (Part()) return m_RunStart;
            SkipString(m_Text.substr(m_At, 1), false);
        } else if (IsBareKeyChar(c)) {
            if (Part()) return m_RunStart;
            while (m_At < m_Text.size() && IsBareKeyChar(m_Text[m_At])) ++m_At;
        } else if (c == '.' && m_AfterPart) {
            // A dot joins only after a part: "a . b" is one run of two, while a leading dot breaks
            // the run.
            m_AfterPart = false;
            m_AfterDot = true;
            ++m_At;
        } else if (c == ' ' || c == '\t') {
            ++m_At;
        } else if (c == '#') {
            while (m_At < m_Text.size() && m_Text[m_At] != '\n') ++m_At;
        } else {
            // NewLine reads m_At, so it must run before the step past the break.
            if (c == '\n') NewLine();
            Break();
            ++m_At;
        }
    }
    return std::nullopt;
}

bool DeepKeyScan::Part() {
    if (!m_AfterDot) {
        m_Parts = 0;
        m_RunStart = {m_Line, static_cast<int>(m_At - m_LineStart) + 1};
    }
    m_AfterDot = false;
    m_AfterPart = true;
    return ++m_Parts > MaxParts;
}

void DeepKeyScan::NewLine() {
    ++m_Line;
    m_LineStart = m_At + 1;
}

void DeepKeyScan::SkipString(std::string_view quote, bool multiLine) {
    const bool escapes = quote[0] == '"';
    m_At += quote.size();
    while (m_At < m_Text.size() && !Starts(quote)) {
        if (m_Text[m_At] == '\n') {
            if (!multiLine) return;
            NewLine();
        } else if (escapes && m_Text[m_At] == '\\') {
            // Steps over the escaped character, so \" does not close the string.
            ++m_At;
            if (m_At < m_Text.size() && m_Text[m_At] == '\n') NewLine();
        }
        ++m_At;
    }
    // An unclosed string would otherwise leave m_At beyond the text.
    m_At = std::min(m_Text.size(), m_At + quote.size());
    if (multiLine) Break();
}

} // namespace quillmere
