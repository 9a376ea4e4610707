// Feeds the save reader thousands of damaged files: every one must either
// be refused with a reason or read as a record, never crash or hang.
#include "core/NrbfRecordDecoder.h"
#include "core/NrbfRecordEncoder.h"
#include "core/NrbfWriter.h"

#include <gtest/gtest.h>

#include <random>

namespace quillmere {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The cases go round the seven samples, so each one is damaged about 4285 times.
constexpr int Cases = 30000;

std::vector<Bytes> Samples() {
    const NrbfRecordEncoder encoder;
    WorldSaveData world(7, true);
    for (std::size_t index = 0; index < 7; ++index) {
        // Slot 4 stays empty, so the file has a null between levels. The ranks run through 0 to 3,
        // and both flags take both values.
        if (index != 4) world.levelSaveData[index] = LevelSaveData(index < 3, static_cast<int>(index % 4), index == 1);
    }
    WorldSaveData sparse(300, false);
    // The 299 empty slots before this level need the null run with a four-byte count, which the
    // other samples lack.
    sparse.levelSaveData[299] = LevelSaveData(true, 2, false);
    PlayerSaveData player;
    for (const char* name : {"Forest", "Lakes \"deep\"", "Ünïcödé", "", "Fifth"}) player.encounteredQuest.Add(name);

    // Levels written inside their array, as another writer may do.
    NrbfWriter inlined;
    inlined.Header(1);
    inlined.Library(2, NrbfClassLayout::DefaultLibrary);
    inlined.Class(1, NrbfClassLayout::Of(NrbfClassLayout::Kind::WorldSaveData), 2);
    inlined.MemberReference(3);
    inlined.Boolean(true);
    inlined.ClassArray(3, 2, "LevelSaveData", 2);
    // This level gives the member list that ClassWithId(5, 4) borrows, so the two must stay in
    // this order.
    inlined.Class(4, NrbfClassLayout::Of(NrbfClassLayout::Kind::LevelSaveData), 2);
    inlined.Boolean(false), inlined.Int32(3), inlined.Boolean(true);
    inlined.ClassWithId(5, 4);
    inlined.Boolean(true), inlined.Int32(1), inlined.Boolean(false);
    inlined.End();

    return {encoder.Encode(world),
            encoder.Encode(sparse),
            encoder.Encode(player),
            encoder.Encode(PlayerSaveData()),
            encoder.Encode(LevelSaveData(true, 3, true)),
            encoder.Encode(SaveData(true)),
            inlined.Bytes()};
}

// One random change of the kind a damaged disk, a cut-off copy or a hostile
// file would bring.
void Mutate(Bytes& bytes, std::mt19937& random) {
    // Gives an index below `bound`, or 0 when there is nothing to choose from; without that check,
    // bound - 1 would wrap round to the largest size.
    const auto pick = [&](std::size_t bound) {
        return bound == 0 ? std::size_t{0} : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    };
    // Many of these are record types that the format uses, so one changed byte can turn a record
    // into another kind. 0x7f and 0x80 lie on both sides of the one-byte limit for string lengths.
    const std::uint8_t interesting[] = {0x00, 0x01, 0x02, 0x06, 0x09, 0x0a, 0x0b, 0x0d, 0x0e, 0x11, 0x7f, 0x80, 0xff};
    // The smallest number is written as a subtraction because 0x80000000 does not fit an int.
    const std::int32_t numbers[] = {0, 1, -1, 2, 3, 4, 255, 256, 65536, 65537, 0x7fffffff, -0x7fffffff - 1};
    switch (pick(7)) {
    case 0:
        if (!bytes.empty()) bytes[pick(bytes.size())] ^= static_cast<std::uint8_t>(1u << pick(8));
        break;
    case 1:
        if (!bytes.empty()) bytes[pick(bytes.size())] = interesting[pick(std::size(interesting))];
        break;
    case 2:
        if (bytes.size() >= 4) {
            // Leaves room for four bytes: a file of exactly 4 can only be changed at 0.
            const auto at = pick(bytes.size() - 3);
            const auto value = static_cast<std::uint32_t>(numbers[pick(std::size(numbers))]);
            // Low byte first, as the files store numbers, so a hit on a length or an id gives
            // exactly the chosen value.
            for (int shift = 0; shift < 4; ++shift) bytes[at + shift] = static_cast<std::uint8_t>(value >> (8 * shift));
        }
        break;
    case 3:
        // Only ever shortens: the new size lies between 0 and the present one.
        bytes.resize(pick(bytes.size() + 1));
        break;
    case 4: {
        const auto at = pick(bytes.size() + 1);
        const auto count = 1 + pick(8);
        for (std::size_t index = 0; index < count; ++index) {
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(random()));
        }
        break;
    }
    case 5: {
        const auto at = pick(bytes.size() + 1);
        // At the very end nothing is left, the count becomes 0 and the erase does nothing.
        const auto count = std::min(bytes.size() - at, 1 + pick(16));
        bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                    bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
        break;
    }
    default: {
        const auto at = pick(bytes.size() + 1);
        const auto count = std::min(bytes.size() - at, 1 + pick(32));
        // Copied out first, because inserting a vector's own range into itself is not allowed.
        const Bytes copy(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                         bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(pick(bytes.size() + 1)), copy.begin(), copy.end());
        break;
    }
    }
}

