/*
 * Keeps one constant table of the classes a save stream can hold and answers lookups in it, by
 * kind or by the name found in a stream. The rows point at member arrays with static storage, so a
 * reference or pointer handed out stays good while the program runs. A member's position here is
 * also its position in an object's values.
 */
#include "core/NrbfClassLayout.h"

#include <array>

namespace quillmere {

namespace {

constexpr NrbfMember IsUnlocked{"isUnlocked", NrbfBinaryType::Primitive, NrbfPrimitiveType::Boolean, {}};

constexpr std::array SaveDataMembers{IsUnlocked};
constexpr std::array WorldMembers{
    NrbfMember{"levelSaveData", NrbfBinaryType::Class, NrbfPrimitiveType::None, NrbfClassLayout::LevelArrayName},
    IsUnlocked,
};
// Level values are written without names, so this order and the order in WriteLevelValues have to
// change together.
constexpr std::array LevelMembers{
    NrbfMember{"platinum", NrbfBinaryType::Primitive, NrbfPrimitiveType::Boolean, {}},
    NrbfMember{"rank", NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32, {}},
    IsUnlocked,
};
constexpr std::array PlayerMembers{
    NrbfMember{"encounteredQuest", NrbfBinaryType::SystemClass, NrbfPrimitiveType::None,
               NrbfClassLayout::StringListName},
    IsUnlocked,
};
constexpr std::array ListMembers{
    NrbfMember{"_items", NrbfBinaryType::StringArray, NrbfPrimitiveType::None, {}},
    NrbfMember{"_size", NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32, {}},
    NrbfMember{"_version", NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32, {}},
};

using Kind = NrbfClassLayout::Kind;

// Of indexes this table with the enum's value, so the rows must follow the order of Kind:
// LevelSaveData is 2 and sits in the third row.
const std::array<NrbfClassLayout, 5> Layouts{{
    {Kind::SaveData, "SaveData", false, SaveDataMembers},
    {Kind::WorldSaveData, "WorldSaveData", false, WorldMembers},
    {Kind::LevelSaveData, "LevelSaveData", false, LevelMembers},
    {Kind::PlayerSaveData, "PlayerSaveData", false, PlayerMembers},
    {Kind::StringList, NrbfClassLayout::StringListName, true, ListMembers},
}};

} // namespace

const NrbfClassLayout& NrbfClassLayout::Of(Kind kind) {
    return Layouts[static_cast<std::size_t>(kind)];
}

// Both parts must match: "SaveData" looked up as a platform class gives null.
const NrbfClassLayout* NrbfClassLayout::Find(std::string_view name, bool system) {
    for (const NrbfClassLayout& layout : Layouts) {
        if (layout.name == name && layout.system == system) return &layout;
    }
    return nullptr;
}

std::optional<std::size_t> NrbfClassLayout::IndexOf(std::string_view memberName) const {
    for (std::size_t index = 0; index < members.size(); ++index) {
        if (members[index].name == memberName) return index;
    }
    return std::nullopt;
}

} // namespace quillmere
