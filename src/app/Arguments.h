#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace quillmere {

// The arguments of one subcommand: its options and positional arguments are
// declared first, then read from what follows the command's name by CLI11;
// the messages and the help text are the game's own.
//
//     Arguments arguments("bot", "Plays levels by itself.");
//     arguments.AddNumber("world", "N", "play only this world", 0, 99).AddFlag("quiet", "print only the summary");
//     if (auto status = arguments.Parse(args, std::cout, std::cerr)) return *status;
//     auto world = arguments.Number("world");
//
// Options are written "--name VALUE" or "--name=VALUE", flags "--name"; the
// value is the next argument even when it begins with a dash. "--" ends the
// options. Other arguments fill the positional ones in their declared order.
// "--help" (or "-h") asks for the help text.
class Arguments {
public:
    Arguments(std::string command, std::string summary);

    Arguments& AddFlag(std::string name, std::string help);
    Arguments& AddText(std::string name, std::string valueName, std::string help);
    // A whole number from min to max, both included.
    Arguments& AddNumber(std::string name, std::string valueName, std::string help, std::int64_t min, std::int64_t max);
    // Optional positional arguments must follow the required ones.
    Arguments& AddPositional(std::string name, std::string help, bool required = true);

    // False when the arguments do not fit the declarations; Error() says why.
    bool Read(std::span<const std::string> args);
    // Reads the arguments. After --help it prints the help to `out` and returns
    // 0; after an error it prints the error to `err` and returns 2; otherwise
    // it returns nothing and the command goes on.
    std::optional<int> Parse(std::span<const std::string> args, std::ostream& out, std::ostream& err);

    bool HelpRequested() const { return m_HelpRequested; }
    const std::string& Error() const { return m_Error; }
    std::string Usage() const;
    std::string Help() const;

    // Values by declared name; asking for an undeclared name aborts, as a typo
    // would otherwise ignore what the player typed.
    bool Flag(std::string_view name) const;
    std::optional<std::string> Text(std::string_view name) const;
    std::optional<std::int64_t> Number(std::string_view name) const;

private:
    enum class Kind { Flag, Text, Number, Positional };
    struct Declared {
        Kind kind = Kind::Flag;
        std::string name;
        std::string valueName;
        std::string help;
        std::int64_t min = 0;
        std::int64_t max = 0;
        bool required = false;
        std::optional<std::string> value;
    };

    Declared& Declare(Kind kind, std::string name, std::string valueName, std::string help);
    Declared* FindOption(std::string_view name);
    const Declared& Get(std::string_view name, Kind kind) const;
    static CLI::Option* AddTo(CLI::App& app, const Declared& declared);
    bool Take(const CLI::Option& option, Declared& declared);
    bool Mismatched(const std::string& arg);
    bool Unexpected(std::vector<std::string> extras);
    bool MissingNone();
    bool SetValue(Declared& option, std::string value);
    bool Fail(std::string message);

    std::string m_Command;
    std::string m_Summary;
    std::vector<Declared> m_Declared;
    bool m_HelpRequested = false;
    std::string m_Error;
};

} // namespace quillmere
