/*
 * Connects save records to files: it builds the path, has engine::SaveFile move the bytes and has
 * the decoder turn them into a record. ReadAny() accepts whatever record class the file holds; the
 * typed Read() in the header builds on it and calls Mismatch() when the class is not the one asked
 * for. Failures are logged here, so callers get a status or an empty result.
 */
#include "core/SaveManager.h"

#include "core/NrbfRecordDecoder.h"
#include "engine/Folders.h"
#include "engine/Log.h"
#include "engine/SaveFile.h"

namespace quillmere {

SaveManager::SaveManager(std::filesystem::path folder, std::string libraryName)
    : m_Folder(std::move(folder)), m_LibraryName(std::move(libraryName)) {}

std::filesystem::path SaveManager::Folder() const {
    return m_Folder ? *m_Folder : engine::Folders::Data();
}

// The parts are joined with no separator: file type "A" and suffix "1" give "A1" followed by
// FileExtension.
std::filesystem::path SaveManager::PathOf(std::string_view fileType, std::string_view suffix) const {
    std::string name(fileType);
    name += suffix;
    name += FileExtension;
    return Folder() / name;
}

SaveLoadResult<SaveRecord> SaveManager::ReadAny(std::string_view fileType, std::string_view suffix) const {
    const std::filesystem::path path = PathOf(fileType, suffix);
    engine::SaveFile::Contents contents = engine::SaveFile::Read(path);
    SaveLoadResult<SaveRecord> result;
    // A missing file returns with the default status and without a warning, unlike the failures
    // below.
    if (contents.status == engine::SaveFile::Status::Missing) return result;
    // A provisional status: an unreadable file changes it on the next line and a decoded record
    // changes it to Loaded further down. What remains Undecodable was either read without yielding
    // a record or failed in some other way.
    result.status = SaveFileStatus::Undecodable;
    if (contents.status == engine::SaveFile::Status::Unreadable) result.status = SaveFileStatus::Unreadable;
    if (contents.status != engine::SaveFile::Status::Read) {
        result.problem = contents.error;
    } else {
        NrbfDecodeResult decoded = NrbfRecordDecoder(m_LibraryName).Decode(contents.bytes);
        result.record = std::move(decoded.record);
        result.problem = std::move(decoded.error);
    }
    if (result.record) {
        result.status = SaveFileStatus::Loaded;
    } else {
        engine::Log::Warning("Cannot read the save file " + path.string() + ": " + result.problem);
    }
    return result;
}

// `found` must hold a record, since its class name goes into the message; that is why the reset
// comes after the text is built.
SaveLoadResult<SaveRecord> SaveManager::Mismatch(SaveLoadResult<SaveRecord> found, std::string_view fileType,
                                                 std::string_view suffix, std::string_view wanted) const {
    found.status = SaveFileStatus::Undecodable;
    found.problem =
        "it holds a " + std::string(SaveRecordName(*found.record)) + " record, not a " + std::string(wanted);
    found.record.reset();
    engine::Log::Warning("Cannot read the save file " + PathOf(fileType, suffix).string() + ": " + found.problem);
    return found;
}

std::optional<std::filesystem::path> SaveManager::Quarantine(std::string_view fileType, std::string_view suffix) const {
    return MoveAside(fileType, suffix, "corrupt");
}

std::optional<std::filesystem::path> SaveManager::MoveAside(std::string_view fileType, std::string_view suffix,
                                                            std::string_view label) const {
    const std::filesystem::path path = PathOf(fileType, suffix);
    std::string error;
    auto aside = engine::SaveFile::MoveAside(path, error, label);
    if (aside) {
        engine::Log::Warning("Moved the save file " + path.string() + " aside to " + aside->string());
    } else {
        engine::Log::Error("Cannot move the save file " + path.string() + " aside: " + error);
    }
    return aside;
}

// The detailed error goes to the log, while `cause` is handed through for the caller's own use.
bool SaveManager::Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                        std::string* cause) const {
    std::string error;
    if (engine::SaveFile::Write(path, bytes, error, cause)) return true;
    engine::Log::Error("Cannot save " + path.string() + ": " + error);
    return false;
}

} // namespace quillmere
