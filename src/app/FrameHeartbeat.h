#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/RuntimeSystem.h"

namespace quillmere {

// Shows from outside that the game's frames go on: at the end of a frame, at
// most twice a second, it writes the number of frames run so far into a file.
// A player of the game from outside (scripts/monkey) takes a file that stops
// changing for a frozen game.
class FrameHeartbeat : public engine::RuntimeSystem {
public:
    explicit FrameHeartbeat(std::filesystem::path file);

    // False with the reason when the file cannot be written.
    bool Beat(std::string& error);
    void EndFrame(engine::Runtime& runtime) override;

private:
    std::filesystem::path m_File;
    long long m_Frames = 0;
    std::chrono::steady_clock::time_point m_Last{};
    bool m_Failed = false;
};

} // namespace quillmere
