#pragma once

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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
