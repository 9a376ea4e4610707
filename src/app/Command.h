#pragma once

#include <span>
#include <string>

namespace quillmere {

// One subcommand of the quillmere program. `run` gets the arguments that follow
// the command's name and returns the program's exit status.
struct Command {
    std::string name;
    std::string summary;
    int (*run)(std::span<const std::string> args);
};

} // namespace quillmere
