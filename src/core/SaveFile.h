#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quillmere {

// Whole-file reads and writes of save files, made so that no failure can
// cost the player what was stored before.
class SaveFile {
public:
    // Save files are a few hundred bytes; anything far larger is not one.
    static constexpr std::size_t MaxSize = std::size_t{4} << 20;

    enum class Status { Missing, Failed, Read };
    struct Contents {
        Status status = Status::Missing;
        std::vector<std::uint8_t> bytes;
        std::string error;
    };

    static Contents Read(const std::filesystem::path& path);

    // Writes the bytes to a new temporary file beside the target, flushes it
    // to the disk and renames it over the target, so the target holds either
    // its old content or the new one, whatever happens meanwhile. Creates the
    // folder when missing. On failure the temporary file is removed and
    // `error` says what went wrong.
    static bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error);

    // Renames the file to "<name>.corrupt-<UTC date>-<time>", adding "-2",
    // "-3", ... when that name is taken: an earlier file moved aside is never
    // replaced. Returns the new path.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string& error);
};

} // namespace quillmere
