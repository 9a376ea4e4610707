/*
 * Reads tile list text in two passes: ReadLines notes for every field whatever it matches, and
 * Parse keeps the lines that name a shape and makes tiles of them. The lines hold views into the
 * caller's text, so they are valid only while that text lives. Tiles refer to shapes and hex types
 * of the databases, which must outlive the pool.
 */
#include "tiles/TileListParser.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/HexagonData.h"
#include "core/HexagonDatabase.h"
#include "core/TileData.h"
#include "core/TileDatabase.h"

namespace quillmere {

namespace {

// Tab, line feed, vertical tab, form feed, carriage return and space.
bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Empty parts are visited too: "a,,b" gives three parts, empty text gives one, and text ending in
// a separator gives a last empty part.
template <class Visit>
void ForEachPart(std::string_view text, char separator, Visit&& visit) {
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            visit(text.substr(start));
            return;
        }
        visit(text.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

// There are two kinds of failure: nullopt for text that is no whole number, such as "1.5" or a
// lone "+", and a WrittenNumber without a value for one out of range, such as 3000000000. " -12 "
// reads as -12.
std::optional<TileListParser::WrittenNumber> TileListParser::ReadWholeNumber(std::string_view field) {
    std::size_t begin = 0, end = field.size();
    while (begin < end && IsWhiteSpace(field[begin])) ++begin;
    while (end > begin && IsWhiteSpace(field[end - 1])) --end;
    bool negative = false;
    // Takes one sign at most; in "+-5" the second sign then fails the digit test.
    if (begin < end && (field[begin] == '+' || field[begin] == '-')) negative = field[begin++] == '-';
    if (begin == end) return std::nullopt;
    // Counted past the 32-bit range only far enough to tell that it is beyond it.
    constexpr std::int64_t beyond = static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 2;
    std::int64_t value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (field[i] < '0' || field[i] > '9') return std::nullopt;
        // The cap is 2147483649, one past the size of the smallest int, so a capped value is out
        // of range with either sign while -2147483648 still passes. Capping at each digit also
        // keeps long input from overflowing 64 bits.
        value = std::min(value * 10 + (field[i] - '0'), beyond);
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return WrittenNumber{};
    return WrittenNumber{static_cast<int>(value)};
}

std::optional<int> TileListParser::ParseWholeNumber(std::string_view field) {
    std::optional<WrittenNumber> written = ReadWholeNumber(field);
    return written ? written->value : std::nullopt;
}

std::vector<TileListLine> TileListParser::ReadLines(std::string_view text, const TileDatabase& tileDatabase,
                                                    const HexagonDatabase& hexDatabase) {
    std::vector<TileListLine> lines;
    ForEachPart(text, lineSeperator, [&](std::string_view row) {
        TileListLine& line = lines.emplace_back();
        line.line = static_cast<int>(lines.size());
        line.text = row;
        std::size_t column = 0;
        ForEachPart(row, fieldSeperator, [&](std::string_view text) {
            TileListField& field = line.fields.emplace_back();
            field.text = text;
            field.column = static_cast<int>(column) + 1;
            // The extra 1 is the comma: in "ab,c" the fields start at columns 1 and 4.
            column += text.size() + 1;
            // The first shape of that name is taken, whereas below every hex type of that name is
            // added.
            for (const TileData* candidate : tileDatabase.TileDatas()) {
                if (candidate && candidate->TileName() == text) {
                    field.shape = candidate;
                    break;
                }
            }
            for (const HexagonData* type : hexDatabase.HexDatas())
                if (type && type->HexName() == text) field.hexes.push_back(type);
            field.number = ParseWholeNumber(text);
            // Overwriting makes the last shape of the line win; the number below works the same
            // way.
            if (field.shape) line.shape = field.shape;
            line.hexes.insert(line.hexes.end(), field.hexes.begin(), field.hexes.end());
            if (field.number) line.number = field.number;
        });
    });
    return lines;
}

std::vector<TilePoolItem> TileListParser::Parse(std::string_view text, const TileDatabase& tileDatabase,
                                                const HexagonDatabase& hexDatabase) {
    std::vector<TilePoolItem> pool;
    for (TileListLine& line : ReadLines(text, tileDatabase, hexDatabase)) {
        const float weight = line.number ? static_cast<float>(*line.number) / 100.0f : 0.0f;
        // Lines without a shape leave no gap, so a pool index is not a line number.
        if (line.shape) pool.push_back({std::make_unique<Tile>(*line.shape, std::move(line.hexes)), weight});
    }
    return pool;
}

} // namespace quillmere
