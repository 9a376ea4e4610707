#include "engine/Folders.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

std::optional<std::filesystem::path>& ExplicitHome() {
    static std::optional<std::filesystem::path> home;
    return home;
}

std::filesystem::path FromXdg(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value && *value) return std::filesystem::path(value) / "quillmere";
    const char* home = std::getenv("HOME");
    std::filesystem::path base = (home && *home) ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return base / fallback / "quillmere";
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

void Folders::SetHome(std::optional<std::filesystem::path> home) { ExplicitHome() = std::move(home); }

std::filesystem::path Folders::Data() { return Resolve("data", "XDG_DATA_HOME", ".local/share"); }
std::filesystem::path Folders::Config() { return Resolve("config", "XDG_CONFIG_HOME", ".config"); }
std::filesystem::path Folders::Cache() { return Resolve("cache", "XDG_CACHE_HOME", ".cache"); }

bool Folders::Ensure(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return !error && std::filesystem::is_directory(folder, error);
}

} // namespace engine
