#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The game's log. Messages go to every sink; the default sink writes to
// stderr. Tests install a capturing sink to assert the game's fixed messages.
class Log {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink; returns the previous one so callers can restore it.
    static Sink SetSink(Sink sink);
    static void SetMinimumLevel(LogLevel level);
};

// Captures every message while alive and silences the default sink; restores
// the previous sink when it goes out of scope.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Log::Entry>& Entries() const { return m_Entries; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear() { m_Entries.clear(); }

private:
    std::vector<Log::Entry> m_Entries;
    Log::Sink m_Previous;
};

} // namespace engine
