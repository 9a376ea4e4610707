/*
 * Turns the words after a subcommand's name into checked values and builds its usage and help
 * text. The Add functions pass through Declare into one list, which then drives the CLI11 set-up,
 * the help tables and the look-ups. Read lets CLI11 split the words, copies the results back into
 * that list as text, then looks for leftovers and gaps. A mistake in the words typed ends in Fail
 * and a false return, while a mistake in the declarations or in a look-up ends in Misdeclared,
 * which aborts. Declarations must therefore be complete before Read, and Read must run before the
 * values are asked for.
 */
#include "app/Arguments.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace quillmere {

namespace {

[[noreturn]] void Misdeclared(const std::string& command, std::string_view name, const char* reason) {
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "quillmere %s: argument \"%.*s\" %s\n", command.c_str(), static_cast<int>(name.size()),
                 name.data(), reason);
    std::abort();
}

std::optional<std::int64_t> ParseNumber(std::string_view text) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character that does not fit, so "12x" leaves stop short of end
    // and is refused, as is a number too large for 64 bits.
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return number;
}

} // namespace

Arguments::Arguments(std::string command, std::string summary)
    : m_Command(std::move(command)), m_Summary(std::move(summary)) {}

Arguments& Arguments::AddFlag(std::string name, std::string help) {
    Declare(Kind::Flag, std::move(name), {}, std::move(help));
    return *this;
}

Arguments& Arguments::AddText(std::string name, std::string valueName, std::string help) {
    Declare(Kind::Text, std::move(name), std::move(valueName), std::move(help));
    return *this;
}

Arguments& Arguments::AddNumber(std::string name, std::string valueName, std::string help, std::int64_t min,
                                std::int64_t max) {
    // Checked before the next statement moves the name away, as the message still needs it.
    if (min > max) Misdeclared(m_Command, name, "has an empty range");
    Declared& declared = Declare(Kind::Number, std::move(name), std::move(valueName), std::move(help));
    declared.min = min;
    declared.max = max;
    return *this;
}

Arguments& Arguments::AddPositional(std::string name, std::string help, bool required) {
    const bool afterOptional = std::any_of(m_Declared.begin(), m_Declared.end(), [](const Declared& declared) {
        return declared.kind == Kind::Positional && !declared.required;
    });
    // Words fill the positional arguments in order, so a required one after an optional one would
    // leave it unclear which of them a single word was meant for.
    if (required && afterOptional) Misdeclared(m_Command, name, "is required but follows an optional one");
    Declare(Kind::Positional, std::move(name), {}, std::move(help)).required = required;
    return *this;
}

Arguments::Declared& Arguments::Declare(Kind kind, std::string name, std::string valueName, std::string help) {
    if (name.empty() || name.front() == '-') Misdeclared(m_Command, name, "is misnamed");
    // Read registers the help flag itself and Help adds its row, so a declared one would clash
    // with both.
    if (name == "help") Misdeclared(m_Command, name, "is always there");
    // One set of names serves all kinds: an option and a positional argument cannot share one,
    // which lets Text search by name alone.
    for (const Declared& other : m_Declared) {
        if (other.name == name) Misdeclared(m_Command, name, "is declared twice");
    }
    // The reference points into a vector and holds only until the next declaration, which may move
    // the elements.
    Declared& declared = m_Declared.emplace_back();
    declared.kind = kind;
    declared.name = std::move(name);
    declared.valueName = std::move(valueName);
    declared.help = std::move(help);
    return declared;
}

