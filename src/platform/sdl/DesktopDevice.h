#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/Device.h"

namespace engine::sdl {

// The desktop's device: addresses open with the desktop's opener (xdg-open),
// started directly with the address as its one argument, never through a
// shell; only web addresses are handed on. There is no haptic device, so a
// vibration does nothing.
class DesktopDevice : public Device {
public:
    ~DesktopDevice() override;
    bool OpenURL(const std::string& address) override;

private:
    void ReapOpeners();

    std::vector<pid_t> m_Openers;
};

} // namespace engine::sdl
