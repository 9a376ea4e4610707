/*
 * Works out folder paths from an explicit home, environment variables and fixed fallbacks, in that
 * order. Data, Config and Cache share Resolve, which turns to the XDG variable only when
 * Folders::Home gives nothing; Pictures adds a lookup in user-dirs.dirs. Paths are computed afresh
 * on each call, so a later SetHome takes effect at once. Nothing is created on disk except by
 * Ensure.
 */
#include "engine/Folders.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace engine {

namespace {

// A function-local static is built on first use, so the setting works even when called during
// another file's static initialisation.
std::optional<std::filesystem::path>& ExplicitHome() {
    static std::optional<std::filesystem::path> home;
    return home;
}

std::filesystem::path UserHome() {
    const char* home = std::getenv("HOME");
    return (home && *home) ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
}

std::filesystem::path FromXdg(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value && *value) return std::filesystem::path(value) / "quillmere";
    return UserHome() / fallback / "quillmere";
}

// The XDG_PICTURES_DIR line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures".
std::optional<std::filesystem::path> PicturesFromUserDirs() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path base = (config && *config) ? std::filesystem::path(config) : UserHome() / ".config";
    std::ifstream in(base / "user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=";
    for (std::string line; std::getline(in, line);) {
        // Matching at position 0 only passes over indented and commented-out entries.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        // The size check keeps a lone quote from counting as both opening and closing.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // "$HOME/Pictures" leaves "/Pictures" after the cut; relative_path drops its slash, since
        // appending an absolute path would discard UserHome().
        if (value.rfind("$HOME", 0) == 0) return UserHome() / std::filesystem::path(value.substr(5)).relative_path();
        if (!value.empty() && value.front() == '/') return std::filesystem::path(value);
    }
    return std::nullopt;
}

std::filesystem::path Resolve(const char* sub, const char* variable, const char* fallback) {
    if (auto home = Folders::Home()) return *home / sub;
    return FromXdg(variable, fallback);
}

} // namespace

std::optional<std::filesystem::path> Folders::Home() {
    if (ExplicitHome()) return ExplicitHome();
    const char* value = std::getenv("QUILLMERE_HOME");
    if (value && *value) return std::filesystem::path(value);
    return std::nullopt;
}

void Folders::SetHome(std::optional<std::filesystem::path> home) {
    ExplicitHome() = std::move(home);
}

std::filesystem::path Folders::Data() {
    return Resolve("data", "XDG_DATA_HOME", ".local/share");
}
std::filesystem::path Folders::Config() {
    return Resolve("config", "XDG_CONFIG_HOME", ".config");
}
std::filesystem::path Folders::Cache() {
    return Resolve("cache", "XDG_CACHE_HOME", ".cache");
}

std::filesystem::path Folders::Pictures() {
    if (auto home = Folders::Home()) return *home / "pictures" / "Quillmere";
    const char* value = std::getenv("XDG_PICTURES_DIR");
    if (value && *value) return std::filesystem::path(value) / "Quillmere";
    return PicturesFromUserDirs().value_or(UserHome() / "Pictures") / "Quillmere";
}

bool Folders::Ensure(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The return value of create_directories is not used because it is false for a folder that
    // already exists.
    return !error && std::filesystem::is_directory(folder, error);
}

} // namespace engine
