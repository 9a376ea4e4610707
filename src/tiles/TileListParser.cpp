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

std::optional<TileListParser::WrittenNumber> TileListParser::ReadWholeNumber(std::string_view field) {
    std::size_t begin = 0, end = field.size();
    while (begin < end && IsWhiteSpace(field[begin])) ++begin;
    while (end > begin && IsWhiteSpace(field[end - 1])) --end;
    bool negative = false;
    if (begin < end && (field[begin] == '+' || field[begin] == '-')) negative = field[begin++] == '-';
    if (begin == end) return std::nullopt;
    // Counted past the 32-bit range only far enough to tell that it is beyond it.
    constexpr std::int64_t beyond = static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 2;
    std::int64_t value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (field[i] < '0' || field[i] > '9') return std::nullopt;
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

std::vector<TilePoolItem> TileListParser::Parse(std::string_view text, const TileDatabase& tileDatabase,
                                                const HexagonDatabase& hexDatabase) {
    std::vector<TilePoolItem> pool;
    ForEachPart(text, lineSeperator, [&](std::string_view line) {
        const TileData* shape = nullptr;
        std::vector<const HexagonData*> hexes;
        float weight = 0.0f;
        ForEachPart(line, fieldSeperator, [&](std::string_view field) {
            for (const TileData* candidate : tileDatabase.TileDatas()) {
                if (candidate && candidate->TileName() == field) {
                    shape = candidate;
                    break;
                }
            }
            for (const HexagonData* type : hexDatabase.HexDatas())
                if (type && type->HexName() == field) hexes.push_back(type);
            if (std::optional<int> number = ParseWholeNumber(field)) weight = static_cast<float>(*number) / 100.0f;
        });
        if (shape) pool.push_back({std::make_unique<Tile>(*shape, std::move(hexes)), weight});
    });
    return pool;
}

} // namespace quillmere
