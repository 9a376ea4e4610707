#include "engine/SaveFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {

constexpr int MaxAsideAttempts = 1000;
// As many links as the system itself follows before it gives up.
constexpr int MaxLinkHops = 40;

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
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_Fd; }

private:
    int m_Fd;
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

std::string TooLarge() {
    return "it is larger than " + std::to_string(SaveFile::MaxSize) + " bytes";
}

// Reads to the end of the file, or up to `limit` bytes. The file may change
// while it is read: room for one byte more than it had shows whether it grew.
bool ReadUpTo(int fd, std::size_t expected, std::size_t limit, std::vector<std::uint8_t>& bytes) {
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

// The file a write lands in: a symbolic link is followed to the file it
// names, so the link stays and its target gets the new content. Empty after
// too many links (a loop).
std::filesystem::path WriteTarget(const std::filesystem::path& path) {
    std::filesystem::path target = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(target, error)) return target;
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) return target;
        target = next.is_absolute() ? next : FolderOf(target) / next;
    }
    return {};
}

// The rename is already done when this runs; a folder that cannot be flushed
// only leaves the new name to the system's own timing.
void FlushFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

constexpr std::string_view TemporaryMark = ".tmp-";
constexpr int MaxTemporaryAttempts = 10;

bool IsTemporaryName(const std::string& name) {
    const std::size_t mark = name.rfind(TemporaryMark);
    return name.starts_with('.') && mark != std::string::npos && mark > 1 &&
           name.size() == mark + TemporaryMark.size() + 6;
}

// The same file, still under that name (not removed or replaced meanwhile).
bool StillNamed(int fd, const std::string& name) {
    struct stat opened {
    }, named{};
    return ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// A new ".<name>.tmp-XXXXXX" beside the target, locked for as long as it is
// open: a lock the system drops when the process ends tells a temporary file
// being written from one left by a game that was killed. A file a cleanup
// took away between its creation and its lock is made again.
int CreateTemporary(const std::filesystem::path& folder, const std::string& name, std::string& temporary) {
    for (int attempt = 0; attempt < MaxTemporaryAttempts; ++attempt) {
        temporary = (folder / ("." + name + std::string(TemporaryMark) + "XXXXXX")).string();
        const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0) return -1;
        // Without locks (some network file systems) a file is simply not guarded.
        if (::flock(fd, LOCK_EX) != 0 || StillNamed(fd, temporary)) return fd;
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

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
    // Without O_NONBLOCK a FIFO in the file's place would wait for a writer
    // forever; regular files ignore the flag.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0) {
        if (errno == ENOENT) return contents;
        contents.status = Status::Unreadable;
        contents.error = SystemError(errno);
        return contents;
    }
    contents.status = Status::Unreadable;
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
        contents.status = Status::TooLarge;
        contents.error = TooLarge();
        return contents;
    }
    if (!ReadUpTo(file.Get(), static_cast<std::size_t>(info.st_size), MaxSize + 1, contents.bytes)) {
        contents.error = SystemError(errno);
        contents.bytes.clear();
        return contents;
    }
    if (contents.bytes.size() > MaxSize) {
        contents.status = Status::TooLarge;
        contents.error = TooLarge();
        contents.bytes.clear();
        return contents;
    }
    contents.status = Status::Read;
    return contents;
}

bool SaveFile::Write(const std::filesystem::path& requested, std::span<const std::uint8_t> bytes, std::string& error,
                     std::string* cause) {
    std::string ignored;
    std::string& why = cause ? *cause : ignored;
    const std::filesystem::path path = WriteTarget(requested);
    if (path.empty()) {
        why = SystemError(ELOOP);
        error = "cannot follow the links of " + requested.string() + ": " + why;
        return false;
    }
    // The temporary file goes beside the target: a rename across folders
    // could land on another disk, where it is no longer atomic.
    const std::filesystem::path folder = FolderOf(path);
    std::error_code created;
    std::filesystem::create_directories(folder, created);
    if (created) {
        why = created.message();
        error = "cannot create the folder " + folder.string() + ": " + why;
        return false;
    }
    std::string temporary;
    Descriptor file(CreateTemporary(folder, path.filename().string(), temporary));
    if (file.Get() < 0) {
        why = SystemError(errno);
        error = "cannot create a temporary file in " + folder.string() + ": " + why;
        return false;
    }
    // The descriptor stays open, and so locked, until the rename is done:
    // until then a game starting meanwhile sees the file as in use.
    const char* step = nullptr;
    if (!WriteAll(file.Get(), bytes)) {
        step = "cannot write";
    } else if (::fsync(file.Get()) != 0) {
        step = "cannot flush";
    } else if (::rename(temporary.c_str(), path.c_str()) != 0) {
        step = "cannot rename over the old file";
    }
    if (step) {
        why = SystemError(errno);
        error = std::string(step) + " " + temporary + ": " + why;
        ::unlink(temporary.c_str());
        return false;
    }
    FlushFolder(folder);
    return true;
}

std::optional<std::filesystem::path> SaveFile::MoveAside(const std::filesystem::path& path, std::string& error,
                                                         std::string_view label) {
    const std::string base = path.string() + "." + std::string(label) + "-" + Timestamp();
    for (int attempt = 1; attempt <= MaxAsideAttempts; ++attempt) {
        const std::filesystem::path aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        const int failure = RenameNoReplace(path, aside);
        if (failure == 0) {
            FlushFolder(FolderOf(path));
            return aside;
        }
        if (failure != EEXIST) {
            error = SystemError(failure);
            return std::nullopt;
        }
    }
    error = "every name for it is taken";
    return std::nullopt;
}

std::size_t SaveFile::RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::size_t removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entries(folder, error), end; !error && entries != end;
         entries.increment(error)) {
        const std::string name = (folder / entries->path().filename()).string();
        if (!IsTemporaryName(entries->path().filename().string())) continue;
        Descriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        if (file.Get() < 0) continue;
        // Held by a game that is writing it: not stale.
        if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) continue;
        if (StillNamed(file.Get(), name) && ::unlink(name.c_str()) == 0) ++removed;
    }
    return removed;
}

} // namespace engine
