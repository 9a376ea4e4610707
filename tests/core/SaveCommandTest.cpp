// `quillmere save dump` and `quillmere save write`, run as the built program.
#include "SaveTestProcess.h"

#include "core/NrbfRecordDecoder.h"
#include "core/NrbfRecordEncoder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quillmere {
namespace {

namespace fs = std::filesystem;
using savetest::Outcome;

class SaveCommandTest : public testing::Test {
protected:
    Outcome Save(std::vector<std::string> args) const {
        // Goes in front of the test's arguments, so Save({"dump", file}) runs the program with
        // --home, the folder, save, dump and the file. The home folder lies in the scratch folder,
        // which keeps the user's own settings out of the test.
        args.insert(args.begin(), {QUILLMERE_BINARY, "--home", (m_Scratch.Path() / "home").string(), "save"});
        return savetest::Run(std::move(args), m_Scratch.Path(), std::chrono::seconds(30));
    }
    fs::path At(const std::string& name) const { return m_Scratch.Path() / name; }
    void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) const {
        // Binary mode keeps bytes that look like line ends as they are. The stream is a temporary,
        // so the file is flushed and closed before the program is started.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Reads with the default library name only. If the file is refused, the SaveData it returns
    // makes a std::get for another class throw.
    SaveRecord ReadRecord(const fs::path& path) const {
        const std::string text = savetest::ReadAll(path);
        const NrbfDecodeResult result = NrbfRecordDecoder().Decode(std::vector<std::uint8_t>(text.begin(), text.end()));
        EXPECT_TRUE(result.record) << result.error;
        return result.record.value_or(SaveData());
    }

    savetest::ScratchFolder m_Scratch;
};

TEST_F(SaveCommandTest, DumpPrintsTheRecordAsOneLineOfJson) {
    WorldSaveData world(3, true);
    world.levelSaveData[0] = LevelSaveData(true, 3, false);
    world.levelSaveData[1] = LevelSaveData(false, 2147483647, true);
    WriteBytes(At("WorldSaveData0.txt"), NrbfRecordEncoder().Encode(world));
    const Outcome outcome = Save({"dump", At("WorldSaveData0.txt").string()});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // The third level was never set and shows as null, which keeps the later positions right. The
    // keys come in the order isUnlocked, rank, platinum, not in the order of the file.
    EXPECT_EQ(outcome.out, "{\"record\":\"WorldSaveData\",\"isUnlocked\":true,\"levelSaveData\":[{\"isUnlocked\":true,"
                           "\"rank\":3,\"platinum\":false},{\"isUnlocked\":false,\"rank\":2147483647,"
                           "\"platinum\":true},null]}\n")
        << "a rank no level can have is shown as the file holds it";
    EXPECT_EQ(outcome.err, "");

    PlayerSaveData player;
    // The file holds a real quote and a real line end. The dump must escape both, or the output
    // would no longer be one line of valid JSON.
    player.encounteredQuest.Add("Say \"hi\"\n");
    WriteBytes(At("PlayerFileName.txt"), NrbfRecordEncoder().Encode(player));
    EXPECT_EQ(Save({"dump", At("PlayerFileName.txt").string()}).out,
              "{\"record\":\"PlayerSaveData\",\"isUnlocked\":false,\"encounteredQuest\":[\"Say \\\"hi\\\"\\n\"]}\n");
}

TEST_F(SaveCommandTest, DumpNamesTheFileAndWhatIsWrong) {
    std::ofstream(At("broken.txt")) << "not a save";
    const Outcome broken = Save({"dump", At("broken.txt").string()});
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.out, "");
    // Only the start is compared; the byte position and the reason behind it may vary.
    EXPECT_TRUE(broken.err.starts_with("quillmere save: " + At("broken.txt").string() + ": not a save file: byte "))
        << broken.err;

