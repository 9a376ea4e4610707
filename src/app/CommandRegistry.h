#pragma once

#include "app/Command.h"

#include <string_view>
#include <vector>

namespace quillmere {

// The subcommands known to the program. Each command's source file registers
// itself with a static Registrar, so adding a command never touches main:
//
//     const CommandRegistry::Registrar registrar{{"check", "Checks the content files.", &RunCheck}};
//
// The registrars live in the executable's own sources, which are linked whole.
class CommandRegistry {
public:
    struct Registrar {
        explicit Registrar(Command command) { Add(std::move(command)); }
    };

    // Aborts on a second command of the same name or a name that reads as an
    // option: both are mistakes in the program, found on the first run.
    static void Add(Command command);
    static const Command* Find(std::string_view name);
    // Every command, sorted by name.
    static std::vector<const Command*> All();
};

} // namespace quillmere
