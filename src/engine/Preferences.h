#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/RuntimeSystem.h"

namespace engine {

// The settings store: 32-bit integers, floats and strings by key, kept in a
// small text file and read back when the store is created. As an engine
// service (Runtime::Get<Preferences>()) it lives in Folders::Config() and
// writes its changes at the end of the frame in which they were made; a
// store given an explicit path is saved by Save() or when it is destroyed.
//
// The file holds one entry per line, "key=type:value" with type i, f or s;
// backslash escapes keep any key or string on one line. Lines that cannot be
// read are skipped with a warning naming the file and line, so a damaged
// file costs only its damaged entries. Writes go through the save files'
// writer: a temporary file of its own, flushed to the disk with its folder,
// then renamed over the old one, so a crash mid-write never leaves half a
// file and two running games never share a temporary file.
class Preferences : public RuntimeSystem {
public:
    static constexpr const char* FileName = "preferences.txt";

    Preferences();
    explicit Preferences(std::filesystem::path file);
    ~Preferences() override;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The default when the key is missing or holds another type.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);

    bool HasKey(const std::string& key) const { return m_Values.count(key) != 0; }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file when anything changed since the last write; false (and
    // an error in the log) when it could not be written.
    bool Save();
    const std::filesystem::path& File() const { return m_File; }

    void EndFrame(Runtime& runtime) override;

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    void Load();
    void Set(const std::string& key, Value value);
    template <class T>
    const T* Find(const std::string& key) const;

    std::filesystem::path m_File;
    std::map<std::string, Value> m_Values;
    bool m_Dirty = false;
};

} // namespace engine
