// The JSON form of the save records used by `quillmere save`, and the strict
// JSON reader under it.
#include "core/JsonReader.h"
#include "core/JsonWriter.h"
#include "core/SaveRecordJson.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// A failure is recorded without stopping the test, and a plain SaveData comes back in place of the
// record. A caller that then asks std::get for another class gets std::bad_variant_access.
SaveRecord Parsed(std::string_view text) {
    std::string error;
    const auto record = SaveRecordJson::Parse(text, error);
    EXPECT_TRUE(record.has_value()) << error;
    return record.value_or(SaveData());
}

std::string ParseError(std::string_view text) {
    std::string error;
    EXPECT_FALSE(SaveRecordJson::Parse(text, error).has_value()) << text;
    return error;
}

TEST(SaveJsonTest, RecordsAreWrittenAsOneLine) {
    WorldSaveData world(2, true);
    // Slot 1 stays empty, so the array below ends in null instead of dropping the level; each
    // level keeps its index that way.
    world.levelSaveData[0] = LevelSaveData(true, 3, false);
    PlayerSaveData player;
    player.encounteredQuest.Add("Forest");
    player.encounteredQuest.Add("Lakes");

    EXPECT_EQ(SaveRecordJson::Write(world), "{\"record\":\"WorldSaveData\",\"isUnlocked\":true,\"levelSaveData\":["
                                            "{\"isUnlocked\":true,\"rank\":3,\"platinum\":false},null]}");
    EXPECT_EQ(SaveRecordJson::Write(player),
              "{\"record\":\"PlayerSaveData\",\"isUnlocked\":false,\"encounteredQuest\":[\"Forest\",\"Lakes\"]}");
    EXPECT_EQ(SaveRecordJson::Write(LevelSaveData(false, -1, true)),
              "{\"record\":\"LevelSaveData\",\"isUnlocked\":false,\"rank\":-1,\"platinum\":true}");
    EXPECT_EQ(SaveRecordJson::Write(SaveData(true)), "{\"record\":\"SaveData\",\"isUnlocked\":true}");
    EXPECT_EQ(SaveRecordJson::Write(WorldSaveData(0, false)),
              "{\"record\":\"WorldSaveData\",\"isUnlocked\":false,\"levelSaveData\":[]}");
}

TEST(SaveJsonTest, NamesAreEscaped) {
    EXPECT_EQ(JsonWriter::Quote("plain"), "\"plain\"");
    EXPECT_EQ(JsonWriter::Quote("say \"hi\" \\ back"), "\"say \\\"hi\\\" \\\\ back\"");
    EXPECT_EQ(JsonWriter::Quote("a\nb\tc\rd\be\ff"), "\"a\\nb\\tc\\rd\\be\\ff\"");
    // The length 15 is given because a string built from the literal alone would end at the
    // embedded NUL. DEL is escaped too, though JSON does not demand it.
    EXPECT_EQ(JsonWriter::Quote(std::string("nul\0 bell\x07 del\x7f", 15)), "\"nul\\u0000 bell\\u0007 del\\u007f\"");
    EXPECT_EQ(JsonWriter::Quote("Ünïcödé ✓"), "\"Ünïcödé ✓\"");
}

TEST(SaveJsonTest, TheFormsReadBackIntoRecords) {
    // Members come in another order than the writer's, with blanks and line breaks around them, so
    // reading must go by name. The null entry leaves its slot empty but still counts towards the
    // two levels.
    const auto world = std::get<WorldSaveData>(
        Parsed(" {\"record\":\"WorldSaveData\",\"levelSaveData\":[{\"platinum\":true,\"rank\":2,\"isUnlocked\":true},"
               "null],\n \"isUnlocked\":true}\n"));
    WorldSaveData expected(2, true);
    expected.levelSaveData[0] = LevelSaveData(true, 2, true);
    EXPECT_EQ(world, expected);

    const auto player = std::get<PlayerSaveData>(
        Parsed("{\"record\":\"PlayerSaveData\",\"isUnlocked\":false,\"encounteredQuest\":[\"a\",\"b\",\"c\",\"d\","
               "\"e\",\"\\u00dc\\ud83d\\ude00\\\"\"]}"));
    ASSERT_EQ(player.encounteredQuest.Count(), 6u);
    EXPECT_EQ(player.encounteredQuest[5], "Ü😀\"");
    // Six names in a list sized to fit would give capacity 6; 8 shows that it grew in steps. The
    // version of 6 matches one change for each Add.
    EXPECT_EQ(player.encounteredQuest.Capacity(), 8) << "built by adding each name to an empty list";
    EXPECT_EQ(player.encounteredQuest.Version(), 6);

    // The lowest rank must be accepted. It is spelled as a subtraction because 2147483648 does not
    // fit a 32-bit int, so a plain -2147483648 would have a wider type.
    EXPECT_EQ(std::get<LevelSaveData>(
                  Parsed("{\"record\":\"LevelSaveData\",\"isUnlocked\":true,\"rank\":-2147483648,\"platinum\":false}")),
              LevelSaveData(true, -2147483647 - 1, false));
    EXPECT_EQ(std::get<SaveData>(Parsed("{\"isUnlocked\":true,\"record\":\"SaveData\"}")), SaveData(true));
}

