/*
 * Counts frames and writes the count to a file at intervals, replacing the earlier number.
 */
#include "app/FrameHeartbeat.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/Log.h"

namespace quillmere {

namespace {

constexpr auto Interval = std::chrono::milliseconds(500);

} // namespace

FrameHeartbeat::FrameHeartbeat(std::filesystem::path file) : m_File(std::move(file)) {}

bool FrameHeartbeat::Beat(std::string& error) {
    // Taken before the write, so a failed beat also waits a full interval before the next try.
    m_Last = std::chrono::steady_clock::now();
    std::ofstream out(m_File, std::ios::trunc);
    out << m_Frames << '\n';
    // Flushing brings a write error to light here, while the reason can still be reported.
    if (out.flush()) return true;
    error = "cannot write " + m_File.string() + ": " + std::strerror(errno);
    return false;
}

void FrameHeartbeat::EndFrame(engine::Runtime& /*runtime*/) {
    ++m_Frames;
    if (std::chrono::steady_clock::now() - m_Last < Interval) return;
    std::string error;
    // Logged once: the next beats would only say it again.
    if (!Beat(error) && !m_Failed) {
        engine::Log::Error(error);
        m_Failed = true;
    }
}

} // namespace quillmere
