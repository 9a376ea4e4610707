/*
 * Keeps the commands in one map filled by static registrars before they are looked up, and aborts
 * on a registration that cannot be right.
 */
#include "app/CommandRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace quillmere {

namespace {

// Built on first use, so registrars in any translation unit may run before it.
std::map<std::string, Command, std::less<>>& Commands() {
    static std::map<std::string, Command, std::less<>> commands;
    return commands;
}

[[noreturn]] void Refuse(const std::string& name, const char* reason) {
    std::fprintf(stderr, "quillmere: cannot register command \"%s\": %s\n", name.c_str(), reason);
    std::abort();
}

} // namespace

void CommandRegistry::Add(Command command) {
    if (command.name.empty() || command.name.front() == '-') Refuse(command.name, "not a command name");
    if (!command.run) Refuse(command.name, "it has nothing to run");
    // Copied first, because the command is moved into the map and the name is still needed as key
    // and for the message.
    auto name = command.name;
    if (!Commands().emplace(name, std::move(command)).second) Refuse(name, "registered twice");
}

const Command* CommandRegistry::Find(std::string_view name) {
    auto found = Commands().find(name);
    return found == Commands().end() ? nullptr : &found->second;
}

std::vector<const Command*> CommandRegistry::All() {
    std::vector<const Command*> all;
    // Map entries stay where they are when others are added, so these pointers and those from Find
    // remain valid.
    for (const auto& [name, command] : Commands()) all.push_back(&command);
    return all;
}

} // namespace quillmere