TEST(SaveJsonTest, WrittenRecordsReadBackTheSame) {
    PlayerSaveData player;
    // Names that quoting could damage: a tab and quotes, an empty name, multi-byte characters, and
    // a NUL in the middle, which needs the length 8 so the string does not stop after "with".
    for (const std::string& name :
         {std::string("tab\tand \"quote\""), std::string(), std::string("Ünïcödé"), std::string("with\0nul", 8)}) {
        player.encounteredQuest.Add(name);
    }
    WorldSaveData world(3, false);
    // Slots 0 and 1 stay empty, so nulls before a filled level must survive the round trip as
    // well.
    world.levelSaveData[2] = LevelSaveData(false, 1, false);
    // The comparison is between variants, so a record that came back as another class fails even
    // if the shared members agree.
    for (const SaveRecord& record : std::vector<SaveRecord>{player, world, LevelSaveData(true, 0, true), SaveData()}) {
        EXPECT_EQ(Parsed(SaveRecordJson::Write(record)), record);
    }
}

// A rank must be written as a plain integer, so 1e1 is refused though it equals 10. With 01 the
// number ends after the leading 0, which makes the 1 a stray second token. The bytes ed a0 80
// would encode the surrogate U+D800, which UTF-8 forbids.
TEST(SaveJsonTest, MistakesAreNamedWithTheirPlace) {
    struct Case {
        std::string text;
        // Text that must occur somewhere in the message, not the whole of it; some cases therefore
        // leave out the place.
        std::string error;
    };
    // The column depends on the mistake. An unknown member is placed at its value: "extra" starts
    // at column 40, its 1 at 48. A repeated member is placed at its second name, a missing one at
    // the start of the object. An unexpected string is placed at its last character, so one from
    // 22 to 33 gives 33. Input cut off after 38 characters gives 39.
    const std::vector<Case> cases = {
        {"", "line 1, column 1: syntax error while parsing value - unexpected end of input"},
        {"[1]", "line 1, column 1: a record must be an object, not an array"},
        {"{\"isUnlocked\":true}", "line 1, column 1: a record needs \"record\""},
        {"{\"record\":\"GameSave\",\"isUnlocked\":true}", "line 1, column 11: \"GameSave\" is not a record class"},
        {"{\"record\":\"SaveData\"}", "line 1, column 1: a SaveData lacks the member \"isUnlocked\""},
        {"{\"record\":\"SaveData\",\"isUnlocked\":true,\"extra\":1}", "column 48: a SaveData has no member \"extra\""},
        {"{\"record\":\"SaveData\",\"isUnlocked\":1}", "\"isUnlocked\" must be true or false, not 1"},
        {"{\"record\":\"LevelSaveData\",\"isUnlocked\":true,\"rank\":2.5,\"platinum\":false}",
         "column 52: \"rank\" must be a whole number from -2147483648 to 2147483647, not 2.5"},
        {"{\"record\":\"LevelSaveData\",\"isUnlocked\":true,\"rank\":1e1,\"platinum\":false}", "not 1e1"},
        {"{\"record\":\"LevelSaveData\",\"isUnlocked\":true,\"rank\":2147483648,\"platinum\":false}", "not 2147483648"},
        {"{\"record\":\"LevelSaveData\",\"isUnlocked\":true,\"rank\":\"3\",\"platinum\":false}", "not a string"},
        {"{\"record\":\"WorldSaveData\",\"isUnlocked\":true,\"levelSaveData\":{}}",
         "\"levelSaveData\" must be an array, not an object"},
        {"{\"record\":\"WorldSaveData\",\"isUnlocked\":true,\"levelSaveData\":[null,3]}",
         "column 67: level entry 1 must be an object, not a number"},
        {"{\"record\":\"WorldSaveData\",\"isUnlocked\":true,\"levelSaveData\":[{\"isUnlocked\":true,\"rank\":1}]}",
         "level entry 0 lacks the member \"platinum\""},
        {"{\"record\":\"PlayerSaveData\",\"isUnlocked\":false,\"encounteredQuest\":[\"a\",null]}",
         "\"encounteredQuest\" must hold strings, not null"},
        {"{\"record\":\"SaveData\",\n\"isUnlocked\":true,}",
         "line 2, column 19: syntax error while parsing object key - unexpected '}'; expected string literal"},
        {"{\"record\":\"SaveData\",\"isUnlocked\":true,\"isUnlocked\":false}",
         "line 1, column 40: the member \"isUnlocked\" appears twice"},
        {"{\"record\":\"SaveData\",\"isUnlocked\":true} x", "\"x\" follows the end of the document"},
        {"{\"record\":\"SaveData\",\"isUnlocked\":true} // note", "\"/\" follows the end of the document"},
        {"{\"record\":\"SaveData\" \"isUnlocked\":true}",
         "column 33: syntax error while parsing object - unexpected string literal; expected '}'"},
        {"{\"record\":'SaveData'}", "column 11: syntax error while parsing value - invalid literal"},
        {"{\"record\":\"Save\nData\"}",
         "column 16: syntax error while parsing value - invalid string: control character U+000A (LF) must be escaped"},
        {"{\"record\":\"\\x\"}",
         "column 13: syntax error while parsing value - invalid string: forbidden character after backslash"},
        {"{\"record\":\"\\ud83d\"}", "invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF"},
        {"{\"record\":\"\\ude00\"}", "invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF"},
        {"{\"record\":\"\\u12\"}",
         "column 16: syntax error while parsing value - invalid string: '\\u' must be followed by 4 hex digits"},
        {"{\"record\":\"caf\xc3\"}", "invalid string: ill-formed UTF-8 byte"},
        {"{\"record\":\"\xed\xa0\x80\"}", "invalid string: ill-formed UTF-8 byte"},
        {"{\"record\":\"SaveData\",\"isUnlocked\":tru}",
         "column 38: syntax error while parsing value - invalid literal"},
        {"{\"record\":\"LevelSaveData\",\"isUnlocked\":true,\"rank\":01,\"platinum\":false}",
         "syntax error while parsing object - unexpected number literal; expected '}'"},
        {"{\"record\":\"LevelSaveData\",\"isUnlocked\":true,\"rank\":-,\"platinum\":false}",
         "invalid number; expected digit after '-'"},
        {"{\"record\":\"SaveData\",\"isUnlocked\":true",
         "column 39: syntax error while parsing object - unexpected end of input; expected '}'"},
        {std::string(100, '[') + std::string(100, ']'), "values nest deeper than 64"},
        {"\xEF\xBB\xBF{\"record\":\"SaveData\",\"isUnlocked\":true}",
         "line 1, column 1: byte 0xEF cannot begin a value"},
        {std::string("{\"record\":\"SaveData\",\"isUnlocked\":true}\0x", 41),
         "line 1, column 40: byte 0x00 follows the end of the document"},
        {"{\"record\":\"LevelSaveData\",\"isUnlocked\":true,\"rank\":1e999,\"platinum\":false}", "number overflow"},
    };
    for (const Case& c : cases) {
        const std::string error = ParseError(c.text);
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  gave: " << error;
    }
}

TEST(SaveJsonTest, TheReaderKeepsWhereEachValueBegan) {
    std::string error;
    const auto json = JsonReader::Parse("{\n  \"a\": [1, \"é\", true],\n  \"b\": null\n}", error);
    ASSERT_TRUE(json) << error;
    const JsonValue* a = json->Find("a");
    ASSERT_TRUE(a);
    ASSERT_EQ(a->items.size(), 3u);
    EXPECT_EQ(a->items[2].line, 2);
    EXPECT_EQ(a->items[2].column, 17) << "columns count characters";
    EXPECT_EQ(json->Find("b")->type, JsonValue::Type::Null);
    EXPECT_EQ(a->items[0].Integer(), 1);
}

} // namespace
} // namespace quillmere
