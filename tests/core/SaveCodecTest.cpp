// The save files' byte format: what the encoder writes, what the decoder
// accepts in other legal orders, and what it refuses.
#include "core/NrbfRecordDecoder.h"
#include "core/NrbfRecordEncoder.h"
#include "core/NrbfWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quillmere {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Type = NrbfRecordType;
using Kind = NrbfClassLayout::Kind;

// The name a default-built decoder accepts. Streams written by hand must carry it, or they are
// refused for their library before the point under test is reached.
constexpr std::string_view Library = NrbfClassLayout::DefaultLibrary;

// Bytes written out by hand: hex pairs, little-endian numbers and
// length-prefixed strings.
class Stream {
public:
    // Spaces are dropped first, so the grouping in the text is only for the reader: "0b 01" and
    // "0b01" both give the bytes 11 and 1. Digits are taken in pairs, and a lone last digit is
    // ignored.
    Stream& Hex(std::string_view text) {
        std::string digits;
        for (const char c : text) {
            if (c != ' ') digits += c;
        }
        for (std::size_t index = 0; index + 1 < digits.size(); index += 2) {
            m_Bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(index, 2), nullptr, 16)));
        }
        return *this;
    }
    // Takes its byte order from NrbfWriter, low byte first, so Int(2) gives the same bytes as
    // Hex("02000000").
    Stream& Int(std::int32_t value) {
        NrbfWriter writer;
        writer.Int32(value);
        m_Bytes.insert(m_Bytes.end(), writer.Bytes().begin(), writer.Bytes().end());
        return *this;
    }
    // NrbfWriter works out the length prefix. A case that needs a wrong prefix has to spell it in
    // Hex instead.
    Stream& Str(std::string_view text) {
        NrbfWriter writer;
        writer.String(text);
        m_Bytes.insert(m_Bytes.end(), writer.Bytes().begin(), writer.Bytes().end());
        return *this;
    }
    // Returns a copy because the chains start from a temporary Stream, which is gone at the end of
    // the full expression.
    Bytes bytes() const { return m_Bytes; }

private:
    Bytes m_Bytes;
};

