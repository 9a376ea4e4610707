/*
 * Holds typed values in a sorted map and mirrors them to a line-based text file. Construction
 * loads the file; setters and deletions change the map and raise m_Dirty when something differs;
 * EndFrame, the destructor or a direct Save then writes the whole map and lowers the flag. Escape
 * pairs with Unescape and FormatNumber with ParseNumber, so a change to one side of the format
 * needs the same change on the other. Load fills the map directly, so reading does not mark the
 * store as changed.
 */
#include "engine/Preferences.h"

#include <charconv>
#include <optional>
#include <span>
#include <sstream>

#include "engine/Folders.h"
#include "engine/Log.h"
#include "engine/SaveFile.h"

namespace engine {

namespace {

constexpr const char* Header = "# Quillmere preferences: one key=type:value per line (i integer, f float, s string).";

// Keeps each entry on one line and its separators findable: line breaks become a backslash and a
// letter, and an escaped '=' or '#' is not taken for the end of the key or the start of a comment
// line. The key a=b is written a\=b.
std::string Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\0':
            out += "\\0";
            break;
        case '=':
            out += "\\=";
            break;
        case '#':
            out += "\\#";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Reads escaped text from position at up to an unescaped stop character (or
// the end when stop is 0). On success at points past the stop character.
std::optional<std::string> Unescape(const std::string& line, std::size_t& at, char stop, std::string& error) {
    std::string out;
    while (at < line.size()) {
        char c = line[at++];
        // Only a bare stop ends the text, since an escaped one is consumed with its backslash
        // below: a\=b=i:1 gives the key a=b and leaves at on the i.
        if (stop != 0 && c == stop) return out;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (at >= line.size()) {
            error = "a backslash ends the line";
            return std::nullopt;
        }
        switch (char e = line[at++]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case '0':
            out += '\0';
            break;
        case '=':
            out += '=';
            break;
        case '#':
            out += '#';
            break;
        default:
            error = std::string("unknown escape \\") + e;
            return std::nullopt;
        }
    }
    // Running out of line is the normal end of a value, but for a key it means the separator is
    // missing.
    if (stop != 0) {
        error = "no '=' after the key";
        return std::nullopt;
    }
    return out;
}

// Accepts text only when the whole of it is a number in range: 12 passes, 12x stops early at the
// x, and 3000000000 overflows a 32-bit integer and is refused.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [last, problem] = std::from_chars(text.data(), end, value);
    return problem == std::errc() && last == end && !text.empty();
}

// to_chars ignores the locale and writes the shortest text that reads back as the same value, so
// 0.1f becomes 0.1.
template <class T>
std::string FormatNumber(T value) {
    char buffer[64];
    auto [last, problem] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return problem == std::errc() ? std::string(buffer, last) : std::string("0");
}

} // namespace

Preferences::Preferences() : Preferences(Folders::Config() / FileName) {}

Preferences::Preferences(std::filesystem::path file) : m_File(std::move(file)) {
    Load();
}

Preferences::~Preferences() {
    if (m_Dirty) Save();
}

// Gives null both for a missing key and for a value of another type, which is how the getters
// reach their fallback. The pointer refers into the map, so it must not be kept across a change to
// the entry.
template <class T>
const T* Preferences::Find(const std::string& key) const {
    auto found = m_Values.find(key);
    return found == m_Values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const std::int32_t* value = Find<std::int32_t>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, static_cast<std::int32_t>(value));
}
void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void Preferences::SetString(const std::string& key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::Set(const std::string& key, Value value) {
    auto found = m_Values.find(key);
    // Storing the same value again causes no write. Variants also differ when only the type does,
    // so going from integer 1 to float 1 is a change.
    if (found != m_Values.end() && found->second == value) return;
    m_Values[key] = std::move(value);
    m_Dirty = true;
}

void Preferences::DeleteKey(const std::string& key) {
    if (m_Values.erase(key) != 0) m_Dirty = true;
}

void Preferences::DeleteAll() {
    if (m_Values.empty()) return;
    m_Values.clear();
    m_Dirty = true;
}

void Preferences::EndFrame(Runtime& /*runtime*/) {
    // A failed write leaves the flag up, so the next frame tries again.
    if (m_Dirty) Save();
}

void Preferences::Load() {
    // A game killed while writing leaves its temporary file; nothing reads it.
    SaveFile::RemoveStaleTemporaries(m_File.has_parent_path() ? m_File.parent_path() : ".");
    SaveFile::Contents contents = SaveFile::Read(m_File);
    // Having no file yet is normal, so it brings no warning.
    if (contents.status == SaveFile::Status::Missing) return;
    if (contents.status != SaveFile::Status::Read) {
        Log::Warning("Preferences \"" + m_File.string() + "\" could not be read (" + contents.error +
                     "); starting from the defaults.");
        return;
    }
    std::istringstream in(std::string(contents.bytes.begin(), contents.bytes.end()));
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // getline may leave the carriage return of a Windows line end. One inside a value is
        // stored escaped, so only the line's own is cut.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The '#' test comes before unescaping, so a key that begins with '#', written \#, is not
        // lost as a comment.
        if (line.find_first_not_of(" \t") == std::string::npos || line.front() == '#') continue;

        auto skip = [&](std::size_t column, const std::string& why) {
            Log::Warning(m_File.string() + ":" + std::to_string(lineNumber) + ":" + std::to_string(column + 1) + ": " +
                         why + "; the line is skipped.");
        };
        // Moves along the line: for volume=f:0.5 it ends at 7, on the f, and the value starts at
        // 9.
        std::size_t at = 0;
        std::string problem;
        std::optional<std::string> key = Unescape(line, at, '=', problem);
        if (!key) {
            skip(at, problem);
            continue;
        }
        if (at + 1 >= line.size() || line[at + 1] != ':') {
            skip(at, "expected a type letter and ':' after '='");
            continue;
        }
        char type = line[at];
        std::size_t valueColumn = at + 2;
        if (type == 's') {
            std::size_t valueAt = valueColumn;
            std::optional<std::string> value = Unescape(line, valueAt, 0, problem);
            if (!value) {
                skip(valueAt, problem);
                continue;
            }
            // A repeated key takes its last readable line.
            m_Values[*key] = std::move(*value);
            continue;
        }
        std::string text = line.substr(valueColumn);
        if (type == 'i') {
            std::int32_t value = 0;
            if (!ParseNumber(text, value)) {
                skip(valueColumn, "not a 32-bit integer");
                continue;
            }
            m_Values[*key] = value;
        } else if (type == 'f') {
            float value = 0.0f;
            if (!ParseNumber(text, value)) {
                skip(valueColumn, "not a number");
                continue;
            }
            m_Values[*key] = value;
        } else {
            skip(at, std::string("unknown type '") + type + "'");
        }
    }
}

bool Preferences::Save() {
    if (!m_Dirty) return true;
    std::ostringstream out;
    out << Header << '\n';
    // The map is ordered by key, so equal settings give equal files.
    for (const auto& [key, value] : m_Values) {
        out << Escape(key) << '=';
        if (const auto* number = std::get_if<std::int32_t>(&value))
            out << "i:" << FormatNumber(*number);
        else if (const auto* real = std::get_if<float>(&value))
            out << "f:" << FormatNumber(*real);
        else
            out << "s:" << Escape(std::get<std::string>(value));
        out << '\n';
    }
    const std::string text = out.str();
    std::string error;
    if (!SaveFile::Write(m_File, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error)) {
        Log::Error("Preferences could not be saved: " + error + ".");
        return false;
    }
    m_Dirty = false;
    return true;
}

} // namespace engine
