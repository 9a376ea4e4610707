// Save files against the platform's own serializer: a small C# program
// (mono/SaveHelper.cs), compiled here with Mono, writes and reads the same
// record classes. Skipped when Mono is not installed (scripts/install-deps
// installs it).
#include "SaveTestProcess.h"

#include "core/NrbfRecordDecoder.h"
#include "core/NrbfRecordEncoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace quillmere {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Splits PATH at the colons and asks for execute permission on the program in each folder. An
// unset PATH is read as an empty string, so the answer is then false. Empty entries are skipped,
// because the program would otherwise be looked up relative to the current folder.
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (!folder.empty() && access((fs::path(folder) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

// Two lowercase digits per byte, so "x" becomes 78. In this form a name holding spaces, line
// breaks or a NUL byte still fits on one line of a description.
std::string Hex(std::string_view text) {
    constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : text) {
        // The cast matters for UTF-8 names: where char is signed, a byte above 0x7F would be
        // negative and index outside the digits.
        hex += digits[static_cast<unsigned char>(c) >> 4];
        hex += digits[static_cast<unsigned char>(c) & 0xF];
    }
    return hex;
}

std::string Bit(bool value) {
    return value ? "1" : "0";
}

// Has neither the record's name nor a line break, so that Describe can use it both for a level
// alone and for a level inside a world.
std::string LevelLine(const LevelSaveData& level) {
    return Bit(level.isUnlocked) + " " + std::to_string(level.rank) + " " + Bit(level.platinum);
}

// The helper's description of a record (see mono/SaveHelper.cs).
std::string Describe(const SaveRecord& record) {
    if (const auto* world = std::get_if<WorldSaveData>(&record)) {
        std::string text =
            "WorldSaveData " + Bit(world->isUnlocked) + " " + std::to_string(world->levelSaveData.size()) + "\n";
        // An entry without a level still gets its line, "null", which keeps the line count equal
        // to the size in the header.
        for (const auto& level : world->levelSaveData) text += level ? "level " + LevelLine(*level) + "\n" : "null\n";
        return text;
    }
    if (const auto* player = std::get_if<PlayerSaveData>(&record)) {
        const StringList& list = player->encounteredQuest;
        // Capacity and version are part of the text, so comparing descriptions compares them too.
        // Player({"Forest"}) gives "PlayerSaveData 0 4 1" and then "name 466f72657374".
        std::string text = "PlayerSaveData " + Bit(player->isUnlocked) + " " + std::to_string(list.Capacity()) + " " +
                           std::to_string(list.Version()) + "\n";
        for (const std::string& name : list) text += "name " + Hex(name) + "\n";
        return text;
    }
    if (const auto* level = std::get_if<LevelSaveData>(&record)) return "LevelSaveData " + LevelLine(*level) + "\n";
    // The last alternative: std::get throws std::bad_variant_access if the record holds a type not
    // handled above.
    return "SaveData " + Bit(std::get<SaveData>(record).isUnlocked) + "\n";
}

// A file that cannot be opened comes back as no bytes at all, not as an error.
Bytes FileBytes(const fs::path& path) {
    const std::string text = savetest::ReadAll(path);
    return Bytes(text.begin(), text.end());
}

// The temporary stream is closed at the end of the statement, so the file is complete before a
// helper process opens it. Binary mode keeps the bytes as given.
void WriteFile(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Goes through Add for each name, so capacity and version end up as growth leaves them: five names
// give capacity 8 and version 5.
PlayerSaveData Player(std::initializer_list<std::string> names) {
    PlayerSaveData player;
    for (const std::string& name : names) player.encounteredQuest.Add(name);
    return player;
}

// Fills each entry. Only the first level can be unlocked, and only in an unlocked world; rank 3
// also sets platinum.
WorldSaveData World(std::size_t levels, bool isUnlocked, std::int32_t rank) {
    WorldSaveData world(levels, isUnlocked);
    for (std::size_t index = 0; index < levels; ++index) {
        world.levelSaveData[index] = LevelSaveData(index == 0 && isUnlocked, rank, rank == 3);
    }
    return world;
}

// Records that both sides can make the same way: lists built by adding names
// to an empty list.
std::vector<SaveRecord> SharedRecords() {
    // Levels 0 to 3 are unlocked, the ranks run 0 1 2 3 0 1 2, and only level 2 has platinum, so
    // swapped fields or entries would show.
    WorldSaveData mixed(7, true);
    for (std::size_t index = 0; index < 7; ++index) {
        mixed.levelSaveData[index] = LevelSaveData(index < 4, static_cast<std::int32_t>(index % 4), index == 2);
    }
    // Leaves runs of 1, 2, 295 and 9 empty entries around the three levels. The format has a short
    // record for runs of nulls with a one-byte count, and 295 does not fit in it.
    WorldSaveData gaps(310, false);
    for (const std::size_t index : {1u, 4u, 300u}) gaps.levelSaveData[index] = LevelSaveData(true, 1, false);
    StringList many;
    // One name more than 16, so the list has to grow once more after the capacities 4, 8 and 16.
    for (int index = 0; index < 17; ++index) many.Add("Quest number " + std::to_string(index));

    // The last player holds multi-byte, quoted, multi-line and empty names. Its final name is
    // built with an explicit length of 10, since a plain literal would end at the NUL after "nul".
    return {
        SaveData(false),
        SaveData(true),
        LevelSaveData(true, 3, true),
        LevelSaveData(false, -5, false),
        WorldSaveData(0, true),
        WorldSaveData(7, false),
        World(7, true, 0),
        World(7, false, 0),
        mixed,
        gaps,
        PlayerSaveData(),
        Player({"Forest"}),
        Player({"a", "b", "c", "d"}),
        Player({"a", "b", "c", "d", "e"}),
        PlayerSaveData(many),
        Player({"Ünïcödé ✓", "emoji 😀", "say \"hi\"\n\tback\\", "", std::string("nul\0inside", 10)}),
    };
}

// Compiles the helper once and shares one folder among the tests. The tests therefore use their
// own file name prefixes ("shared", "ours", "odd") so that none reads another's files.
class SaveMonoTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!OnPath("mcs") || !OnPath("mono")) return;
        // Must come before Helper() is called, which dereferences this pointer. Returning above
        // leaves it null, and SetUp takes that as the sign to skip.
        s_Folder = std::make_unique<savetest::ScratchFolder>();
        const fs::path source = fs::path(QUILLMERE_SOURCE_DIR) / "tests" / "core" / "mono" / "SaveHelper.cs";
        // The output's name gives the library its name, "Assembly-CSharp".
        const auto compiled =
            savetest::Run({"mcs", "-nologo", "-out:" + Helper().string(), source.string()}, s_Folder->Path());
        // The status is also -1 when mcs could not be started or ran past the deadline, so those
        // cases are reported as failures too.
        s_CompileResult = compiled.status == 0 ? "" : "mcs failed: " + compiled.out + compiled.err;
    }
    static void TearDownTestSuite() { s_Folder.reset(); }

    void SetUp() override {
        if (!s_Folder) GTEST_SKIP() << "mcs and mono are not installed (Debian package mono-devel)";
        // A fatal failure here keeps the test body from running without a helper.
        ASSERT_EQ(s_CompileResult, "");
    }

    static fs::path Helper() { return s_Folder->Path() / "Assembly-CSharp.exe"; }
    static fs::path At(const std::string& name) { return s_Folder->Path() / name; }

    // What the paths mean depends on the mode: "read" takes single files, while "write" and
    // "rewrite" take pairs of input and output. A failing exit status is recorded without stopping
    // the caller, which still gets the output.
    static savetest::Outcome RunHelper(const std::string& mode, const std::vector<std::string>& paths) {
        std::vector<std::string> args = {"mono", Helper().string(), mode};
        args.insert(args.end(), paths.begin(), paths.end());
        auto outcome = savetest::Run(args, s_Folder->Path());
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        return outcome;
    }

    // The helper's descriptions of the files, one per file.
    static std::vector<std::string> HelperReads(const std::vector<std::string>& files) {
        const std::string out = RunHelper("read", files).out;
        std::vector<std::string> descriptions;
        std::string current;
        std::stringstream lines(out);
        std::string line;
        while (std::getline(lines, line)) {
            if (line == "end") {
                // Hands over the finished text and leaves `current` empty for the next file. Text
                // after the last "end" is dropped, so output that breaks off shows up as too few
                // descriptions.
                descriptions.push_back(std::exchange(current, ""));
            } else {
                current += line + "\n";
            }
        }
        return descriptions;
    }

    // Null when the tools are missing. Resetting it deletes the folder with its files.
    static inline std::unique_ptr<savetest::ScratchFolder> s_Folder;
    static inline std::string s_CompileResult;
};

