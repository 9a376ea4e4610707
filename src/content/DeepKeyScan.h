#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace quillmere {

// Where the first run of more than MaxParts dot-joined parts starts (line and
// column, from 1), found by a scan that knows strings and comments but no more
// of TOML: numbers are runs of two parts at most, so only keys come near the
// limit. toml++ builds and frees the tables of a dotted key by recursion, one
// level per part, so a key of a hundred thousand parts overflows the stack. No
// record needs more than a few parts: a longer key is refused before parsing.
class DeepKeyScan {
public:
    static constexpr int MaxParts = 64;

    explicit DeepKeyScan(std::string_view text) : m_Text(text) {}

    std::optional<std::pair<int, int>> Find();

private:
    bool Starts(std::string_view token) const { return m_Text.substr(m_At, token.size()) == token; }
    // Counts a part at m_At; true once the run is too long.
    bool Part();
    void Break() { m_AfterPart = m_AfterDot = false; }
    // Called at a line break at m_At.
    void NewLine();
    // Skips a string from its opening quote past its closing one; a one-line
    // string ends at the line's end all the same.
    void SkipString(std::string_view quote, bool multiLine);

    std::string_view m_Text;
    std::size_t m_At = 0;
    std::size_t m_LineStart = 0;
    int m_Line = 1;
    int m_Parts = 0;
    bool m_AfterPart = false;
    bool m_AfterDot = false;
    std::pair<int, int> m_RunStart{1, 1};
};

} // namespace quillmere
