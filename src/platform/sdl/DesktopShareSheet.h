#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/ShareSheet.h"

namespace engine::sdl {

// The desktop has no share sheet: the file stays where it was written, the
// player is told where, and the folder holding it opens in the desktop's file
// manager (xdg-open started directly with the folder's absolute path as its
// one argument, never through a shell).
class DesktopShareSheet : public ShareSheet {
public:
    ~DesktopShareSheet() override;
    bool Share(const Request& request) override;
    std::string Confirmation(const Request& request) const override;

private:
    void ReapOpeners();

    std::vector<pid_t> m_Openers;
};

} // namespace engine::sdl