TEST_F(SaveMonoTest, OurFilesAreByteForByteThePlatformsAndWeReadItsFiles) {
    const auto records = SharedRecords();
    std::vector<std::string> args;
    for (std::size_t index = 0; index < records.size(); ++index) {
        const std::string name = "shared" + std::to_string(index);
        WriteFile(At(name + ".desc"), Describe(records[index]));
        args.push_back(At(name + ".desc").string());
        args.push_back(At(name + ".mono").string());
    }
    // One call for the whole set, so Mono starts only once.
    RunHelper("write", args);

    const NrbfRecordEncoder encoder;
    const NrbfRecordDecoder decoder;
    for (std::size_t index = 0; index < records.size(); ++index) {
        const Bytes theirs = FileBytes(At("shared" + std::to_string(index) + ".mono"));
        EXPECT_EQ(encoder.Encode(records[index]), theirs) << Describe(records[index]);
        const NrbfDecodeResult read = decoder.Decode(theirs);
        // Fatal, because the next check dereferences the record.
        ASSERT_TRUE(read.record) << Describe(records[index]) << read.error;
        EXPECT_EQ(*read.record, records[index]);
    }
}

TEST_F(SaveMonoTest, ThePlatformReadsOurFilesAndWritesThemBackUnchanged) {
    auto records = SharedRecords();
    // A list as a file may hold it: storage larger than its growth would
    // give and a version that is not its item count.
    PlayerSaveData restored(StringList({"Forest", "Lakes"}, 10, 41));
    restored.isUnlocked = true;
    // Only this test uses it: adding two names one by one would give capacity 4 and version 2, not
    // 10 and 41.
    records.push_back(restored);

    std::vector<std::string> ours;
    std::vector<std::string> rewrite;
    for (std::size_t index = 0; index < records.size(); ++index) {
        const auto bytes = NrbfRecordEncoder().Encode(records[index]);
        const fs::path path = At("ours" + std::to_string(index) + ".txt");
        WriteFile(path, std::string(bytes.begin(), bytes.end()));
        ours.push_back(path.string());
        rewrite.push_back(path.string());
        rewrite.push_back(path.string() + ".again");
    }
    const auto descriptions = HelperReads(ours);
    // Fatal, because the loop below uses the record's index for the descriptions as well.
    ASSERT_EQ(descriptions.size(), records.size());
    RunHelper("rewrite", rewrite);
    for (std::size_t index = 0; index < records.size(); ++index) {
        EXPECT_EQ(descriptions[index], Describe(records[index]));
        EXPECT_EQ(FileBytes(ours[index] + ".again"), FileBytes(ours[index])) << Describe(records[index]);
    }
}

