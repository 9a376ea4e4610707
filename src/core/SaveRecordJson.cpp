/*
 * Converts save records to JSON text and back. Write() picks the layout by the variant's
 * alternative and puts the class name under "record"; Read() uses that name to choose the matching
 * reader. Parse() is Read() with the text parsed first. The readers give back a complete record or
 * nothing, so a single bad field rejects the whole input. A field added to a record class must be
 * added to its writer, its reader and that reader's Expect() list.
 */
#include "core/SaveRecordJson.h"

#include "core/JsonObjectReader.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"
#include "core/NrbfRecordDecoder.h"

namespace quillmere {

namespace {

using Json = nlohmann::ordered_json;

// `json` may be null on entry: assigning the first key turns it into an object. Write() relies on
// this for the entries of a world.
void AddLevel(Json& json, const LevelSaveData& level) {
    json["isUnlocked"] = level.isUnlocked;
    json["rank"] = level.rank;
    json["platinum"] = level.platinum;
}

// ordered_json keeps keys in the order they are added, so "record" comes first in the output.
Json Head(std::string_view name, bool isUnlocked) {
    Json json;
    json["record"] = name;
    json["isUnlocked"] = isUnlocked;
    return json;
}

std::string Where(const JsonValue& value) {
    return JsonObjectReader::Where(value);
}

std::optional<SaveRecord> ReadWorld(const JsonValue& json, std::string& error) {
    JsonObjectReader reader(json, "a WorldSaveData", error);
    bool isUnlocked = false;
    if (!reader.Expect({"record", "isUnlocked", "levelSaveData"}) || !reader.Boolean("isUnlocked", isUnlocked)) {
        return std::nullopt;
    }
    const JsonValue* levels = reader.Array("levelSaveData");
    if (!levels) return std::nullopt;
    // The limit is the binary decoder's own, and it is checked before a world of that size is
    // built.
    if (levels->items.size() > static_cast<std::size_t>(NrbfRecordDecoder::MaxLevels)) {
        reader.Fail(*levels, "a world holds at most " + std::to_string(NrbfRecordDecoder::MaxLevels) + " levels");
        return std::nullopt;
    }
    // One slot is made for each array item, and an item's position is its level index. A null item
    // leaves its slot as constructed, so an array of null and one object fills just slot 1 and the
    // index is kept.
    WorldSaveData world(levels->items.size(), isUnlocked);
    for (std::size_t index = 0; index < levels->items.size(); ++index) {
        const JsonValue& item = levels->items[index];
        if (item.type == JsonValue::Type::Null) continue;
        const std::string what = "level entry " + std::to_string(index);
        JsonObjectReader entry(item, what, error);
        LevelSaveData level;
        if (!entry.Expect({"isUnlocked", "rank", "platinum"}) || !entry.Boolean("isUnlocked", level.isUnlocked) ||
            !entry.Int32("rank", level.rank) || !entry.Boolean("platinum", level.platinum)) {
            return std::nullopt;
        }
        world.levelSaveData[index] = level;
    }
    return world;
}

std::optional<SaveRecord> ReadPlayer(const JsonValue& json, std::string& error) {
    JsonObjectReader reader(json, "a PlayerSaveData", error);
    PlayerSaveData player;
    if (!reader.Expect({"record", "isUnlocked", "encounteredQuest"}) ||
        !reader.Boolean("isUnlocked", player.isUnlocked)) {
        return std::nullopt;
    }
    const JsonValue* names = reader.Array("encounteredQuest");
    if (!names) return std::nullopt;
    for (const JsonValue& name : names->items) {
        // Each name is checked before it is added, and the error points at the offending item
        // rather than at the array.
        if (name.type != JsonValue::Type::String) {
            reader.Fail(name, "\"encounteredQuest\" must hold strings, not " + std::string(name.TypeName()));
            return std::nullopt;
        }
        player.encounteredQuest.Add(name.text);
    }
    return player;
}

std::optional<SaveRecord> ReadOneLevel(const JsonValue& json, std::string& error) {
    JsonObjectReader reader(json, "a LevelSaveData", error);
    LevelSaveData level;
    if (!reader.Expect({"record", "isUnlocked", "rank", "platinum"}) ||
        !reader.Boolean("isUnlocked", level.isUnlocked) || !reader.Int32("rank", level.rank) ||
        !reader.Boolean("platinum", level.platinum)) {
        return std::nullopt;
    }
    return level;
}

std::optional<SaveRecord> ReadBase(const JsonValue& json, std::string& error) {
    JsonObjectReader reader(json, "a SaveData", error);
    SaveData base;
    if (!reader.Expect({"record", "isUnlocked"}) || !reader.Boolean("isUnlocked", base.isUnlocked)) {
        return std::nullopt;
    }
    return base;
}

} // namespace

std::string SaveRecordJson::Write(const SaveRecord& record) {
    if (const auto* world = std::get_if<WorldSaveData>(&record)) {
        Json json = Head("WorldSaveData", world->isUnlocked);
        // ordered_json stores its members in a vector, so adding another key to `json` could
        // invalidate this reference. The array therefore has to be the last key added while
        // `levels` is in use.
        Json& levels = json["levelSaveData"] = Json::array();
        for (const auto& level : world->levelSaveData) {
            // The new entry starts as null and stays null for an empty slot, which ReadWorld()
            // skips when reading it back.
            Json& entry = levels.emplace_back();
            if (level) AddLevel(entry, *level);
        }
        return JsonWriter::Write(json);
    }
    if (const auto* player = std::get_if<PlayerSaveData>(&record)) {
        Json json = Head("PlayerSaveData", player->isUnlocked);
        Json& names = json["encounteredQuest"] = Json::array();
        for (std::size_t index = 0; index < player->encounteredQuest.Count(); ++index) {
            names.push_back(player->encounteredQuest[index]);
        }
        return JsonWriter::Write(json);
    }
    if (const auto* level = std::get_if<LevelSaveData>(&record)) {
        // Head() is not used because AddLevel() writes "isUnlocked" itself; the key order still
        // matches the other records.
        Json json;
        json["record"] = "LevelSaveData";
        AddLevel(json, *level);
        return JsonWriter::Write(json);
    }
    // The other three alternatives have returned by now, so SaveData is what is left. A new
    // alternative in SaveRecord would make std::get throw here until it gets its own branch.
    return JsonWriter::Write(Head("SaveData", std::get<SaveData>(record).isUnlocked));
}

std::optional<SaveRecord> SaveRecordJson::Parse(std::string_view text, std::string& error) {
    const auto json = JsonReader::Parse(text, error);
    if (!json) return std::nullopt;
    return Read(*json, error);
}

std::optional<SaveRecord> SaveRecordJson::Read(const JsonValue& json, std::string& error) {
    if (json.type != JsonValue::Type::Object) {
        error = Where(json) + ": a record must be an object, not " + json.TypeName();
        return std::nullopt;
    }
    const JsonValue* name = json.Find("record");
    // The error points at the "record" value when there is one of the wrong type, and at the whole
    // object when the key is absent.
    if (!name || name->type != JsonValue::Type::String) {
        error = Where(name ? *name : json) + ": a record needs \"record\" with the name of its class";
        return std::nullopt;
    }
    // Names are compared exactly, including case, and must match the strings Write() puts out.
    if (name->text == "WorldSaveData") return ReadWorld(json, error);
    if (name->text == "PlayerSaveData") return ReadPlayer(json, error);
    if (name->text == "LevelSaveData") return ReadOneLevel(json, error);
    if (name->text == "SaveData") return ReadBase(json, error);
    error = Where(*name) + ": " + JsonWriter::Quote(name->text) +
            " is not a record class (WorldSaveData, PlayerSaveData, LevelSaveData or SaveData)";
    return std::nullopt;
}

} // namespace quillmere
