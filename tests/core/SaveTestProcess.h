#pragma once

// Runs a program for the save tests and collects what it printed.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace quillmere::savetest {

struct Outcome {
    int status = -1; // the exit status, or -1 when it did not run, exit or finish in time
    std::string out;
    std::string err;
};

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Waits for the child; one still running at the deadline (hanging on a file,
// say) is killed rather than holding up the whole test run.
inline bool WaitFor(pid_t child, int& wait, std::chrono::seconds deadline) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (waitpid(child, &wait, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(child, SIGKILL);
            waitpid(child, &wait, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Looks the program up on PATH; its output goes through files in `scratch`.
// The variables given ("NAME=value") take the place of the test's own.
inline Outcome Run(std::vector<std::string> args, const std::filesystem::path& scratch,
                   std::chrono::seconds deadline = std::chrono::seconds(120),
                   const std::vector<std::string>& variables = {}) {
    const auto outPath = scratch / "run-out.txt";
    const auto errPath = scratch / "run-err.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    Outcome outcome;
    pid_t child = 0;
    std::vector<char*> envp;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        const bool replaced = std::any_of(variables.begin(), variables.end(), [&](const std::string& given) {
            return entry.starts_with(given.substr(0, given.find('=') + 1));
        });
        if (!replaced) envp.push_back(*variable);
    }
    for (const std::string& given : variables) envp.push_back(const_cast<char*>(given.c_str()));
    envp.push_back(nullptr);
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return outcome;
    int wait = 0;
    if (WaitFor(child, wait, deadline) && WIFEXITED(wait)) outcome.status = WEXITSTATUS(wait);
    outcome.out = ReadAll(outPath);
    outcome.err = ReadAll(errPath);
    return outcome;
}

// A folder of its own for one test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmere-save-XXXXXX").string();
        if (mkdtemp(pattern.data())) m_Path = pattern;
    }
    ~ScratchFolder() {
        if (!m_Path.empty()) std::filesystem::remove_all(m_Path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

} // namespace quillmere::savetest
