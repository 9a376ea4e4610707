#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tiles/TilePoolItem.h"

namespace quillmere {

class HexagonData;
class HexagonDatabase;
class TileData;
class TileDatabase;

// One field of a tile list line as the game reads it; a field may be a shape,
// hex types and a number at once.
struct TileListField {
    std::string_view text;
    // From 1, in bytes.
    int column = 1;
    const TileData* shape = nullptr;
    std::vector<const HexagonData*> hexes;
    std::optional<int> number;
};

// One line of a tile list as the game reads it.
struct TileListLine {
    // From 1.
    int line = 1;
    std::string_view text;
    std::vector<TileListField> fields;
    // The last shape the line names, or null: the line then adds no tile.
    const TileData* shape = nullptr;
    std::vector<const HexagonData*> hexes;
    // The last number of the line, or none (weight 0).
    std::optional<int> number;
};

// Reads a level's tile list: lines split at every line feed, fields at every
// comma, nothing trimmed (a carriage return stays part of a line's last
// field). Each field is tried as a shape name (the last one of a line wins),
// as a hex type name (appended in order) and as a whole number N (weight
// N / 100, the last one wins, 0 without one). A line without a shape adds
// nothing; names compare exactly, letter case included.
class TileListParser {
public:
    static constexpr char lineSeperator = '\n';
    static constexpr char fieldSeperator = ',';

    // Every line with every field, as read by the game's rules; the content
    // check reports on these, so the game and the check cannot disagree.
    static std::vector<TileListLine> ReadLines(std::string_view text, const TileDatabase& tileDatabase,
                                               const HexagonDatabase& hexDatabase);
    static std::vector<TilePoolItem> Parse(std::string_view text, const TileDatabase& tileDatabase,
                                           const HexagonDatabase& hexDatabase);

    // A signed 32-bit decimal integer with optional white space around it and
    // an optional leading sign; nothing else.
    static std::optional<int> ParseWholeNumber(std::string_view field);

    // A field written as a whole number, and its value when it fits 32 bits:
    // one beyond that range is no number to the game, which the content check
    // names.
    struct WrittenNumber {
        std::optional<int> value;
    };
    static std::optional<WrittenNumber> ReadWholeNumber(std::string_view field);
};

} // namespace quillmere
