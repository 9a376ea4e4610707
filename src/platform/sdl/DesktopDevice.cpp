#include "platform/sdl/DesktopDevice.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "engine/Log.h"

extern char** environ;

namespace engine::sdl {

bool DesktopDevice::OpenURL(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Not opening \"" + address + "\": only web addresses are opened");
        return false;
    }
    Remember(address);
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        Log::Warning("Could not start xdg-open: " + std::string(std::strerror(error)));
        return false;
    }
    m_Openers.push_back(child);
    ReapOpeners();
    return true;
}

DesktopDevice::~DesktopDevice() {
    ReapOpeners();
}

// An opener may wait for the browser it starts, so the frame never waits for
// it; finished ones are collected whenever another address opens.
void DesktopDevice::ReapOpeners() {
    std::erase_if(m_Openers, [](pid_t child) {
        int status = 0;
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

} // namespace engine::sdl
