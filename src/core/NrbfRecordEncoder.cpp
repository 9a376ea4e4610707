/*
 * Turns each kind of save record into a complete stream, from the shared header and library
 * through the root object to the end mark. Ids are worked out by counting rather than looked up,
 * so a reference can be written before its object, and the objects must then follow in the same
 * order. Member values go out in the order of the class's layout, since they carry no names of
 * their own.
 */
#include "core/NrbfRecordEncoder.h"

#include "core/NrbfWriter.h"

#include <utility>

namespace quillmere {

namespace {

using Kind = NrbfClassLayout::Kind;

constexpr std::int32_t RootId = 1;
constexpr std::int32_t LibraryId = 2;
// The library takes an id from the same count as the objects, so what follows the root starts at
// 3.
constexpr std::int32_t FirstObjectId = 3;

NrbfWriter Begin(const std::string& libraryName) {
    NrbfWriter writer;
    writer.Header(RootId);
    writer.Library(LibraryId, libraryName);
    return writer;
}

void WriteLevelValues(NrbfWriter& writer, const LevelSaveData& level) {
    writer.Boolean(level.platinum);
    writer.Int32(level.rank);
    writer.Boolean(level.isUnlocked);
}

// The level objects follow the array; the first carries the class's metadata
// and the others point back to it.
void WriteLevels(NrbfWriter& writer, const WorldSaveData& world, std::int32_t firstId) {
    std::int32_t id = firstId;
    for (const auto& level : world.levelSaveData) {
        if (!level) continue;
        // The first filled slot gets firstId, even when null slots come before it, so this picks
        // the level that carries the metadata.
        if (id == firstId) {
            writer.Class(id, NrbfClassLayout::Of(Kind::LevelSaveData), LibraryId);
        } else {
            writer.ClassWithId(id, firstId);
        }
        WriteLevelValues(writer, *level);
        ++id;
    }
}

// Two passes over the levels must skip the same nulls for the ids to agree. With array id 3 and
// slots A, null, null, B, the array holds a reference to 4, a run of 2 nulls and a reference to 5;
// then A is written as 4 and B as 5.
void WriteLevelArray(NrbfWriter& writer, const WorldSaveData& world, std::int32_t arrayId) {
    const auto length = static_cast<std::int32_t>(world.levelSaveData.size());
    writer.ClassArray(arrayId, length, NrbfClassLayout::Of(Kind::LevelSaveData).name, LibraryId);
    std::int32_t nextId = arrayId + 1;
    std::int32_t nulls = 0;
    for (const auto& level : world.levelSaveData) {
        if (!level) {
            ++nulls;
            continue;
        }
        // Pending nulls go out ahead of the next reference and the count starts again. Between
        // neighbouring filled slots the count passed is 0.
        writer.Nulls(std::exchange(nulls, 0));
        writer.MemberReference(nextId++);
    }
    // Nulls after the last filled slot have no reference to flush them, and without this the array
    // would fall short of its length.
    writer.Nulls(nulls);
    WriteLevels(writer, world, arrayId + 1);
}

// The unused slots of the list's storage are written as nulls.
void WriteItems(NrbfWriter& writer, const StringList& list, std::int32_t arrayId) {
    // The declared length is the capacity, so items and nulls must add up to it: capacity 4 with
    // three items under array id 4 gives strings 5, 6 and 7 and one null.
    writer.StringArray(arrayId, list.Capacity());
    std::int32_t id = arrayId + 1;
    for (const std::string& item : list) writer.StringObject(id++, item);
    writer.Nulls(list.Capacity() - static_cast<std::int32_t>(list.Count()));
}

} // namespace

NrbfRecordEncoder::NrbfRecordEncoder(std::string libraryName) : m_LibraryName(std::move(libraryName)) {}

std::vector<std::uint8_t> NrbfRecordEncoder::Encode(const SaveRecord& record) const {
    // The visitor receives the held type itself, so the call picks one of the overloads below and
    // does not come back here.
    return std::visit([this](const auto& value) { return Encode(value); }, record);
}

std::vector<std::uint8_t> NrbfRecordEncoder::Encode(const SaveData& record) const {
    NrbfWriter writer = Begin(m_LibraryName);
    writer.Class(RootId, NrbfClassLayout::Of(Kind::SaveData), LibraryId);
    writer.Boolean(record.isUnlocked);
    writer.End();
    return writer.Take();
}

std::vector<std::uint8_t> NrbfRecordEncoder::Encode(const WorldSaveData& record) const {
    NrbfWriter writer = Begin(m_LibraryName);
    writer.Class(RootId, NrbfClassLayout::Of(Kind::WorldSaveData), LibraryId);
    // The array's id is promised here, and WriteLevelArray below must use the same one.
    writer.MemberReference(FirstObjectId);
    writer.Boolean(record.isUnlocked);
    WriteLevelArray(writer, record, FirstObjectId);
    writer.End();
    return writer.Take();
}

std::vector<std::uint8_t> NrbfRecordEncoder::Encode(const LevelSaveData& record) const {
    NrbfWriter writer = Begin(m_LibraryName);
    writer.Class(RootId, NrbfClassLayout::Of(Kind::LevelSaveData), LibraryId);
    WriteLevelValues(writer, record);
    writer.End();
    return writer.Take();
}

std::vector<std::uint8_t> NrbfRecordEncoder::Encode(const PlayerSaveData& record) const {
    const std::int32_t listId = FirstObjectId;
    const std::int32_t itemsId = listId + 1;
    const StringList& list = record.encounteredQuest;

    NrbfWriter writer = Begin(m_LibraryName);
    writer.Class(RootId, NrbfClassLayout::Of(Kind::PlayerSaveData), LibraryId);
    writer.MemberReference(listId);
    writer.Boolean(record.isUnlocked);
    writer.Class(listId, NrbfClassLayout::Of(Kind::StringList), LibraryId);
    // The values follow the list's layout: storage, item count, version.
    writer.MemberReference(itemsId);
    writer.Int32(static_cast<std::int32_t>(list.Count()));
    writer.Int32(list.Version());
    WriteItems(writer, list, itemsId);
    writer.End();
    return writer.Take();
}

} // namespace quillmere
