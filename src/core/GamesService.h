#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/Achievement.h"
#include "core/SignInStatus.h"

namespace quillmere {

// The games service as the game uses it: sign-in, reports, increments, the
// player's list and the service's own achievements screen. Answers arrive
// through the callbacks, now or on a later frame, on the main thread.
class GamesService {
public:
    virtual ~GamesService() = default;

    // Calls back once with the sign-in status.
    virtual void Authenticate(std::function<void(SignInStatus)> callback) = 0;
    // Progress is a percentage; 100 unlocks the achievement.
    virtual void ReportProgress(std::string_view id, double progress, std::function<void(bool)> callback) = 0;
    virtual void IncrementAchievement(std::string_view id, std::int32_t steps, std::function<void(bool)> callback) = 0;
    virtual void LoadAchievements(std::function<void(const std::vector<Achievement>&)> callback) = 0;
    virtual void ShowAchievementsUI() = 0;
};

} // namespace quillmere