TEST(SaveFuzzTest, DamagedFilesAreRefusedOrReadNeverCrash) {
    const std::vector<Bytes> samples = Samples();
    const NrbfRecordDecoder decoder;
    const NrbfRecordEncoder encoder;
    // A fixed seed repeats the same damage with the same standard library, so a reported case
    // number can be run again.
    std::mt19937 random(7031);
    int read = 0;
    int refused = 0;
    for (int test = 0; test < Cases; ++test) {
        // A copy, so the damage does not build up from case to case. One to four changes follow.
        Bytes bytes = samples[static_cast<std::size_t>(test) % samples.size()];
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int change = 0; change < changes; ++change) Mutate(bytes, random);

        const NrbfDecodeResult result = decoder.Decode(bytes);
        if (!result.record) {
            // A refusal without a message counts as a failure too.
            ASSERT_FALSE(result.error.empty()) << "case " << test;
            ++refused;
            continue;
        }
        ++read;
        // Whatever was read is a record that writes and reads back the same.
        const NrbfDecodeResult again = decoder.Decode(encoder.Encode(*result.record));
        // Fatal, because the next line reads the record. A damaged file that still reads must give
        // a record the encoder can write in a form the decoder accepts.
        ASSERT_TRUE(again.record) << "case " << test << ": " << again.error;
        ASSERT_EQ(*again.record, *result.record) << "case " << test;
    }
    // At least 15001 refusals are needed, so a decoder that accepts nearly anything fails; the
    // next check catches one that refuses everything.
    EXPECT_GT(refused, Cases / 2);
    EXPECT_GT(read, 0) << "some changes (a flipped rank, say) still make a record";
}

TEST(SaveFuzzTest, RandomBytesAfterAValidHeaderNeverCrash) {
    const NrbfRecordDecoder decoder;
    const Bytes header = NrbfRecordEncoder().Encode(SaveData());
    std::mt19937 random(99);
    for (int test = 0; test < 5000; ++test) {
        // Keeps the 17 bytes of the header record and 0 to 79 bytes after it, so the random tail
        // starts at different depths. The encoded file must be at least 96 bytes long for this
        // range to stay inside it.
        Bytes bytes(header.begin(), header.begin() + 17 + static_cast<std::ptrdiff_t>(random() % 80));
        const std::size_t tail = random() % 64;
        for (std::size_t index = 0; index < tail; ++index) bytes.push_back(static_cast<std::uint8_t>(random()));
        const NrbfDecodeResult result = decoder.Decode(bytes);
        // Either outcome will do, as long as a refusal gives its reason.
        ASSERT_TRUE(result.record || !result.error.empty());
    }
}

} // namespace
} // namespace quillmere