bool Arguments::Read(std::span<const std::string> args) {
    // Clears what an earlier Read left, so an option missing this time does not keep its old
    // value.
    for (Declared& declared : m_Declared) declared.value.reset();
    m_HelpRequested = false;
    m_Error.clear();

    CLI::App app(m_Summary, "quillmere " + m_Command);
    app.set_help_flag("-h,--help");
    // What fits no declaration is named below, in the game's words.
    app.allow_extras();
    // Kept in step with m_Declared: options[i] belongs to m_Declared[i]. The pointers belong to
    // app and end with it.
    std::vector<CLI::Option*> options;
    for (const Declared& declared : m_Declared) options.push_back(AddTo(app, declared));
    std::vector<std::string> rest(args.rbegin(), args.rend()); // CLI11 takes them from the back
    try {
        // parse shortens rest as it takes words, which is how the handler below finds the culprit:
        // with four words given and one left, it is args[2].
        app.parse(rest);
    } catch (const CLI::CallForHelp&) {
        // Counts as success before any value is copied, so help is shown even when a required
        // argument is missing.
        m_HelpRequested = true;
        return true;
    } catch (const CLI::ArgumentMismatch&) {
        // An option without its value or a flag with one: the argument CLI11 took last.
        return Mismatched(args[args.size() - rest.size() - 1]);
    }
    for (std::size_t index = 0; index < options.size(); ++index) {
        if (!Take(*options[index], m_Declared[index])) return false;
    }
    // The first failure stops the chain, so a stray word is reported rather than a missing
    // argument.
    return Unexpected(app.remaining()) && MissingNone();
}

