/*
 * Keeps achievement progress in a text file and answers games service requests from it. Progress
 * is not cached: ReportProgress and IncrementAchievement go through Change, which reads the whole
 * file, alters one entry and writes everything back, while PlayerAchievements reads it to fill in
 * the configured list. Configure has to come first, because an identifier without a definition is
 * refused. Sign-ins wait in m_PendingSignIns for BeginFrame; the other callbacks run before their
 * request returns.
 */
#include "core/LocalGamesService.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/Folders.h"
#include "engine/Log.h"
#include "engine/SaveFile.h"

namespace quillmere {

LocalGamesService::LocalGamesService(std::filesystem::path file) : m_File(std::move(file)) {}

void LocalGamesService::Configure(std::vector<AchievementDefinition> definitions) {
    m_Definitions = std::move(definitions);
}

// The pointer leads into m_Definitions, so the next Configure makes it invalid.
const AchievementDefinition* LocalGamesService::Find(std::string_view id) const {
    auto found = std::find_if(m_Definitions.begin(), m_Definitions.end(),
                              [id](const AchievementDefinition& definition) { return definition.id == id; });
    return found == m_Definitions.end() ? nullptr : &*found;
}

std::filesystem::path LocalGamesService::File() const {
    return m_File ? *m_File : engine::Folders::Data() / FileName;
}

void LocalGamesService::Authenticate(std::function<void(SignInStatus)> callback) {
    if (callback) m_PendingSignIns.push_back(std::move(callback));
}

void LocalGamesService::BeginFrame(engine::Runtime& /*runtime*/) {
    // A callback may ask again; that request waits for the next frame.
    std::vector<std::function<void(SignInStatus)>> due = std::move(m_PendingSignIns);
    m_PendingSignIns.clear();
    // The answer is read at delivery, so a SetSignInAnswer made after the request still counts.
    // Callbacks that call Authenticate add to the member, not to the list being walked.
    for (auto& callback : due) callback(m_SignInAnswer);
}

void LocalGamesService::ReportProgress(std::string_view id, double progress, std::function<void(bool)> callback) {
    bool done = Change(id, [progress](const AchievementDefinition& definition, Progress& stored) {
        // Partial progress is not kept, yet the report succeeds: 60 for an achievement with no
        // entry stores it as not completed with 0 steps.
        if (progress < 100.0) return true;
        stored.completed = true;
        if (definition.IsIncremental()) stored.steps = definition.totalSteps;
        return true;
    });
    if (callback) callback(done);
}

void LocalGamesService::IncrementAchievement(std::string_view id, std::int32_t steps,
                                             std::function<void(bool)> callback) {
    bool done = Change(id, [steps](const AchievementDefinition& definition, Progress& stored) {
        if (!definition.IsIncremental() || steps < 0) return false;
        // Added in 64 bits, as two large 32-bit counts could overflow, then capped: with 10 steps
        // in total, 8 stored and 5 more give 13, kept as 10, which completes the achievement.
        stored.steps = static_cast<std::int32_t>(
            std::min<std::int64_t>(definition.totalSteps, std::int64_t{stored.steps} + steps));
        if (stored.steps >= definition.totalSteps) stored.completed = true;
        return true;
    });
    if (callback) callback(done);
}

void LocalGamesService::LoadAchievements(std::function<void(const std::vector<Achievement>&)> callback) {
    if (callback) callback(PlayerAchievements());
}

void LocalGamesService::ShowAchievementsUI() {
    if (showAchievementsScreen) showAchievementsScreen();
}

std::vector<Achievement> LocalGamesService::PlayerAchievements() const {
    // With an unreadable file the list shows every achievement as not started; nothing is written
    // here.
    const StoredProgress stored = Read().value_or(StoredProgress());
    std::vector<Achievement> list;
    for (const AchievementDefinition& definition : m_Definitions) {
        Achievement entry{definition.id, false, 0};
        if (auto found = stored.find(definition.id); found != stored.end()) {
            entry.completed = found->second.completed;
            entry.currentSteps = found->second.steps;
        }
        list.push_back(std::move(entry));
    }
    return list;
}

bool LocalGamesService::Change(std::string_view id,
                               const std::function<bool(const AchievementDefinition&, Progress&)>& change) {
    const AchievementDefinition* definition = Find(id);
    if (!definition) return false;
    std::optional<StoredProgress> progress = Read();
    if (!progress) {
        engine::Log::Error("Not changing achievement " + definition->id + ": the achievements file " + File().string() +
                           " could not be read and is left as it is");
        return false;
    }
    // The index adds an empty entry for an achievement not stored before. When the change refuses,
    // that entry is dropped with the local map and the file stays untouched.
    if (!change(*definition, (*progress)[definition->id])) return false;
    return Write(*progress);
}

// One line per achievement: its identifier, 1 or 0 for completed, and the
// steps reached, separated by spaces. Lines that cannot be read are skipped
// with a warning, so a damaged file costs only what it damaged.
// A file far too large to be one is kept aside, as a damaged save file is,
// and the achievements start afresh.
std::optional<LocalGamesService::StoredProgress> LocalGamesService::Read() const {
    StoredProgress progress;
    const std::filesystem::path file = File();
    engine::SaveFile::Contents contents = engine::SaveFile::Read(file);
    if (contents.status == engine::SaveFile::Status::Unreadable) {
        engine::Log::Warning("Cannot read the achievements file " + file.string() + ": " + contents.error);
        return std::nullopt;
    }
    // Once the file is out of the way, empty progress lets the next change write a new one. If it
    // cannot be moved, returning nothing keeps Change from writing over it.
    if (contents.status == engine::SaveFile::Status::TooLarge) {
        std::string error;
        if (auto aside = engine::SaveFile::MoveAside(file, error)) {
            engine::Log::Warning("Moved the achievements file " + file.string() + " aside to " + aside->string() +
                                 ": " + contents.error);
            return progress;
        }
        engine::Log::Error("Cannot move the achievements file " + file.string() + " aside: " + error);
        return std::nullopt;
    }
    // Any other status without contents counts as no progress yet, not as a failure, so the first
    // change can create the file.
    if (contents.status != engine::SaveFile::Status::Read) return progress;
    std::istringstream lines(std::string(contents.bytes.begin(), contents.bytes.end()));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream fields(line);
        std::string id;
        int completed = 0;
        std::int32_t steps = 0;
        std::string rest;
        // The last test refuses a fourth field: "first 1 10" is read, while "first 1 10 x", "first
        // 2 10" and an empty line are skipped. A step count too large for 32 bits fails to
        // extract.
        if (!(fields >> id >> completed >> steps) || (completed != 0 && completed != 1) || steps < 0 ||
            (fields >> rest)) {
            engine::Log::Warning(file.string() + ":" + std::to_string(number) + ": skipped a line that is not " +
                                 "\"<achievement> <0 or 1> <steps>\"");
            continue;
        }
        // When an identifier appears twice, the later line wins.
        progress[id] = Progress{completed == 1, steps};
    }
    return progress;
}

bool LocalGamesService::Write(const StoredProgress& progress) const {
    std::string text;
    // Read splits lines at whitespace, so identifiers must not contain any. Entries without a
    // definition are written back too, and the map keeps the lines sorted by identifier.
    for (const auto& [id, stored] : progress)
        text += id + " " + (stored.completed ? "1" : "0") + " " + std::to_string(stored.steps) + "\n";
    std::string error;
    const std::filesystem::path file = File();
    if (engine::SaveFile::Write(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                                error))
        return true;
    engine::Log::Error("Cannot save the achievements file " + file.string() + ": " + error);
    return false;
}

} // namespace quillmere
