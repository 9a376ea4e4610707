#include "ContentFixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "content/AchievementsConfig.h"
#include "content/ContentLoader.h"
#include "engine/Log.h"

namespace quillmere {

namespace {

// The level the tile list runs read, and the world's own level: it names its
// tile list, so a fuzzed level file can keep or drop that.
std::string BaseLevel(std::string_view tiles) {
    return "mode = \"DefaultCSV\"\ntiles = \"" + std::string(tiles) + R"("
quests = [
    { quest = "Deep Woods", size = 4 },
    { quest = "Green Meadow", size = 6 },
    { quest = "Grove", size = 3 },
]

[board]
layout = "pointy"
cells = '''
 . .
. W .
 . .
'''

[board.legend]
W = "Water"
)";
}

constexpr std::string_view BaseTiles = "Single,Grass,50\nPair,Forest,Grass,100\n";

constexpr std::string_view World = R"(name = "Fuzz"
description = "One level, read again and again."
new_hexes = ["Grass"]
background_color = "#A8D08D"
balloon = "Balloon_World0"
sky = "Sky_World0"
terrain = "Terrain_World0"
clip = "Music_World0"
audio_curve = "Curve_WorldTune"
map_background = "Map_World0"
path = "Path_World0"
levels = ["levels/base.toml"]
)";

std::filesystem::path MakeFolder() {
    const char* shm = "/dev/shm";
    std::error_code error;
    const std::filesystem::path parent =
        std::filesystem::is_directory(shm, error) ? std::filesystem::path(shm) : std::filesystem::temp_directory_path();
    std::string pattern = (parent / "quillmere-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

} // namespace

ContentFixture::ContentFixture() : m_Folder(MakeFolder()) {
    // Authoring checks log their repairs; a million runs need none of it.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    const std::filesystem::path shipped = std::filesystem::path(QUILLMERE_SOURCE_DIR) / "data";
    for (const char* file : {"hexes.toml", "tiles.toml", "quests.toml", "weathers.toml", "joints.toml", "scenes.toml",
                             "cameras.toml", "rails.toml", "achievements.toml"}) {
        std::error_code error;
        std::filesystem::copy_file(shipped / file, m_Folder / file, error);
    }
    std::filesystem::create_directories(m_Folder / "worlds");
    std::filesystem::create_directories(m_Folder / "levels");
    // The shipped tile lists, so that a shipped level file used as a seed
    // loads whole.
    for (const auto& entry : std::filesystem::directory_iterator(shipped / "levels")) {
        if (entry.path().extension() == ".csv") {
            std::filesystem::copy_file(entry.path(), m_Folder / "levels" / entry.path().filename());
        }
    }
    Write("worlds.toml", "worlds = [\"worlds/world.toml\"]\n");
    Write("worlds/world.toml", World);
    Write("levels/base.toml", BaseLevel("levels/base_tiles.csv"));
    Write("levels/base_tiles.csv", BaseTiles);
    Write("levels/list.toml", BaseLevel("levels/fuzz_tiles.csv"));
    // The world holds one level of seven: the records are loaded all the same.
    m_Records = ContentLoader::Load(m_Folder).catalogue;
    if (!m_Records || m_Records->Levels().size() != 1) std::abort();
}

ContentFixture::~ContentFixture() {
    std::error_code error;
    std::filesystem::remove_all(m_Folder, error);
}

void ContentFixture::LoadWithLevel(std::string_view levelText) const {
    Write("levels/fuzz.toml", levelText);
    Load("levels/fuzz.toml");
}

void ContentFixture::LoadWithTileList(std::string_view tileListText) const {
    Write("levels/fuzz_tiles.csv", tileListText);
    Load("levels/list.toml");
}

void ContentFixture::LoadWithRecordFile(const std::filesystem::path& name, std::string_view text) const {
    const std::filesystem::path file = m_Folder / name;
    std::ifstream in(file, std::ios::binary);
    const std::string kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) std::abort();
    in.close();
    Write(name, text);
    // Whatever the text, the loader either reads the folder or says where
    // it is wrong.
    const std::vector<ContentProblem> problems = name == AchievementsConfig::FileName
                                                     ? AchievementsConfig::Load(m_Folder).problems
                                                     : ContentLoader::Load(m_Folder).problems;
    for (const ContentProblem& problem : problems) {
        if (problem.file.empty() || problem.line < 1 || problem.column < 1 || problem.message.empty()) std::abort();
    }
    Write(name, kept);
}

void ContentFixture::Load(const std::string& levelFile) const {
    const LevelLoadResult result = ContentLoader::LoadLevel(*m_Records, m_Folder, levelFile);
    // Whatever the text, the loader either builds the level or says why.
    if (!result.level && result.problems.empty()) std::abort();
}

void ContentFixture::Write(const std::filesystem::path& name, std::string_view text) const {
    std::ofstream file(m_Folder / name, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!file) std::abort();
}

} // namespace quillmere
