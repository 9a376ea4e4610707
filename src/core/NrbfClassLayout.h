#pragma once

#include "core/NrbfRecordType.h"

#include <optional>
#include <span>
#include <string_view>

namespace quillmere {

// One serialized field of a class: its name in the stream and its type.
struct NrbfMember {
    std::string_view name;
    NrbfBinaryType type = NrbfBinaryType::Primitive;
    NrbfPrimitiveType primitive = NrbfPrimitiveType::None; // for primitive members
    std::string_view className;                            // for class members
};

// The classes that the save files hold, with their members in the order the
// serializer writes them: a class's own fields first, then the fields it
// inherits. The record classes come from the game's library; the string list
// is the platform's generic list of strings.
class NrbfClassLayout {
public:
    enum class Kind { SaveData, WorldSaveData, LevelSaveData, PlayerSaveData, StringList };

    static constexpr std::string_view DefaultLibrary =
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view StringListName =
        "System.Collections.Generic.List`1[[System.String, mscorlib, "
        "Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
    static constexpr std::string_view LevelArrayName = "LevelSaveData[]";

    static const NrbfClassLayout& Of(Kind kind);
    // The layout of the class of that name, among the game's classes or the
    // platform's ones.
    static const NrbfClassLayout* Find(std::string_view name, bool system);

    Kind kind;
    std::string_view name;
    bool system; // a platform class: written without a library
    std::span<const NrbfMember> members;

    std::optional<std::size_t> IndexOf(std::string_view memberName) const;
};

} // namespace quillmere
