/*
 * Walks the lines that the game's reader returns and adds a problem for each thing found wrong,
 * going on after each so that one pass covers the whole list. Fields are judged first, then the
 * line's shape, hex count and, for weighted lists, its weight. Running totals carried from line to
 * line serve the rising-weight check and the two checks after the loop.
 */
#include "content/TileListCheck.h"

#include <algorithm>
#include <optional>

#include "content/Catalogue.h"
#include "core/TileData.h"
#include "tiles/TileListParser.h"

namespace quillmere {

void TileListCheck::Check(std::string_view text, const std::string& file, const Catalogue& catalogue, bool weighted,
                          std::vector<ContentProblem>& problems) {
    auto report = [&](int line, int column, std::string message) {
        problems.push_back({file, line, column, std::move(message)});
    };
    int tiles = 0;
    // The highest weight so far, starting at 0, so a negative first weight is reported too.
    long previousWeight = 0;
    int lastLine = 0;
    std::optional<long> lastWeight;
    for (const TileListLine& line : TileListParser::ReadLines(text, catalogue.Tiles(), catalogue.Hexes())) {
        // The found offset counts from 0 and columns from 1, so a return at offset 11 is reported
        // at column 12.
        if (auto cr = line.text.find('\r'); cr != std::string_view::npos)
            report(line.line, static_cast<int>(cr) + 1,
                   "carriage return in the tile list: the game would read it as part of a name; save the file with "
                   "plain line feeds");
        // An empty line (or the end of the file after its last line feed) adds nothing and says nothing.
        if (line.text.empty() || line.text == "\r") continue;
        int shapes = 0, numbers = 0;
        for (const TileListField& field : line.fields) {
            // The text has the form of a whole number, yet the reader gave the field no number, so
            // it is out of range, as 4294967296 would be. This test must precede the general one
            // below, which would call the field unknown.
            if (!field.shape && field.hexes.empty() && !field.number && TileListParser::ReadWholeNumber(field.text)) {
                report(line.line, field.column,
                       "\"" + std::string(field.text) +
                           "\" is beyond the whole numbers the game reads (32 bits), so it gives no weight; weights "
                           "are whole percentages from 0 to 100");
                continue;
            }
            if (!field.shape && field.hexes.empty() && !field.number) {
                report(line.line, field.column,
                       field.text.empty() ? std::string("empty field (expected a tile shape, a hex type or a weight)")
                                          : "\"" + std::string(field.text) +
                                                "\" is not a tile shape, a hex type or a weight (names are compared "
                                                "exactly, letter case included)");
                continue;
            }
            // Reported only when the count reaches two, so a third shape or weight on the same
            // line adds no further message.
            if (field.shape && ++shapes == 2) report(line.line, field.column, "the line names a second tile shape");
            if (field.number && ++numbers == 2) report(line.line, field.column, "the line gives a second weight");
        }
        if (!line.shape) {
            report(line.line, 1, "the line names no tile shape, so the game skips it");
            continue;
        }
        // Lines with a shape count as tiles even if their hexes or weight are wrong, so the
        // empty-list message stays for lists that name no shape.
        ++tiles;
        if (static_cast<int>(line.hexes.size()) != line.shape->HexCount())
            report(line.line, 1,
                   "\"" + line.shape->TileName() + "\" has " + std::to_string(line.shape->HexCount()) +
                       " hexes but the line names " + std::to_string(line.hexes.size()) + " hex types");
        if (!weighted) continue;
        if (!line.number) {
            report(line.line, 1, "the line has no weight (the level draws its tiles by weight, in percent)");
            continue;
        }
        const long weight = *line.number;
        if (weight < previousWeight || weight > 100)
            report(line.line, 1,
                   "weights must rise from line to line up to 100 (this one is " + std::to_string(weight) +
                       ", the line before ends at " + std::to_string(previousWeight) + ")");
        // Keeping the maximum stops a dip from lowering the bar: with 40, 20, 30 both 20 and 30
        // are reported against 40. The last weight is stored separately, as it may be lower than
        // this.
        previousWeight = std::max(previousWeight, weight);
        lastLine = line.line;
        lastWeight = weight;
    }
    if (tiles == 0) {
        report(1, 1, "the tile list names no tiles");
        return;
    }
    // With weights 30, 70, 90 each line passes on its own, but a draw above 90 would match none.
    // If no line gave a weight, only the per-line messages appear.
    if (weighted && lastWeight && *lastWeight != 100)
        report(lastLine, 1, "the last weight must be 100, or a draw can miss every line");
}

} // namespace quillmere
