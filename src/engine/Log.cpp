/*
 * Passes messages to one sink shared by the whole process. Info, Warning and Error go through
 * Write, which drops a message that is below the minimum level or has no sink to go to. LogCapture
 * puts its own sink in place and restores the previous one when destroyed, so nested captures must
 * end in reverse order.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

namespace {

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "log";
}

void DefaultSink(LogLevel level, std::string_view message) {
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

struct LogState {
    Log::Sink sink = DefaultSink;
    LogLevel minimum = LogLevel::Info;
};

LogState& State() {
    // Created on first use, so logging also works while other static objects are being
    // constructed.
    static LogState state;
    return state;
}

} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (level < state.minimum || !state.sink) return;
    state.sink(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }

LogCapture::LogCapture() {
    // The sink keeps a pointer to this object, so the capture must stay at its address while
    // installed.
    m_Previous = Log::SetSink([this](LogLevel level, std::string_view message) {
        m_Entries.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(m_Previous)); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& entry : m_Entries)
        if (entry.message.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& entry : m_Entries)
        if (entry.level == level && entry.message.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace engine
