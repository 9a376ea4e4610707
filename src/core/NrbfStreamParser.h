#pragma once

#include "core/NrbfClassLayout.h"
#include "core/NrbfObjectTable.h"
#include "core/NrbfReader.h"
#include "core/NrbfRecordType.h"

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace quillmere {

// Reads the records of a serializer stream into a table of objects. It knows
// the save classes: a class record of any other class, a member of the wrong
// type, a library other than the game's or a record the save files never need
// ends the reading with an error. References are left as ids for the caller
// to follow, so they may point forwards or backwards.
class NrbfStreamParser {
public:
    NrbfStreamParser(std::span<const std::uint8_t> bytes, const std::string& libraryName, std::int32_t maxLevels,
                     int maxDepth);

    // False on the first problem; Error() says what and where.
    bool Parse(NrbfObjectTable& table);
    const std::string& Error() const { return m_Reader.Error(); }

private:
    // A class's metadata: its layout and, for each member in stream order,
    // the member's place in the layout.
    struct Metadata {
        const NrbfClassLayout* layout = nullptr;
        std::vector<std::size_t> order;
    };
    enum class Expect { LevelArray, StringList, StringArray, Level, String };

    bool ReadHeader(NrbfObjectTable& table);
    bool ReadTopRecord(NrbfRecordType type);
    bool ReadLibrary();
    bool ReadClass(NrbfRecordType type, int depth, std::int32_t& id, const NrbfClassLayout*& layout);
    bool ReadMetadata(NrbfRecordType type, Metadata& metadata);
    bool ReadTypeInfo(const NrbfMember& member);
    bool CheckLibrary(std::int32_t libraryId, std::string_view className);
    bool ReadValue(const NrbfMember& member, int depth, NrbfValue& value);
    bool ReadReference(Expect expect, bool librariesAllowed, int depth, std::int32_t& id, std::int32_t& nulls);
    bool ReadInlineClass(NrbfRecordType type, Expect expect, int depth, std::int32_t& id);
    bool ReadBinaryArray();
    bool ReadStringArray();
    bool ReadElements(NrbfArrayObject& array, Expect expect, bool librariesAllowed);
    bool ReadString(std::int32_t& id);
    std::int32_t ReadId(std::string_view what);
    bool Store(std::int32_t id, NrbfObject object);

    NrbfReader m_Reader;
    const std::string& m_LibraryName;
    std::int32_t m_MaxLevels;
    int m_MaxDepth;
    NrbfObjectTable* m_Table = nullptr;
    std::set<std::int32_t> m_Libraries;
    std::map<std::int32_t, Metadata> m_Metadata;
};

} // namespace quillmere
