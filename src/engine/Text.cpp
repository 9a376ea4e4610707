/*
 * Splits a string into plain and sprite runs in one pass from left to right. ParseRuns tries each
 * '<' as the start of a sprite tag; ReadSpriteTag either accepts the whole tag or rejects it
 * without side effects. Rejected characters simply stay in the pending plain text, so malformed
 * input is kept, not dropped.
 */
#include "engine/Text.h"

#include <cctype>
#include <optional>

namespace engine {

namespace {

// The length counts from '<' through the closing '>', so the caller can jump straight past the
// tag.
struct SpriteTag {
    std::string name;
    std::size_t length = 0;
};

// The cast matters: std::isspace is undefined for negative values, which UTF-8 bytes can be where
// char is signed.
bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::size_t SkipSpaces(std::string_view text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    return at;
}

// Matches a word at a position, ignoring case.
bool MatchWord(std::string_view text, std::size_t at, std::string_view word) {
    // The subtraction is unsigned, so the position must not exceed the text's size. The word must
    // be given in lower case, as only the text is lowered.
    if (text.size() - at < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i]) return false;
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Reads a sprite tag starting at the '<' at the position.
std::optional<SpriteTag> ReadSpriteTag(std::string_view text, std::size_t start) {
    std::size_t at = start + 1;
    if (!MatchWord(text, at, "sprite")) return std::nullopt;
    at += 6;
    if (at >= text.size() || !IsSpace(text[at])) return std::nullopt;
    at = SkipSpaces(text, at);
    if (!MatchWord(text, at, "name")) return std::nullopt;
    at = SkipSpaces(text, at + 4);
    if (at >= text.size() || text[at] != '=') return std::nullopt;
    at = SkipSpaces(text, at + 1);
    if (at >= text.size()) return std::nullopt;

    std::string_view name;
    const bool quoted = text[at] == '"';
    if (quoted) {
        // A quoted name may contain '>' and keeps its outer spaces.
        const std::size_t close = text.find('"', at + 1);
        if (close == std::string_view::npos) return std::nullopt;
        name = text.substr(at + 1, close - at - 1);
        at = close + 1;
    }
    // After a quoted name, whatever stands before the '>' is ignored.
    const std::size_t end = text.find('>', at);
    if (end == std::string_view::npos) return std::nullopt;
    if (!quoted) name = Trim(text.substr(at, end - at));
    if (name.empty()) return std::nullopt;
    return SpriteTag{std::string(name), end + 1 - start};
}

void AppendText(std::vector<TextRun>& runs, std::string_view piece) {
    if (piece.empty()) return;
    if (!runs.empty() && runs.back().kind == TextRun::Kind::Text)
        runs.back().value.append(piece);
    else
        runs.push_back(TextRun::Plain(std::string(piece)));
}

} // namespace

std::vector<TextRun> Text::ParseRuns(std::string_view source) {
    std::vector<TextRun> runs;
    // Start of the plain text not yet put into a run.
    std::size_t plainFrom = 0;
    std::size_t at = source.find('<');
    while (at != std::string_view::npos) {
        if (auto tag = ReadSpriteTag(source, at)) {
            AppendText(runs, source.substr(plainFrom, at - plainFrom));
            runs.push_back(TextRun::SpriteNamed(std::move(tag->name)));
            // A 16-character tag found at index 5 makes plain text resume at 21.
            plainFrom = at + tag->length;
            at = source.find('<', plainFrom);
        } else {
            // Moves one character on and leaves plainFrom alone, so the failed '<' remains plain
            // text, and a valid tag starting right after it is still found.
            at = source.find('<', at + 1);
        }
    }
    AppendText(runs, source.substr(plainFrom));
    return runs;
}

} // namespace engine
