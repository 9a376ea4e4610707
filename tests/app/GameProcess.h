#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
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

// Starts the game with its home in the folder and the checkout's data, its
// output in the folder's log.txt; false when it could not be started.
inline bool SpawnGame(const std::filesystem::path& folder, const std::vector<std::string>& args, pid_t& child) {
    std::vector<std::string> env = GameEnvironment();
    env.push_back("QUILLMERE_HOME=" + (folder / "home").string());
    env.push_back("QUILLMERE_DATA=" + std::string(QUILLMERE_SOURCE_DIR) + "/data");
    std::vector<char*> argv, envp;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    for (const std::string& entry : env) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (folder / "log.txt").string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const bool started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started;
}

// Runs the game as SpawnGame starts it until it ends by itself: its exit
// status, or -1 when it could not be started or did not exit.
inline int RunGame(const std::filesystem::path& folder, const std::vector<std::string>& args) {
    pid_t child = -1;
    if (!SpawnGame(folder, args, child)) return -1;
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
