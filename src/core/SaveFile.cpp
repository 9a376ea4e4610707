/*
 * Reads, replaces and sets aside whole files through POSIX calls, reporting failures as text or a
 * status. Read() checks the opened file before loading it under a size limit. Write() fills a
 * temporary file, flushes it, closes it and renames it over the target, in that order. MoveAside()
 * tries numbered names until one is free. The helpers leave the cause in errno or return it, so it
 * has to be turned into text before another system call can change it.
 */
#include "core/SaveFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace quillmere {

namespace {

constexpr int MaxAsideAttempts = 1000;

std::string SystemError(int number) {
    return std::strerror(number);
}

// Closes a descriptor when it goes out of scope unless it was released.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_Fd(fd) {}
    ~Descriptor() {
        if (m_Fd >= 0) ::close(m_Fd);
    }
    // Two owners would close the same number twice, and the second close could hit an unrelated
    // file that had since been given that number.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_Fd; }
    // Closes now and reports the error a late write may surface here.
    bool Close() { return ::close(std::exchange(m_Fd, -1)) == 0; }

private:
    // Negative when there is nothing to close: the open failed, or Close() has already given the
    // descriptor up.
    int m_Fd;
};

// write() may take just part of the data, so the span shrinks by what was taken: 10 bytes with 4
// written leaves 6 for the next round. An empty span succeeds without a write.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A zero return sets no errno, so one is supplied for the caller's message.
            if (written == 0) errno = EIO;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

std::string TooLarge() { return "it is larger than " + std::to_string(SaveFile::MaxSize) + " bytes"; }

// Reads to the end of the file, or up to `limit` bytes. The file may change
// while it is read: room for one byte more than it had shows whether it grew.
bool ReadUpTo(int fd, std::size_t expected, std::size_t limit, std::vector<std::uint8_t>& bytes) {
    // For a 300-byte file the buffer is 301: one read brings 300 bytes, the next finds the end,
    // and the size is cut back to 300. If the spare byte fills too, the buffer doubles up to
    // `limit`. Growing comes before reading because a read into zero bytes returns 0, which would
    // look like the end.
    bytes.resize(std::min(expected + 1, limit));
    std::size_t total = 0;
    while (total < limit) {
        if (total == bytes.size()) bytes.resize(std::min(total * 2, limit));
        const ssize_t count = ::read(fd, bytes.data() + total, bytes.size() - total);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) break;
        total += static_cast<std::size_t>(count);
    }
    bytes.resize(total);
    return true;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// The rename is already done when this runs; a folder that cannot be flushed
// only leaves the new name to the system's own timing.
void FlushFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The text resolves to seconds, so two calls within one second can give the same name; MoveAside()
// copes by adding a number.
std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Renames without ever replacing `to`: 0, or the errno of the failure.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // These three errors lead to the link fallback; others, EEXIST among them, go back to the
    // caller.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    // A file system without that rename: a hard link fails on an existing
    // name just the same.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    if (::unlink(from.c_str()) != 0) return errno;
    return 0;
}

} // namespace

SaveFile::Contents SaveFile::Read(const std::filesystem::path& path) {
    Contents contents;
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        if (errno == ENOENT) return contents;
        contents.status = Status::Failed;
        contents.error = SystemError(errno);
        return contents;
    }
    // Set early so that each return below reports a failure until the whole file has been read.
    contents.status = Status::Failed;
    // Asking the descriptor, not the path, ensures that the file checked is the one read.
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        contents.error = SystemError(errno);
        return contents;
    }
    if (!S_ISREG(info.st_mode)) {
        contents.error = "it is not a regular file";
        return contents;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > MaxSize) {
        contents.error = TooLarge();
        return contents;
    }
    // The limit is one byte above MaxSize, so a file that grew after the size check shows itself:
    // 4194304 bytes pass, 4194305 are refused.
    if (!ReadUpTo(file.Get(), static_cast<std::size_t>(info.st_size), MaxSize + 1, contents.bytes)) {
        contents.error = SystemError(errno);
        contents.bytes.clear();
        return contents;
    }
    if (contents.bytes.size() > MaxSize) {
        contents.error = TooLarge();
        contents.bytes.clear();
        return contents;
    }
    contents.status = Status::Read;
    return contents;
}

bool SaveFile::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error) {
    const std::filesystem::path folder = FolderOf(path);
    std::error_code created;
    std::filesystem::create_directories(folder, created);
    if (created) {
        error = "cannot create the folder " + folder.string() + ": " + created.message();
        return false;
    }
    // The temporary file sits in the target's folder because rename() cannot cross file systems.
    // mkostemp() overwrites the six X's inside `temporary`, which from then on holds the real
    // name.
    std::string name = ".";
    name += path.filename().string();
    name += ".tmp-XXXXXX";
    std::string temporary = (folder / name).string();
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0) {
        error = "cannot create a temporary file in " + folder.string() + ": " + SystemError(errno);
        return false;
    }
    // The first step to fail skips the rest. Flushing before the rename keeps a crash from leaving
    // the target's name on content that never reached the disk.
    const char* step = nullptr;
    if (!WriteAll(file.Get(), bytes)) {
        step = "cannot write";
    } else if (::fsync(file.Get()) != 0) {
        step = "cannot flush";
    } else if (!file.Close()) {
        step = "cannot close";
    } else if (::rename(temporary.c_str(), path.c_str()) != 0) {
        step = "cannot rename over the old file";
    }
    if (step) {
        error = std::string(step) + " " + temporary + ": " + SystemError(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    FlushFolder(folder);
    return true;
}

std::optional<std::filesystem::path> SaveFile::MoveAside(const std::filesystem::path& path, std::string& error) {
    const std::string base = path.string() + ".corrupt-" + Timestamp();
    for (int attempt = 1; attempt <= MaxAsideAttempts; ++attempt) {
        const std::filesystem::path aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        const int failure = RenameNoReplace(path, aside);
        if (failure == 0) {
            FlushFolder(FolderOf(path));
            return aside;
        }
        // Another name helps just when this one is taken; any other failure ends the search.
        if (failure != EEXIST) {
            error = SystemError(failure);
            return std::nullopt;
        }
    }
    error = "every name for it is taken";
    return std::nullopt;
}

} // namespace quillmere
