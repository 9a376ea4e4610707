#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/SignInStatus.h"
#include "core/Singleton.h"

namespace quillmere {

class GamesService;

// Signs the player in to the games service when the game starts, knows which
// achievement belongs to which world, and reports achievements: outright, or
// step by step for the one incremental achievement. Until the sign-in answer
// arrives, reports and increments are dropped.
class PlayServiceManager : public Singleton<PlayServiceManager> {
public:
    // Authored: the games service; unset, the runtime's local service.
    GamesService* gamesService = nullptr;

    bool IsPlayerSignedIn() const { return status == SignInStatus::Success; }
    SignInStatus Status() const { return status; }
    // The service's answer to the last report or increment.
    bool isLastAchievementUnlockedCorrectly() const { return m_LastAchievementUnlockedCorrectly; }
    const std::map<std::int32_t, std::string>& WorldAchievement() const { return worldAchievement; }
    const std::map<std::int32_t, std::string>& WorldPlanetAchievement() const { return worldPlanetAchievement; }

    // Reports the achievement as complete, when signed in.
    void UnlockAchievement(std::string_view id);
    // Reports the world's achievement and, with the crown flag, the world's
    // crown achievement unless the service already lists it as complete.
    void UnlockAchievement(std::int32_t worldIndex, bool isPlanet);
    void IncreaseProgress(std::string_view id, std::int32_t steps);
    // True only when the service lists the achievement as complete during the request.
    bool IsAchievementUnlocked(std::string_view id);
    void ShowAllAchivemenets();

    // The service's callbacks.
    void AchievementResult(bool success);
    void ProcessAuthentication(SignInStatus answer);

    void OnUndo();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    GamesService& Service();
    void FillAchievementTables();

    SignInStatus status = SignInStatus::InternalError;
    bool m_LastAchievementUnlockedCorrectly = false;
    std::map<std::int32_t, std::string> worldAchievement;
    std::map<std::int32_t, std::string> worldPlanetAchievement;
    bool m_Listening = false;
};

} // namespace quillmere