CLI::Option* Arguments::AddTo(CLI::App& app, const Declared& declared) {
    // More than one value is refused in Take, with the option's name.
    if (declared.kind == Kind::Flag) {
        // With overriding disabled, "--quiet=1" is a mismatch, which Mismatched reports as a flag
        // that takes no value.
        return app.add_flag("--" + declared.name)
            ->disable_flag_override()
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    }
    CLI::Option* option = app.add_option(declared.kind == Kind::Positional ? declared.name : "--" + declared.name);
    // Exactly one value, taken even when it begins with a dash.
    return option->expected(1)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

bool Arguments::Take(const CLI::Option& option, Declared& declared) {
    if (option.count() == 0) return true;
    if (option.count() > 1) return Fail("--" + declared.name + " is given more than once");
    if (declared.kind == Kind::Flag) {
        // Only the presence of a value marks the flag as given; Flag does not look at its text.
        declared.value = std::string();
        return true;
    }
    return SetValue(declared, option.results().front());
}

bool Arguments::Mismatched(const std::string& arg) {
    const std::size_t equals = arg.find('=');
    const std::string name =
        arg.starts_with("--") ? arg.substr(2, equals == std::string::npos ? equals : equals - 2) : "";
    // For "--world=5" the name is the five characters between the dashes and the equals sign. A
    // word without two dashes gives an empty name, which Declare never accepts, so nothing is
    // found.
    Declared* option = FindOption(name);
    if (!option) return Fail("unknown option \"" + arg + "\"");
    if (option->kind == Kind::Flag) return Fail("--" + name + " takes no value");
    // Empty text is no number, so SetValue fails here too, but with a message that gives the
    // allowed range.
    if (option->kind == Kind::Number && equals != std::string::npos) return SetValue(*option, "");
    return Fail("--" + name + " needs a value (" + option->valueName + ")");
}

bool Arguments::Unexpected(std::vector<std::string> extras) {
    // CLI11 keeps the "--" that ended the options among them.
    if (const auto marker = std::find(extras.begin(), extras.end(), "--"); marker != extras.end()) extras.erase(marker);
    if (extras.empty()) return true;
    const std::string& arg = extras.front();
    // A lone "-" counts as an ordinary word. For an option the part from "=" on is dropped, so
    // "--wrold=3" is named "--wrold".
    if (arg.size() > 1 && arg.front() == '-') return Fail("unknown option \"" + arg.substr(0, arg.find('=')) + "\"");
    return Fail("unexpected argument \"" + arg + "\"");
}

bool Arguments::MissingNone() {
    for (const Declared& declared : m_Declared) {
        if (declared.kind == Kind::Positional && declared.required && !declared.value) {
            return Fail("missing " + declared.name);
        }
    }
    return true;
}

bool Arguments::SetValue(Declared& option, std::string value) {
    if (option.kind == Kind::Number) {
        // The parsed number serves only for the check, and the text is what is kept. With a range
        // of 0 to 99, "99" passes and "100" fails.
        auto number = ParseNumber(value);
        if (!number || *number < option.min || *number > option.max) {
            return Fail("--" + option.name + " needs a whole number from " + std::to_string(option.min) + " to " +
                        std::to_string(option.max) + ", not \"" + value + "\"");
        }
    }
    option.value = std::move(value);
    return true;
}

std::optional<int> Arguments::Parse(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    if (!Read(args)) {
        err << "quillmere " << m_Command << ": " << m_Error << '\n'
            << Usage() << "Run \"quillmere " << m_Command << " --help\" for its options.\n";
        return 2;
    }
    if (m_HelpRequested) {
        out << Help();
        return 0;
    }
    return std::nullopt;
}

std::string Arguments::Usage() const {
    std::string usage = "usage: quillmere " + m_Command + " [options]";
    for (const Declared& declared : m_Declared) {
        if (declared.kind != Kind::Positional) continue;
        // A required "level" and an optional "seed" end the line with " level [seed]".
        usage += declared.required ? " " + declared.name : " [" + declared.name + "]";
    }
    return usage + '\n';
}

std::string Arguments::Help() const {
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<std::pair<std::string, std::string>> positionals;
    for (const Declared& declared : m_Declared) {
        switch (declared.kind) {
        case Kind::Flag:
            options.emplace_back("--" + declared.name, declared.help);
            break;
        case Kind::Text:
            options.emplace_back("--" + declared.name + " " + declared.valueName, declared.help);
            break;
        case Kind::Number:
            options.emplace_back("--" + declared.name + " " + declared.valueName,
                                 declared.help + " (" + std::to_string(declared.min) + " to " +
                                     std::to_string(declared.max) + ")");
            break;
        case Kind::Positional:
            positionals.emplace_back(declared.name, declared.help);
            break;
        }
    }
    options.emplace_back("--help", "print this help");

    // Both tables share one width, so their help texts line up.
    std::size_t width = 0;
    for (const auto& [left, right] : options) width = std::max(width, left.size());
    for (const auto& [left, right] : positionals) width = std::max(width, left.size());
    // width is at least the length of every left cell, so the subtraction cannot wrap. With a
    // width of 9, "--help" gets 6 spaces and a 9-character cell gets 3.
    auto table = [width](const std::vector<std::pair<std::string, std::string>>& rows) {
        std::string text;
        for (const auto& [left, right] : rows)
            text += "  " + left + std::string(width - left.size() + 3, ' ') + right + '\n';
        return text;
    };

    std::string help = Usage() + '\n' + m_Summary + '\n';
    if (!positionals.empty()) help += "\nArguments:\n" + table(positionals);
    return help + "\nOptions:\n" + table(options);
}

bool Arguments::Flag(std::string_view name) const {
    return Get(name, Kind::Flag).value.has_value();
}

std::optional<std::string> Arguments::Text(std::string_view name) const {
    const Declared* declared = nullptr;
    for (const Declared& candidate : m_Declared) {
        // Numbers and positional arguments match too, and a number comes back as it was typed.
        if (candidate.name == name && candidate.kind != Kind::Flag) declared = &candidate;
    }
    if (!declared) Misdeclared(m_Command, name, "is not declared as a text");
    return declared->value;
}

std::optional<std::int64_t> Arguments::Number(std::string_view name) const {
    const auto& value = Get(name, Kind::Number).value;
    if (!value) return std::nullopt;
    // SetValue has already accepted this text, so parsing it again succeeds.
    return ParseNumber(*value);
}

Arguments::Declared* Arguments::FindOption(std::string_view name) {
    for (Declared& declared : m_Declared) {
        // Positional arguments are passed over, so writing one with two dashes is an unknown
        // option.
        if (declared.name == name && declared.kind != Kind::Positional) return &declared;
    }
    return nullptr;
}

const Arguments::Declared& Arguments::Get(std::string_view name, Kind kind) const {
    for (const Declared& declared : m_Declared) {
        if (declared.name == name && declared.kind == kind) return declared;
    }
    // Also reached when the name exists with another kind. Misdeclared does not return, so no
    // value is needed after it.
    Misdeclared(m_Command, name, "is not declared as asked");
}

// Returns false so that a caller can record the message and leave in one statement.
bool Arguments::Fail(std::string message) {
    m_Error = std::move(message);
    return false;
}

} // namespace quillmere
