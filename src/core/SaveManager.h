#pragma once

#include "core/NrbfClassLayout.h"
#include "core/NrbfRecordEncoder.h"
#include "core/SaveRecord.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quillmere {

enum class SaveFileStatus { Missing, Unreadable, Undecodable, Loaded };

// What a load found: no file; a file that could not be read (no permission,
// an I/O error, not a regular file), which may still hold progress; a file
// that holds no record of the requested class; or the record. `problem` says
// what went wrong.
template <class T>
struct SaveLoadResult {
    SaveFileStatus status = SaveFileStatus::Missing;
    std::optional<T> record;
    std::string problem;
};

// Reads and writes the save files: one record per file, named by a file type
// and a suffix, in the serializer's format. Nothing is cached; every load
// reads the file afresh. A save never destroys the previous file: the new
// content replaces it whole or not at all.
class SaveManager {
public:
    static constexpr std::string_view WorldFileName = "WorldSaveData";
    static constexpr std::string_view PlayerFileName = "PlayerFileName";
    static constexpr std::string_view FileExtension = ".txt";

    // Uses the game's data folder, looked up on every call.
    SaveManager() = default;
    explicit SaveManager(std::filesystem::path folder,
                         std::string libraryName = std::string(NrbfClassLayout::DefaultLibrary));

    std::filesystem::path Folder() const;
    // The folder joined with file type + suffix + ".txt".
    std::filesystem::path PathOf(std::string_view fileType, std::string_view suffix) const;

    // False (and logged) when the file could not be written; the old file
    // is then left as it was, and `cause` (when given) says why in a few words.
    template <class T>
    bool Save(const T& record, std::string_view fileType, std::string_view suffix, std::string* cause = nullptr) const;

    // The record, or empty when the file is missing, cannot be decoded or
    // holds a record of another class.
    template <class T>
    std::optional<T> Load(std::string_view fileType, std::string_view suffix) const {
        return Read<T>(fileType, suffix).record;
    }

    template <class T>
    SaveLoadResult<T> Read(std::string_view fileType, std::string_view suffix) const;
    SaveLoadResult<SaveRecord> ReadAny(std::string_view fileType, std::string_view suffix) const;

    // Moves a file that cannot be decoded out of the way, keeping it under a
    // name that says so, before it is made afresh. Returns the new path.
    std::optional<std::filesystem::path> Quarantine(std::string_view fileType, std::string_view suffix) const;
    // Moves the file (or the link in its place) aside under "<name>.<label>-<time>".
    std::optional<std::filesystem::path> MoveAside(std::string_view fileType, std::string_view suffix,
                                                   std::string_view label) const;

private:
    bool Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string* cause) const;
    SaveLoadResult<SaveRecord> Mismatch(SaveLoadResult<SaveRecord> found, std::string_view fileType,
                                        std::string_view suffix, std::string_view wanted) const;

    std::optional<std::filesystem::path> m_Folder;
    std::string m_LibraryName = std::string(NrbfClassLayout::DefaultLibrary);
};

template <class T>
bool SaveManager::Save(const T& record, std::string_view fileType, std::string_view suffix, std::string* cause) const {
    return Write(PathOf(fileType, suffix), NrbfRecordEncoder(m_LibraryName).Encode(record), cause);
}

template <class T>
SaveLoadResult<T> SaveManager::Read(std::string_view fileType, std::string_view suffix) const {
    SaveLoadResult<SaveRecord> found = ReadAny(fileType, suffix);
    if (found.record && !std::holds_alternative<T>(*found.record)) {
        found = Mismatch(std::move(found), fileType, suffix, SaveRecordName(SaveRecord(std::in_place_type<T>)));
    }
    SaveLoadResult<T> result{found.status, std::nullopt, std::move(found.problem)};
    if (found.record) result.record = std::get<T>(std::move(*found.record));
    return result;
}

} // namespace quillmere
