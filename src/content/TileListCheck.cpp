#include "content/TileListCheck.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "content/Catalogue.h"
#include "tiles/TileListParser.h"

namespace quillmere {

namespace {

std::string_view Trimmed(std::string_view text) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

struct LineReport {
    const TileData* shape = nullptr;
    int hexes = 0;
    std::optional<long> weight;
};

} // namespace

bool TileListCheck::ParseWeight(std::string_view field, long& weight) {
    std::string_view digits = Trimmed(field);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return false;
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return false;
    weight = value;
    return true;
}

void TileListCheck::Check(std::string_view text, const std::string& file, const Catalogue& catalogue, bool weighted,
                          std::vector<ContentProblem>& problems) {
    auto report = [&](int line, int column, std::string message) {
        problems.push_back({file, line, column, std::move(message)});
    };
    int tiles = 0;
    long previousWeight = 0;
    int lastLine = 0;
    std::optional<long> lastWeight;
    int line = 0;
    for (std::size_t start = 0; start <= text.size(); ++line) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view row = text.substr(start, end - start);
        start = end + 1;
        if (auto cr = row.find('\r'); cr != std::string_view::npos) {
            report(line + 1, static_cast<int>(cr) + 1,
                   "carriage return in the tile list: the game would read it as part of a name; save the file with "
                   "plain line feeds");
            row = row.substr(0, cr);
        }
        if (row.empty()) continue;
        LineReport found;
        for (std::size_t fieldStart = 0; fieldStart <= row.size();) {
            std::size_t fieldEnd = std::min(row.find(',', fieldStart), row.size());
            std::string_view field = row.substr(fieldStart, fieldEnd - fieldStart);
            int column = static_cast<int>(fieldStart) + 1;
            fieldStart = fieldEnd + 1;
            const TileData* shape = catalogue.FindTile(field);
            const HexagonData* hex = catalogue.FindHex(field);
            long weight = 0;
            bool isWeight = ParseWeight(field, weight);
            if (!shape && !hex && !isWeight && TileListParser::ReadWholeNumber(field)) {
                report(line + 1, column,
                       "\"" + std::string(field) +
                           "\" is beyond the whole numbers the game reads (32 bits), so it gives no weight; weights "
                           "are whole percentages from 0 to 100");
                continue;
            }
            if (!shape && !hex && !isWeight) {
                report(line + 1, column,
                       field.empty() ? std::string("empty field (expected a tile shape, a hex type or a weight)")
                                     : "\"" + std::string(field) +
                                           "\" is not a tile shape, a hex type or a weight (names are compared "
                                           "exactly, letter case included)");
                continue;
            }
            if (shape) {
                if (found.shape) report(line + 1, column, "the line names a second tile shape");
                found.shape = shape;
            }
            if (hex) ++found.hexes;
            if (isWeight) {
                if (found.weight) report(line + 1, column, "the line gives a second weight");
                found.weight = weight;
            }
        }
        if (!found.shape) {
            report(line + 1, 1, "the line names no tile shape, so the game skips it");
            continue;
        }
        ++tiles;
        if (found.hexes != found.shape->HexCount())
            report(line + 1, 1,
                   "\"" + found.shape->TileName() + "\" has " + std::to_string(found.shape->HexCount()) +
                       " hexes but the line names " + std::to_string(found.hexes) + " hex types");
        if (!weighted) continue;
        if (!found.weight) {
            report(line + 1, 1, "the line has no weight (the level draws its tiles by weight, in percent)");
            continue;
        }
        if (*found.weight < previousWeight || *found.weight > 100)
            report(line + 1, 1,
                   "weights must rise from line to line up to 100 (this one is " + std::to_string(*found.weight) +
                       ", the line before ends at " + std::to_string(previousWeight) + ")");
        previousWeight = std::max(previousWeight, *found.weight);
        lastLine = line + 1;
        lastWeight = found.weight;
    }
    if (tiles == 0) {
        report(1, 1, "the tile list names no tiles");
        return;
    }
    if (weighted && lastWeight && *lastWeight != 100)
        report(lastLine, 1, "the last weight must be 100, or a draw can miss every line");
}

} // namespace quillmere