    const Outcome missing = Save({"dump", At("nowhere.txt").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "quillmere save: " + At("nowhere.txt").string() + ": no such file\n");

    // Nothing ever writes to this pipe: opening it must not wait for a writer.
    ASSERT_EQ(mkfifo(At("pipe.txt").c_str(), 0600), 0);
    // A blocking open would hang here, so the expected result is an ordinary error with status 1.
    const Outcome pipe = Save({"dump", At("pipe.txt").string()});
    EXPECT_EQ(pipe.status, 1);
    EXPECT_EQ(pipe.err, "quillmere save: " + At("pipe.txt").string() + ": cannot read it: it is not a regular file\n");
}

TEST_F(SaveCommandTest, WriteMakesTheFileFromJson) {
    std::ofstream(At("in.json")) << "{\"record\":\"PlayerSaveData\",\"isUnlocked\":false,"
                                    "\"encounteredQuest\":[\"Forest\",\"Lakes\",\"\\u00dcber\"]}";
    const Outcome outcome = Save({"write", At("in.json").string(), At("out.txt").string()});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    PlayerSaveData expected;
    // Adding the names one by one also sets the capacity and version that the command's list must
    // end up with.
    for (const char* name : {"Forest", "Lakes", "Über"}) expected.encounteredQuest.Add(name);
    EXPECT_EQ(std::get<PlayerSaveData>(ReadRecord(At("out.txt"))), expected);
    // Compares whole files, so the command must write exactly the encoder's bytes with nothing
    // before or after them.
    EXPECT_EQ(savetest::ReadAll(At("out.txt")), [&] {
        const auto bytes = NrbfRecordEncoder().Encode(expected);
        return std::string(bytes.begin(), bytes.end());
    }());

    // Written and dumped again, the JSON comes back unchanged.
    const std::string world = "{\"record\":\"WorldSaveData\",\"isUnlocked\":false,\"levelSaveData\":[null,"
                              "{\"isUnlocked\":true,\"rank\":1,\"platinum\":true}]}";
    std::ofstream(At("world.json")) << world;
    ASSERT_EQ(Save({"write", At("world.json").string(), At("world.txt").string()}).status, 0);
    // This holds only because the input already has the dump's key order and no spaces; the dump
    // adds the line end.
    EXPECT_EQ(Save({"dump", At("world.txt").string()}).out, world + "\n");
}

TEST_F(SaveCommandTest, WriteNamesTheJsonMistakeAndWritesNothing) {
    std::ofstream(At("in.json")) << "{\"record\":\"SaveData\",\n\"isUnlocked\":\"yes\"}";
    const Outcome outcome = Save({"write", At("in.json").string(), At("out.txt").string()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "quillmere save: " + At("in.json").string() +
                               ": line 2, column 14: \"isUnlocked\" must be true or false, not a string\n");
    // The JSON has to be checked before the output is created, or a failed run would leave a file
    // behind.
    EXPECT_FALSE(fs::exists(At("out.txt")));
}

TEST_F(SaveCommandTest, AWrongCommandLineIsAUsageError) {
    // In turn: no command, a missing file, an unknown command, one argument too many and a missing
    // output. Status 2 sets these apart from the 1 of a file that cannot be used.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"dump"}, {"show", "file"}, {"dump", "a", "b"}, {"write", "in.json"}}) {
        const Outcome outcome = Save(args);
        EXPECT_EQ(outcome.status, 2) << testing::PrintToString(args);
        EXPECT_NE(outcome.err.find("usage: quillmere save"), std::string::npos) << outcome.err;
    }
    // Help that was asked for is not an error, so it goes to standard output with status 0.
    const Outcome help = Save({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("save dump FILE"), std::string::npos) << help.out;
}

TEST_F(SaveCommandTest, TheLibraryNameCanBeGiven) {
    const std::string library = "Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    WriteBytes(At("other.txt"), NrbfRecordEncoder(library).Encode(SaveData(true)));
    // Without the option the file is refused, which shows that the success below comes from
    // --library. The option stands before the command word.
    EXPECT_EQ(Save({"dump", At("other.txt").string()}).status, 1);
    const Outcome outcome = Save({"--library", library, "dump", At("other.txt").string()});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "{\"record\":\"SaveData\",\"isUnlocked\":true}\n");
}

} // namespace
} // namespace quillmere
