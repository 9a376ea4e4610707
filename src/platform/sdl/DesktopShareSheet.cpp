#include "platform/sdl/DesktopShareSheet.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "engine/Log.h"

extern char** environ;

namespace engine::sdl {

bool DesktopShareSheet::Share(const Request& request) {
    Remember(request);
    std::error_code error;
    // Absolute, so the path can never read as one of the opener's options.
    const std::filesystem::path folder = std::filesystem::absolute(request.file, error).parent_path();
    if (error || folder.empty()) return true;
    std::string program = "xdg-open";
    std::string argument = folder.string();
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ); failed != 0) {
        Log::Warning("Could not start xdg-open: " + std::string(std::strerror(failed)));
        return true;
    }
    m_Openers.push_back(child);
    ReapOpeners();
    return true;
}

std::string DesktopShareSheet::Confirmation(const Request& request) const {
    return "Postcard saved as " + request.file.string();
}

DesktopShareSheet::~DesktopShareSheet() {
    ReapOpeners();
}

// The file manager may outlive the frame; finished openers are collected on the next share.
void DesktopShareSheet::ReapOpeners() {
    std::erase_if(m_Openers, [](pid_t child) {
        int status = 0;
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

} // namespace engine::sdl
