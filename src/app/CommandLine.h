#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace quillmere {

// The program's own command line: global options, then a subcommand and its
// arguments.
//
//     quillmere [--home DIR] [COMMAND [ARGS...]]
//     quillmere --version | --help
//
// Without a command the game plays. Exit status 2 means the command line was
// wrong; commands choose their other statuses.
class CommandLine {
public:
    static constexpr const char* DefaultCommand = "play";
    static constexpr int UsageError = 2;

    static int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err);
    static void PrintHelp(std::ostream& out);
};

} // namespace quillmere