// The first 17 bytes are the header record: type 00, the root object's id and three more numbers.
// The record 0c then gives the library id 2, which the class records after it refer to. Header(7)
// makes object 7 the root.
Bytes Header(std::int32_t rootId = 1) {
    return Stream().Hex("00").Int(rootId).Hex("ffffffff 01000000 00000000").Hex("0c 02000000").Str(Library).bytes();
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes joined;
    for (const Bytes& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// Replaces the first occurrence of `from` (which must be there) by `to`.
Bytes Replace(Bytes bytes, const Bytes& from, const Bytes& to) {
    const auto found = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    EXPECT_NE(found, bytes.end());
    // EXPECT_NE does not leave the function, and erasing from the end iterator would be undefined,
    // so the bytes go back unchanged.
    if (found == bytes.end()) return bytes;
    // Kept as an offset because the erase below invalidates `found`. The two byte strings may
    // differ in length.
    const auto at = found - bytes.begin();
    bytes.erase(found, found + static_cast<std::ptrdiff_t>(from.size()));
    bytes.insert(bytes.begin() + at, to.begin(), to.end());
    return bytes;
}

// Replaces the first occurrence of some bytes, both given in hex.
Bytes Patch(const Bytes& bytes, std::string_view from, std::string_view to) {
    // The search knows nothing of record borders. The pattern has to be long enough that its first
    // match is the intended place, which is why callers include neighbouring bytes.
    return Replace(bytes, Stream().Hex(from).bytes(), Stream().Hex(to).bytes());
}

// The prefix is part of the result, so replacing Text("platinum") by Text("golden") changes the
// length from 8 to 6 along with the letters and leaves the stream well formed.
Bytes Text(std::string_view text) {
    return Stream().Str(text).bytes();
}

// The arguments of a level are isUnlocked, rank and platinum, while the file stores platinum
// first. The third level holds only false and 0 but is still a level, not an empty slot, so it
// gets a record of its own.
WorldSaveData SampleWorld() {
    WorldSaveData world(3, true);
    world.levelSaveData[0] = LevelSaveData(true, 3, false);
    world.levelSaveData[1] = LevelSaveData(true, 2, true);
    world.levelSaveData[2] = LevelSaveData(false, 0, false);
    return world;
}

// Two names leave two of the four storage slots unused, so the encoded file ends with a run of
// nulls that the refusal cases can damage.
PlayerSaveData SamplePlayer() {
    PlayerSaveData player;
    player.encounteredQuest.Add("alpha");
    player.encounteredQuest.Add("beta");
    return player;
}

// A player save up to the storage of its quest list: the list counts the
// names given, its storage has the length given; the storage's items follow.
void BeginQuestList(NrbfWriter& writer, std::int32_t count, std::int32_t length) {
    // The ids are fixed: 1 is the player, 2 the library, 3 the list and 4 its storage. Objects
    // that a caller adds must therefore start at 5.
    writer.Header(1);
    writer.Library(2, Library);
    writer.Class(1, NrbfClassLayout::Of(Kind::PlayerSaveData), 2);
    writer.MemberReference(3);
    writer.Boolean(false);
    writer.Class(3, NrbfClassLayout::Of(Kind::StringList), 2);
    writer.MemberReference(4);
    writer.Int32(count);
    // The list's version. A list that never had a name added also has 0, so such a stream can be
    // compared byte for byte with the encoder's output.
    writer.Int32(0);
    // The caller must now fill exactly `length` slots, nulls included, and then write the end
    // record.
    writer.StringArray(4, length);
}

SaveRecord Decoded(const Bytes& bytes) {
    const NrbfDecodeResult result = NrbfRecordDecoder().Decode(bytes);
    EXPECT_TRUE(result.record.has_value()) << result.error;
    // After a failed decode the test goes on with a plain SaveData. A caller that asks for another
    // class with std::get then gets an exception, not made-up contents.
    return result.record.value_or(SaveData());
}

// Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
std::string DecodeError(const Bytes& bytes) {
    const NrbfDecodeResult result = NrbfRecordDecoder().Decode(bytes);
    EXPECT_FALSE(result.record.has_value());
    return result.error;
}

// Ids run in the order of writing: 1 the world, 2 the library, 3 the array, 4 to 6 the levels. The
// array comes before its levels, so its references point forward. The first level's values, 00
// 03000000 01, are platinum false, rank 3 and isUnlocked true. Record 01 for levels 5 and 6 names
// object 4 as the source of its member list.
TEST(SaveCodecTest, WorldFileLayout) {
    // The world record, its array of levels as member references, the first
    // level with its class's metadata and the others pointing back to it.
    const Bytes expected = Join({
        Header(),
        Stream()
            .Hex("05 01000000")
            .Str("WorldSaveData")
            .Hex("02000000")
            .Str("levelSaveData")
            .Str("isUnlocked")
            .Hex("04 00")
            .Str("LevelSaveData[]")
            .Hex("02000000 01 02000000")
            .Hex("09 03000000 01")
            .bytes(),
        Stream().Hex("07 03000000 00 01000000 03000000 04").Str("LevelSaveData").Hex("02000000").bytes(),
        Stream().Hex("09 04000000 09 05000000 09 06000000").bytes(),
        Stream()
            .Hex("05 04000000")
            .Str("LevelSaveData")
            .Hex("03000000")
            .Str("platinum")
            .Str("rank")
            .Str("isUnlocked")
            .Hex("00 00 00 01 08 01 02000000")
            .Hex("00 03000000 01")
            .bytes(),
        Stream().Hex("01 05000000 04000000 01 02000000 01").bytes(),
        Stream().Hex("01 06000000 04000000 00 00000000 00").bytes(),
        Stream().Hex("0b").bytes(),
    });
    // Encoder and decoder are each held against the written-out bytes. A round trip alone would
    // miss a layout mistake that both share.
    EXPECT_EQ(NrbfRecordEncoder().Encode(SampleWorld()), expected);
    EXPECT_EQ(std::get<WorldSaveData>(Decoded(expected)), SampleWorld());
}

// The list's class record is 04, which carries no library id, unlike the player's 05. Its values
// are a reference to storage 4, a size of 2 and a version of 2, one for each name added. In the
// storage, 0d 02 fills the two slots after the names.
TEST(SaveCodecTest, PlayerFileLayout) {
    // The player record, the platform's list with its storage array of
    // capacity 4, the names as string objects and the unused slots as nulls.
    const Bytes expected = Join({
        Header(),
        Stream()
            .Hex("05 01000000")
            .Str("PlayerSaveData")
            .Hex("02000000")
            .Str("encounteredQuest")
            .Str("isUnlocked")
            .Hex("03 00")
            .Str(NrbfClassLayout::StringListName)
            .Hex("01 02000000")
            .Hex("09 03000000 00")
            .bytes(),
        Stream()
            .Hex("04 03000000")
            .Str(NrbfClassLayout::StringListName)
            .Hex("03000000")
            .Str("_items")
            .Str("_size")
            .Str("_version")
            .Hex("06 00 00 08 08")
            .Hex("09 04000000 02000000 02000000")
            .bytes(),
        Stream().Hex("11 04000000 04000000").Hex("06 05000000").Str("alpha").Hex("06 06000000").Str("beta").bytes(),
        Stream().Hex("0d 02 0b").bytes(),
    });
    // This also pins the capacity and the version, which the names alone would not show.
    EXPECT_EQ(NrbfRecordEncoder().Encode(SamplePlayer()), expected);
    EXPECT_EQ(std::get<PlayerSaveData>(Decoded(expected)), SamplePlayer());
}

// A single null is the byte 0a, runs of 2 to 255 use 0d with a one-byte count, and longer runs use
// 0e with a four-byte count. The cases 255 and 256 sit on both sides of that limit; 300 is hex
// 12c, written 2c010000.
TEST(SaveCodecTest, NullRunsUseTheirShortestForm) {
    struct Case {
        int nulls;
        Bytes form;
    };
    const Case cases[] = {
        {1, Stream().Hex("0a").bytes()},
        {2, Stream().Hex("0d 02").bytes()},
        {255, Stream().Hex("0d ff").bytes()},
        {256, Stream().Hex("0e 00010000").bytes()},
        {300, Stream().Hex("0e 2c010000").bytes()},
    };
    for (const Case& c : cases) {
        // One slot more than the run needs, so that a level in the last slot ends the run.
        WorldSaveData world(static_cast<std::size_t>(c.nulls) + 1, false);
        world.levelSaveData.back() = LevelSaveData(true, 1, false);
        const Bytes bytes = NrbfRecordEncoder().Encode(world);
        // Matches from the array's element class through the run to the reference behind it, so a
        // run split in two would not be found. The level has id 4 whatever the length of the run,
        // because nulls take no ids.
        const Bytes elements =
            Join({Stream().Str("LevelSaveData").Hex("02000000").bytes(), c.form, Stream().Hex("09 04000000").bytes()});
        EXPECT_NE(std::search(bytes.begin(), bytes.end(), elements.begin(), elements.end()), bytes.end()) << c.nulls;
        EXPECT_EQ(std::get<WorldSaveData>(Decoded(bytes)), world) << c.nulls;
    }
}

TEST(SaveCodecTest, EveryRecordClassRoundTrips) {
    WorldSaveData gaps(5, false);
    // Ranks are stored as they are, with no range check, so a negative one and the largest 32-bit
    // value must both survive.
    gaps.levelSaveData[1] = LevelSaveData(true, -7, true);
    gaps.levelSaveData[4] = LevelSaveData(false, 2147483647, false);
    // The numbers 10 and 41 are not what adding three names would produce, so they have to come
    // from the file. The names cover non-ASCII letters, quotes, a tab and the empty string.
    PlayerSaveData restored(StringList({"Ünïcödé \"quoted\"", "tab\there", ""}, 10, 41));
    restored.isUnlocked = true;
    StringList many;
    // Seventeen names do not fit the four slots that a short list gets, so the storage has to
    // grow.
    for (int index = 0; index < 17; ++index) many.Add("quest " + std::to_string(index));

    const std::vector<SaveRecord> records = {
        SaveData(true),
        SaveData(false),
        LevelSaveData(true, 3, true),
        WorldSaveData(0, true),
        WorldSaveData(7, false),
        gaps,
        SampleWorld(),
        PlayerSaveData(),
        SamplePlayer(),
        restored,
        PlayerSaveData(many),
    };
    const NrbfRecordEncoder encoder;
    for (const SaveRecord& record : records) {
        const Bytes bytes = encoder.Encode(record);
        const SaveRecord back = Decoded(bytes);
        EXPECT_EQ(back, record) << SaveRecordName(record);
        // Encoding again compares every stored byte, including state that the equality of records
        // might not look at.
        EXPECT_EQ(encoder.Encode(back), bytes) << SaveRecordName(record);
    }
}

TEST(SaveCodecTest, TheLibraryNameIsConfigurable) {
    const std::string other = "Game, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";
    const Bytes bytes = NrbfRecordEncoder(other).Encode(SampleWorld());
    // The decoder must be given the same name as the encoder; value() throws if the file is
    // refused.
    EXPECT_EQ(std::get<WorldSaveData>(NrbfRecordDecoder(other).Decode(bytes).record.value()), SampleWorld());
    // The same bytes are refused by a decoder that expects the default name.
    const NrbfDecodeResult refused = NrbfRecordDecoder().Decode(bytes);
    EXPECT_FALSE(refused.record);
    EXPECT_NE(refused.error.find("is not the game's library"), std::string::npos) << refused.error;
}

// Streams the serializer may write in other legal orders.
TEST(SaveCodecTest, AcceptsOtherOrdersTheFormatAllows) {
    const auto& level = NrbfClassLayout::Of(Kind::LevelSaveData);
    const auto& world = NrbfClassLayout::Of(Kind::WorldSaveData);
    const auto& list = NrbfClassLayout::Of(Kind::StringList);
    const auto& player = NrbfClassLayout::Of(Kind::PlayerSaveData);

    // Expected by the first three cases. Their bodies write level values in file order, so false,
    // 1, true becomes LevelSaveData(true, 1, false).
    WorldSaveData twoLevels(2, true);
    twoLevels.levelSaveData[0] = LevelSaveData(true, 1, false);
    twoLevels.levelSaveData[1] = LevelSaveData(false, 2, true);

    struct Case {
        std::string name;
        // Writes only what stands between the library record with id 2 and the end record; the
        // loop below adds the rest.
        std::function<void(NrbfWriter&)> body;
        SaveRecord expected;
    };
    const std::vector<Case> cases = {
        {"objects before the records that refer to them",
         [&](NrbfWriter& w) {
             // The comma operator runs the calls from left to right, so each line puts down its
             // records and values in file order.
             w.Class(4, level, 2), w.Boolean(false), w.Int32(1), w.Boolean(true);
             // Borrows the member list of object 4 and so can only come after it, even where
             // references may point forward.
             w.ClassWithId(5, 4), w.Boolean(true), w.Int32(2), w.Boolean(false);
             w.ClassArray(3, 2, "LevelSaveData", 2), w.MemberReference(4), w.MemberReference(5);
             w.Class(1, world, 2), w.MemberReference(3), w.Boolean(true);
         },
         twoLevels},
        {"levels written inside the array",
         [&](NrbfWriter& w) {
             w.Class(1, world, 2), w.MemberReference(3), w.Boolean(true);
             w.ClassArray(3, 2, "LevelSaveData", 2);
             // The level itself fills the slot, so no reference to 4 or 5 is written.
             w.Class(4, level, 2), w.Boolean(false), w.Int32(1), w.Boolean(true);
             w.ClassWithId(5, 4), w.Boolean(true), w.Int32(2), w.Boolean(false);
         },
         twoLevels},
        {"members in another order, a second library record before a value, root id 9",
         [&](NrbfWriter& w) {
             // Spelled out by hand because Class would write the members in the layout's own
             // order. The type bytes follow the swapped names: 0 a primitive for isUnlocked, 4 a
             // class for levelSaveData, then 1 for boolean.
             w.Record(Type::ClassWithMembersAndTypes), w.Int32(9), w.String("WorldSaveData"), w.Int32(2);
             w.String("isUnlocked"), w.String("levelSaveData"), w.Byte(0), w.Byte(4), w.Byte(1);
             w.String("LevelSaveData[]"), w.Int32(2), w.Int32(2);
             // The library record stands between two member values and must not be taken for one.
             // The array and the first level then refer to the library by its second id, 5.
             w.Boolean(true), w.Library(5, Library), w.MemberReference(3);
             w.ClassArray(3, 2, "LevelSaveData", 5), w.MemberReference(4), w.MemberReference(6);
             w.Class(4, level, 5), w.Boolean(false), w.Int32(1), w.Boolean(true);
             w.ClassWithId(6, 4), w.Boolean(true), w.Int32(2), w.Boolean(false);
         },
         twoLevels},
        {"a list written inside the player, its names as a general array of strings defined later",
         [&](NrbfWriter& w) {
             // The whole list record takes the place of the player's first member, so the player's
             // own isUnlocked comes only after the list's last value.
             w.Class(1, player, 2), w.Class(3, list, 2), w.MemberReference(4), w.Int32(2), w.Int32(2);
             w.Boolean(false);
             // The array has id 4, one dimension, length 4 and element type 1, string. It is the
             // general form of what StringArray writes as a record of its own.
             w.Record(Type::BinaryArray), w.Int32(4), w.Byte(0), w.Int32(1), w.Int32(4), w.Byte(1);
             w.MemberReference(5), w.MemberReference(6), w.Nulls(2);
             // The strings are defined in reverse. The order of the names must come from the
             // references, 5 before 6.
             w.StringObject(6, "beta"), w.StringObject(5, "alpha");
         },
         SamplePlayer()},
    };
    for (const Case& c : cases) {
        NrbfWriter writer;
        // The root id is chosen by the case's name, so renaming that case without "root id 9"
        // would give it the wrong header.
        writer.Header(c.name.find("root id 9") != std::string::npos ? 9 : 1);
        writer.Library(2, Library);
        c.body(writer);
        writer.End();
        const NrbfDecodeResult result = NrbfRecordDecoder().Decode(writer.Bytes());
        // Fatal, because the next line reads the record.
        ASSERT_TRUE(result.record) << c.name << ": " << result.error;
        EXPECT_EQ(*result.record, c.expected) << c.name;
    }
}

TEST(SaveCodecTest, SharedObjectsReadAsCopies) {
    // The serializer writes one object once however often it is used.
    const auto& level = NrbfClassLayout::Of(Kind::LevelSaveData);
    NrbfWriter writer;
    writer.Header(1);
    writer.Library(2, Library);
    writer.Class(1, NrbfClassLayout::Of(Kind::WorldSaveData), 2);
    writer.MemberReference(3);
    writer.Boolean(true);
    writer.ClassArray(3, 2, "LevelSaveData", 2);
    // Both slots name object 4, which is defined only after the array, so the decoder has to
    // resolve them later and fill each slot with its own level.
    writer.MemberReference(4);
    writer.MemberReference(4);
    writer.Class(4, level, 2);
    writer.Boolean(true);
    writer.Int32(3);
    writer.Boolean(true);
    writer.End();
    const auto world = std::get<WorldSaveData>(Decoded(writer.Bytes()));
    // Fatal, because the lines below index both levels.
    ASSERT_EQ(world.levelSaveData.size(), 2u);
    EXPECT_EQ(world.levelSaveData[0], LevelSaveData(true, 3, true));
    EXPECT_EQ(world.levelSaveData[1], world.levelSaveData[0]);
}

TEST(SaveCodecTest, RefusesWhatIsNotASaveFile) {
    const Bytes world = NrbfRecordEncoder().Encode(SampleWorld());
    // Cases about names, list sizes and null runs start from this file; the sample world has no
    // strings objects and no empty slots.
    const Bytes player = NrbfRecordEncoder().Encode(SamplePlayer());
    const Bytes end = Stream().Hex("0b").bytes();
    // Takes its argument by value, so the sample stays whole. The last byte of a file is its end
    // record, 0b.
    const auto withoutEnd = [](Bytes bytes) {
        bytes.pop_back();
        return bytes;
    };
    struct Case {
        std::string name;
        Bytes bytes;
        // A fragment of the message is enough, so the wording around it may change.
        std::string error;
    };
    // Most cases make one change to a good file. With two names in a storage of 4, changing 0d 02
    // to 0d 03 asks for three nulls where two fit. The length 84 00 means 4 but takes two bytes
    // where one would do. Pointing a level entry at 7 finds no object, and pointing it at 3 finds
    // the array itself.
    const std::vector<Case> cases = {
        {"empty", {}, "the file is empty"},
        {"text", Stream().Str("hello").bytes(), "does not begin with a serialization header"},
        {"truncated", Bytes(world.begin(), world.begin() + 100), "runs past the end of the file"},
        {"no end record", withoutEnd(world), "runs past the end of the file"},
        {"bytes after the end", Join({world, Stream().Hex("00").bytes()}), "bytes follow the end of the stream"},
        {"headers", Patch(world, "ffffffff", "02000000"), "carries headers"},
        {"version", Patch(world, "ffffffff 01000000", "ffffffff 02000000"), "format version 2.0"},
        {"unknown class", Replace(world, Text("WorldSaveData"), Text("WorldSaveDatum")),
         "class \"WorldSaveDatum\" is not one a save file holds"},
        {"unknown member", Replace(world, Text("platinum"), Text("golden")), "has no member \"golden\""},
        {"member twice", Replace(world, Text("platinum"), Text("rank")), "names member \"rank\" twice"},
        {"member type", Patch(world, "00 00 00 01 08 01", "00 00 00 01 01 01"), "has primitive type 1"},
        {"other library", Replace(world, Text(Library), Text("Cheats, Version=6.6.6.6")), "is not the game's library"},
        {"boolean", Patch(world, "09 03000000 01", "09 03000000 02"), "a boolean holds 2"},
        {"bad UTF-8", Replace(player, Text("alpha"), Stream().Hex("05 61 6c ff 68 61").bytes()), "not valid UTF-8"},
        {"long string length", Replace(player, Text("alpha"), Stream().Hex("ff ff ff ff 07").bytes()),
         "runs past the end of the file"},
        {"overlong string length", Replace(player, Text("beta"), Stream().Hex("84 00").Hex("62657461").bytes()),
         "not in its shortest form"},
        {"missing object", Patch(world, "09 05000000", "09 07000000"),
         "a level entry does not lead to a LevelSaveData"},
        {"wrong kind of object", Patch(world, "09 05000000", "09 03000000"),
         "a level entry does not lead to a LevelSaveData"},
        {"id twice", Patch(world, "01 06000000", "01 05000000"), "object id 5 is used twice"},
        {"unknown metadata", Patch(world, "01 06000000 04000000", "01 06000000 03000000"),
         "which has not come before it"},
        {"null level array", Patch(world, "09 03000000 01", "0a 01"), "levelSaveData is null"},
        {"negative array length", Patch(world, "01000000 03000000 04", "01000000 ffffffff 04"), "has length -1"},
        {"too many levels", Patch(world, "01000000 03000000 04", "01000000 ffffff7f 04"), "levels"},
        {"null run past the array", Patch(player, "0d 02 0b", "0d 03 0b"), "overruns an array of 4"},
        {"empty null run", Patch(player, "0d 02 0b", "0d 00 0d 02 0b"), "a run of 0 nulls"},
        {"list larger than its storage", Patch(player, "09 04000000 02000000", "09 04000000 05000000"),
         "holds 5 items in storage for 4"},
        {"name after the list's end", Patch(player, "09 04000000 02000000", "09 04000000 01000000"),
         "are not its first 1 slots"},
        {"unused object", Join({withoutEnd(world), Stream().Hex("06 09000000").Str("stray").bytes(), end}),
         "object 9 is not part of the record"},
        {"root is a string", Join({Header(7), Stream().Hex("06 07000000").Str("x").bytes(), end}),
         "the root object 7 is not a save record"},
        {"object record of another kind", Join({Header(), Stream().Hex("10 01000000 00000000").bytes(), end}),
         "record type 16 is not one a save file holds"},
        {"inline class of the wrong kind",
         Patch(world, "09 04000000 09 05000000", "01 09000000 01000000 09 03000000 00 09 05000000"),
         "cannot stand here"},
    };
    for (const Case& c : cases) {
        const std::string error = DecodeError(c.bytes);
        // Not fatal, so one run lists all the cases that give the wrong message.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
}

TEST(SaveCodecTest, SharedNamesCannotBlowUpTheRecord) {
    // One long name used by every slot of a large list.
    const std::int32_t slots = 1 << 16;
    NrbfWriter writer;
    // The count equals the length, so every slot must hold a name and none may be null.
    BeginQuestList(writer, slots, slots);
    writer.StringObject(5, std::string(1000, 'q'));
    // The string object itself fills slot 0, so the references start at slot 1. At five bytes
    // each, the file stays near 330 kB, while 65536 copies of 1000 letters would need about 65 MB.
    // The decoder must refuse on the total, not on the size of the file.
    for (std::int32_t slot = 1; slot < slots; ++slot) writer.MemberReference(5);
    writer.End();
    EXPECT_NE(DecodeError(writer.Bytes()).find("too long together"), std::string::npos);
}

TEST(SaveCodecTest, AHugeEmptyListStorageCostsNothing) {
    // The storage's length is only a number: nulls are not kept.
    NrbfWriter writer;
    BeginQuestList(writer, 0, 2147483647);
    // A single record with a four-byte count covers all the slots, so the file stays small too.
    writer.Nulls(2147483647);
    writer.End();
    const auto player = std::get<PlayerSaveData>(Decoded(writer.Bytes()));
    EXPECT_EQ(player.encounteredQuest.Capacity(), 2147483647);
    // The capacity has to be kept as a number for the encoder to write the same length and run
    // again.
    EXPECT_EQ(NrbfRecordEncoder().Encode(player), writer.Bytes());
}

} // namespace
} // namespace quillmere
