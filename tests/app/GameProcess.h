#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace quillmere::testing {

// For tests that run the game as a process of its own, in a real window
// driven through the X server.

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a shell command prints.
inline std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        ::pclose(pipe);
    }
    return out;
}

// The test's environment for a game of its own, with leak detection off: the
// software GL driver leaves a few allocations behind in modules it unloads,
// which LeakSanitizer reports on exit. Every other check stays on.
inline std::vector<std::string> GameEnvironment() {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry)
        if (!std::string_view(*entry).starts_with("ASAN_OPTIONS=")) env.emplace_back(*entry);
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "detect_leaks=0");
    return env;
}

// The game's window, waited for up to a minute; empty when none appeared.
inline std::string FindGameWindow() {
    const std::string out = Output("timeout 60 xdotool search --sync --name '^Quillmere$' | head -n 1");
    return out.substr(0, out.find('\n'));
}

// Asks the game to close, as the window manager would, and waits for it: its
// exit status, or -1 when it did not exit by itself.
inline int CloseGame(pid_t& child) {
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    child = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace quillmere::testing
