/*
 * Turns bot runs into JSON and back. Reading is strict: each item is checked as either an undo or
 * a placement, and the first bad one ends the whole read with a message giving its place in the
 * text. Writing produces the same two forms, so a written run with numbers in the accepted range
 * can be read again.
 */
#include "app/BotStep.h"

#include "core/JsonReader.h"
#include "core/JsonValue.h"

namespace quillmere {

namespace {

std::string At(const JsonValue& value) {
    return " (line " + std::to_string(value.line) + ", column " + std::to_string(value.column) + ")";
}

std::optional<int> Whole(const JsonValue* value) {
    // A missing key arrives here as null and gives none, just like a value that is not a whole
    // number.
    if (!value) return std::nullopt;
    const std::optional<std::int64_t> number = value->Integer();
    // The limit also keeps sums of two such numbers, as in the third cube coordinate, well inside
    // an int.
    if (!number || *number < -1000000 || *number > 1000000) return std::nullopt;
    return static_cast<int>(*number);
}

// {"undo":true} and nothing else.
std::optional<BotStep> UndoOf(const JsonValue& item, const JsonValue& undo, const std::string& which,
                              std::string& error) {
    if (undo.type != JsonValue::Type::Boolean || !undo.boolean) {
        const std::string given = undo.type == JsonValue::Type::Boolean ? "false" : undo.TypeName();
        error = which + ": \"undo\" can only be true, not " + given + At(undo);
        return std::nullopt;
    }
    for (const JsonValue::Member& member : item.members)
        if (member.key != "undo") {
            error = which + ": an undo takes nothing else, not \"" + member.key + "\"" + At(member.value);
            return std::nullopt;
        }
    return BotStep{true, {}};
}

// {"tile":t,"cell":[q,r],"turns":n} and nothing else.
std::optional<BotStep> PlacementOf(const JsonValue& item, const std::string& which, std::string& error) {
    for (const JsonValue::Member& member : item.members)
        if (member.key != "tile" && member.key != "cell" && member.key != "turns") {
            error = which + ": a placement has no \"" + member.key + "\"" + At(member.value);
            return std::nullopt;
        }
    const std::optional<int> tile = Whole(item.Find("tile"));
    const std::optional<int> turns = Whole(item.Find("turns"));
    const JsonValue* cell = item.Find("cell");
    // The cell must hold exactly two items before either is read; otherwise q and r stay empty and
    // the check below refuses the move.
    const bool pair = cell && cell->type == JsonValue::Type::Array && cell->items.size() == 2;
    const std::optional<int> q = pair ? Whole(&cell->items[0]) : std::nullopt;
    const std::optional<int> r = pair ? Whole(&cell->items[1]) : std::nullopt;
    if (!tile || !turns || !q || !r) {
        error = which + " needs \"tile\", \"cell\":[q,r] and \"turns\" as whole numbers" + At(item);
        return std::nullopt;
    }
    // Cube coordinates add up to zero, so the middle one follows from the other two: the cell
    // [2,-1] becomes (2, -1, -1).
    return BotStep{false, {*tile, Coordinates(*q, -*q - *r, *r), *turns}};
}

// The game writes only these two forms: anything more or other is a mistyped
// or made-up move, refused rather than read as something the file did not say.
std::optional<BotStep> StepOf(const JsonValue& item, std::size_t number, std::string& error) {
    const std::string which = "move " + std::to_string(number);
    if (item.type != JsonValue::Type::Object) {
        error = which + " must be an object" + At(item);
        return std::nullopt;
    }
    // The mere presence of "undo" picks the form, so an item with both "undo" and "tile" is
    // refused as a faulty undo.
    if (const JsonValue* undo = item.Find("undo")) return UndoOf(item, *undo, which, error);
    return PlacementOf(item, which, error);
}

} // namespace

std::string BotStep::ToJson(const std::vector<BotStep>& steps) {
    return JsonWriter::Write(ToJsonValue(steps));
}

nlohmann::ordered_json BotStep::ToJsonValue(const std::vector<BotStep>& steps) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const BotStep& step : steps) {
        // The new element starts as null and becomes an object when its first key is set; the keys
        // keep the order in which they are written here.
        nlohmann::ordered_json& item = list.emplace_back();
        if (step.undo) {
            item["undo"] = true;
            continue;
        }
        item["tile"] = step.move.slot;
        item["cell"] = {step.move.pivot.X, step.move.pivot.Z};
        item["turns"] = step.move.turns;
    }
    return list;
}

std::optional<std::vector<BotStep>> BotStep::FromJson(std::string_view text, std::string& error) {
    std::optional<JsonValue> document = JsonReader::Parse(text, error);
    if (!document) return std::nullopt;
    // Points into the parsed document, which has to stay alive until the steps are read.
    const JsonValue* list = &*document;
    if (document->type == JsonValue::Type::Object) {
        list = document->Find("moves");
        if (!list) {
            error = "the line has no \"moves\"";
            return std::nullopt;
        }
    }
    if (list->type != JsonValue::Type::Array) {
        error = "the moves must be an array" + At(*list);
        return std::nullopt;
    }
    std::vector<BotStep> steps;
    for (const JsonValue& item : list->items) {
        // Moves are numbered from 1 in messages. An empty array is no error and gives an empty
        // run.
        std::optional<BotStep> step = StepOf(item, steps.size() + 1, error);
        if (!step) return std::nullopt;
        steps.push_back(*step);
    }
    return steps;
}

} // namespace quillmere
