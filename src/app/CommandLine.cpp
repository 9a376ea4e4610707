/*
 * Reads the global options up to the first argument without a leading dash, takes that as the
 * command's name and hands the rest to the command found in the registry. Mistakes in this part
 * print a message and the help to the error stream and return the usage status.
 */
#include "app/CommandLine.h"

#include "app/CommandRegistry.h"
#include "engine/Folders.h"

#include <algorithm>
#include <exception>
#include <ostream>

namespace quillmere {

namespace {

constexpr std::string_view HomeOption = "--home";

int Fail(std::ostream& err, const std::string& message) {
    err << "quillmere: " << message << "\n\n";
    CommandLine::PrintHelp(err);
    return CommandLine::UsageError;
}

int RunCommand(const Command& command, std::span<const std::string> args, std::ostream& err) {
    try {
        return command.run(args);
    } catch (const std::exception& error) {
        // An exception that leaves a command becomes a message and status 1 instead of ending the
        // program abruptly.
        err << "quillmere " << command.name << ": " << error.what() << '\n';
        return 1;
    }
}

} // namespace

int CommandLine::Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::size_t next = 0;
    // Options after the command's name are left to the command: in "--home saves check --play",
    // this loop reads only the first two arguments.
    for (; next < args.size() && args[next].starts_with('-'); ++next) {
        const std::string& option = args[next];
        if (option == "--version") {
            out << "quillmere " << QUILLMERE_VERSION << '\n';
            return 0;
        }
        if (option == "--help" || option == "-h") {
            PrintHelp(out);
            return 0;
        }
        std::string home;
        if (option == HomeOption) {
            // Steps on to the folder's argument; the loop's own increment then passes it.
            if (++next == args.size()) return Fail(err, "--home needs a folder");
            home = args[next];
        } else if (option.starts_with(std::string(HomeOption) + "=")) {
            // Skips the option and its equals sign, so "--home=saves" gives "saves".
            home = option.substr(HomeOption.size() + 1);
        } else {
            return Fail(err, "unknown option \"" + option + "\"");
        }
        if (home.empty()) return Fail(err, "--home needs a folder");
        // Set before the command runs, so the command starts with the chosen home.
        engine::Folders::SetHome(std::filesystem::path(home));
    }

    const std::string name = next < args.size() ? args[next++] : DefaultCommand;
    const Command* command = CommandRegistry::Find(name);
    if (!command) return Fail(err, "unknown command \"" + name + "\"");
    // The name has been stepped over, so the command sees only its own arguments, or an empty span
    // when there are none.
    return RunCommand(*command, args.subspan(next), err);
}

void CommandLine::PrintHelp(std::ostream& out) {
    out << "usage: quillmere [--home DIR] [COMMAND [ARGS...]]\n"
           "       quillmere --version | --help\n"
           "\n"
           "Quillmere, a calm puzzle game of hexagonal tiles.";
    if (CommandRegistry::Find(DefaultCommand)) out << " Without a command it runs \"" << DefaultCommand << "\".";
    out << "\n"
           "\n"
           "Options:\n"
           "  --home DIR   keep saves, preferences and cache in DIR (or set QUILLMERE_HOME)\n"
           "  --version    print the version\n"
           "  --help       print this help\n"
           "\n"
           "Commands:\n";
    const auto commands = CommandRegistry::All();
    std::size_t width = 0;
    for (const Command* command : commands) width = std::max(width, command->name.size());
    for (const Command* command : commands) {
        // Pads names to the longest plus three spaces: beside "check", "play" gets four.
        out << "  " << command->name << std::string(width - command->name.size() + 3, ' ') << command->summary << '\n';
    }
    if (commands.empty()) out << "  (none)\n";
    out << "\nRun \"quillmere COMMAND --help\" for the options of a command.\n";
}

} // namespace quillmere
