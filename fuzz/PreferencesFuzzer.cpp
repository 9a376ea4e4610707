// Feeds arbitrary bytes to the settings store as its file. Whatever it keeps
// must be written so that it reads back the same: the file it writes, read
// and written again, comes out byte for byte the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/Preferences.h"

namespace {

// A folder of its own, removed again when the run ends.
struct Folder {
    Folder();
    ~Folder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::filesystem::path path;
};

Folder::Folder() {
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::is_directory("/dev/shm", error)
                                             ? std::filesystem::path("/dev/shm")
                                             : std::filesystem::temp_directory_path();
    std::string pattern = (parent / "quillmere-fuzz-prefs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads the file, changes one entry so that the store writes whatever the
// file held, and returns what it wrote.
std::string Rewrite(const std::filesystem::path& file) {
    engine::Preferences store(file);
    store.SetInt("fuzz.rewritten", 1);
    store.SetInt("fuzz.rewritten", 2);
    if (!store.Save()) std::abort();
    return Read(file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folder folder = [] {
        // Damaged lines are logged as skipped; a million runs need none of it.
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return Folder();
    }();
    const std::filesystem::path file = folder.path / engine::Preferences::FileName;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) std::abort();
    }
    const std::string first = Rewrite(file);
    if (Rewrite(file) != first) std::abort();
    return 0;
}