// The descriptions are written by hand, since Describe has no way to express a null list or a
// repeated reference ("same").
TEST_F(SaveMonoTest, PlatformFilesOurRecordsCannotHoldAreRefusedOrCopied) {
    struct Case {
        std::string description;
        std::string error; // empty: read into `expected`
        SaveRecord expected;
    };
    // Entries are values here, so the second is a copy of the first; that is how a level the file
    // refers to twice is expected to read.
    WorldSaveData twice(2, true);
    twice.levelSaveData[0] = LevelSaveData(true, 2, false);
    twice.levelSaveData[1] = twice.levelSaveData[0];
    const std::vector<Case> cases = {
        {"WorldSaveData 1 null\n", "levelSaveData is null", SaveData()},
        {"PlayerSaveData 0 null\n", "encounteredQuest is null", SaveData()},
        {"WorldSaveData 1 2\nlevel 1 2 0\nsame\n", "", twice},
        {"PlayerSaveData 0 0 0\nname 78\nsame\n", "", Player({"x", "x"})},
    };
    std::vector<std::string> args;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        WriteFile(At("odd" + std::to_string(index) + ".desc"), cases[index].description);
        args.push_back(At("odd" + std::to_string(index) + ".desc").string());
        args.push_back(At("odd" + std::to_string(index) + ".mono").string());
    }
    RunHelper("write", args);
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const NrbfDecodeResult read =
            NrbfRecordDecoder().Decode(FileBytes(At("odd" + std::to_string(index) + ".mono")));
        // An empty error selects the rows that must decode; `expected` is not looked at in the
        // others, where the error only has to contain the given text.
        if (cases[index].error.empty()) {
            ASSERT_TRUE(read.record) << cases[index].description << read.error;
            EXPECT_EQ(*read.record, cases[index].expected);
        } else {
            EXPECT_FALSE(read.record);
            EXPECT_NE(read.error.find(cases[index].error), std::string::npos) << read.error;
        }
    }
}

} // namespace
} // namespace quillmere
