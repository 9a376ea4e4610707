#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/AchievementDefinition.h"
#include "core/GamesService.h"
#include "engine/RuntimeSystem.h"

namespace quillmere {

// A games service that lives on this machine: the player's achievements are
// kept in a small text file in the data folder, the achievements themselves
// are described by configuration. Signing in always takes until the next
// frame, as with an online service; the player's list is answered during the
// request. An engine service (Runtime::Get<LocalGamesService>()).
class LocalGamesService : public GamesService, public engine::RuntimeSystem {
public:
    static constexpr const char* FileName = "Achievements.txt";

    LocalGamesService() = default;
    // Keeps the achievements in that file instead of the data folder's.
    explicit LocalGamesService(std::filesystem::path file);

    void Configure(std::vector<AchievementDefinition> definitions);
    const std::vector<AchievementDefinition>& Definitions() const { return m_Definitions; }
    const AchievementDefinition* Find(std::string_view id) const;
    // The answer every later sign-in gets; a player who declines stays signed out.
    void SetSignInAnswer(SignInStatus answer) { m_SignInAnswer = answer; }
    std::filesystem::path File() const;

    void Authenticate(std::function<void(SignInStatus)> callback) override;
    void ReportProgress(std::string_view id, double progress, std::function<void(bool)> callback) override;
    void IncrementAchievement(std::string_view id, std::int32_t steps, std::function<void(bool)> callback) override;
    void LoadAchievements(std::function<void(const std::vector<Achievement>&)> callback) override;
    void ShowAchievementsUI() override;

    // Shows the achievements screen; set by the menus. Unset, nothing shows.
    std::function<void()> showAchievementsScreen;

    // The player's achievements, one per configured achievement, in configured order.
    std::vector<Achievement> PlayerAchievements() const;

    // Delivers the sign-ins asked for before this frame.
    void BeginFrame(engine::Runtime& runtime) override;

private:
    struct Progress {
        bool completed = false;
        std::int32_t steps = 0;
    };

    using StoredProgress = std::map<std::string, Progress, std::less<>>;
    // Empty when the file is there but cannot be read: it may still hold
    // completed achievements, so it is never written over.
    std::optional<StoredProgress> Read() const;
    bool Write(const StoredProgress& progress) const;
    // Changes one achievement's stored progress; false when it is not
    // configured, the change does not apply to it or the file cannot be written.
    bool Change(std::string_view id, const std::function<bool(const AchievementDefinition&, Progress&)>& change);

    std::optional<std::filesystem::path> m_File;
    std::vector<AchievementDefinition> m_Definitions;
    std::vector<std::function<void(SignInStatus)>> m_PendingSignIns;
    SignInStatus m_SignInAnswer = SignInStatus::Success;
};

} // namespace quillmere
