#pragma once

#include "core/NrbfObjectTable.h"
#include "core/SaveRecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillmere {

// Follows the references from the root object and turns what it finds into a
// record, checking that each reference leads to an object of the kind its
// place needs. The kinds only ever lead downwards (world, array, level; player,
// list, array, string), so no chain of references can loop.
class NrbfRecordBuilder {
public:
    explicit NrbfRecordBuilder(NrbfObjectTable& table) : m_Table(table) {}

    std::optional<SaveRecord> Build();
    const std::string& Error() const { return m_Error; }

private:
    using Kind = NrbfClassLayout::Kind;

    std::optional<WorldSaveData> BuildWorld(const NrbfClassObject& world);
    LevelSaveData BuildLevel(const NrbfClassObject& level) const;
    std::optional<PlayerSaveData> BuildPlayer(const NrbfClassObject& player);
    std::optional<StringList> BuildList(const NrbfClassObject& list);
    const NrbfClassObject* UseClass(std::int32_t id, Kind kind, std::string_view place);
    const NrbfArrayObject* UseArray(std::int32_t id, NrbfArrayObject::Element element, std::string_view place);
    std::int32_t Value(const NrbfClassObject& object, std::string_view member) const;
    std::int32_t Reference(const NrbfClassObject& object, std::string_view member) const;
    bool Fail(std::string problem);

    NrbfObjectTable& m_Table;
    std::size_t m_TextBytes = 0;
    std::string m_Error;
};

} // namespace quillmere
