#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file reads and writes of the files that keep what the player did
// (saves, achievements, preferences), made so that no failure can cost the
// player what was stored before.
class SaveFile {
public:
    // Save files are a few hundred bytes; anything far larger is not one.
    static constexpr std::size_t MaxSize = std::size_t{4} << 20;

    // Unreadable: the file is there but could not be read (no permission, an
    // I/O error, not a regular file); it may still hold progress. TooLarge:
    // it was not read, being far larger than any save file.
    enum class Status { Missing, Unreadable, TooLarge, Read };
    struct Contents {
        Status status = Status::Missing;
        std::vector<std::uint8_t> bytes;
        std::string error;
    };

    static Contents Read(const std::filesystem::path& path);

    // Writes the bytes to a new temporary file beside the target, flushes it
    // to the disk and renames it over the target, so the target holds either
    // its old content or the new one, whatever happens meanwhile. Creates the
    // folder when missing. A symbolic link is kept: its target is written, in
    // the target's folder. On failure the temporary file is removed,
    // `error` says what went wrong and `cause` (when given) why, in a few
    // words for the player.
    static bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error,
                      std::string* cause = nullptr);

    // Renames the file to "<name>.<label>-<UTC date>-<time>", adding "-2",
    // "-3", ... when that name is taken: an earlier file moved aside is never
    // replaced. A link is moved itself, not its target. Returns the new path.
    // Removes the temporary files of writes that never finished (the game
    // was killed meanwhile) from the folder; those another running game is
    // still writing are left. Returns how many were removed.
    static std::size_t RemoveStaleTemporaries(const std::filesystem::path& folder);

    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string& error,
                                                          std::string_view label = "corrupt");
};

} // namespace engine
