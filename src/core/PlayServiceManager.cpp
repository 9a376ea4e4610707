/*
 * Passes achievement reports to the games service and keeps its answers, which arrive through
 * callbacks. Awake empties the world tables; Start then asks for sign-in and fills them, so a
 * report by world index finds nothing before Start. The sign-in status gates reports and
 * increments, while listing achievements and opening their screen go to the service regardless.
 * While enabled, the active instance also turns each undo event into one step of progress.
 */
#include "core/PlayServiceManager.h"

#include <memory>
#include <vector>

#include "core/EventsManager.h"
#include "core/GPGSIds.h"
#include "core/LocalGamesService.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"

namespace quillmere {

namespace {

const char* StatusName(SignInStatus status) {
    switch (status) {
    case SignInStatus::Success:
        return "Success";
    case SignInStatus::Canceled:
        return "Canceled";
    case SignInStatus::InternalError:
        // Leaves the switch for the shared return, which also covers a value outside the enum.
        break;
    }
    return "InternalError";
}

} // namespace

void PlayServiceManager::UnlockAchievement(std::string_view id) {
    if (!IsPlayerSignedIn()) return;
    // The service may answer after this call has returned, so the callback holds a Ref and tests
    // it before touching the manager.
    engine::Ref<PlayServiceManager> self(this);
    Service().ReportProgress(id, 100.0, [self](bool success) {
        if (self) self->AchievementResult(success);
    });
}

void PlayServiceManager::UnlockAchievement(std::int32_t worldIndex, bool isPlanet) {
    // Worlds beyond the tables have no achievement.
    if (auto world = worldAchievement.find(worldIndex); world != worldAchievement.end())
        UnlockAchievement(world->second);
    // World 0 has an achievement but no crown, so the crown part starts at index 1.
    if (!isPlanet || worldIndex < 1) return;
    auto planet = worldPlanetAchievement.find(worldIndex);
    // If the service has not answered by the time the query returns, the crown counts as not
    // unlocked and is reported again.
    if (planet == worldPlanetAchievement.end() || IsAchievementUnlocked(planet->second)) return;
    // Reported through the same signed-in test as every other report.
    UnlockAchievement(planet->second);
}

void PlayServiceManager::IncreaseProgress(std::string_view id, std::int32_t steps) {
    if (!IsPlayerSignedIn()) return;
    engine::Ref<PlayServiceManager> self(this);
    Service().IncrementAchievement(id, steps, [self](bool success) {
        if (self) self->AchievementResult(success);
    });
}

bool PlayServiceManager::IsAchievementUnlocked(std::string_view id) {
    // Shared, as the service may answer after this call has returned; that
    // late answer no longer changes what was returned.
    auto unlocked = std::make_shared<bool>(false);
    // The id is copied into a string because the view's characters may be gone when a late answer
    // arrives. The first entry with a matching id decides; an id missing from the list leaves the
    // result false.
    Service().LoadAchievements([unlocked, wanted = std::string(id)](const std::vector<Achievement>& list) {
        for (const Achievement& entry : list) {
            if (entry.id != wanted) continue;
            *unlocked = entry.completed;
            return;
        }
    });
    return *unlocked;
}

void PlayServiceManager::ShowAllAchivemenets() {
    Service().ShowAchievementsUI();
}

void PlayServiceManager::AchievementResult(bool success) {
    m_LastAchievementUnlockedCorrectly = success;
}

void PlayServiceManager::ProcessAuthentication(SignInStatus answer) {
    // Until this assignment the status is InternalError, so IsPlayerSignedIn is false and reports
    // are dropped.
    status = answer;
    engine::Log::Info(std::string("Games service sign-in: ") + StatusName(answer));
}

void PlayServiceManager::OnUndo() {
    if (IsPlayerSignedIn()) IncreaseProgress(GPGSIds::achievement_oopsie_daisy, 1);
}

void PlayServiceManager::Awake() {
    Singleton::Awake();
    // The tables are filled with emplace, which keeps existing keys, so they have to be empty for
    // the new entries to take effect.
    worldAchievement.clear();
    worldPlanetAchievement.clear();
}

void PlayServiceManager::OnEnable() {
    Singleton::OnEnable();
    // Only the singleton's current instance subscribes, and the flag keeps a repeated enable from
    // adding the handler twice, which would count one undo as two steps.
    if (Instance() != this || m_Listening) return;
    m_Listening = true;
    EventsManager::Undo.Add(this, &PlayServiceManager::OnUndo);
}

void PlayServiceManager::OnDisable() {
    // Tests the flag rather than Instance(), so the removal matches an earlier subscription even
    // if the current instance has changed since.
    if (!m_Listening) return;
    m_Listening = false;
    EventsManager::Undo.Remove(this, &PlayServiceManager::OnUndo);
}

void PlayServiceManager::Start() {
    if (Instance() != this) return;
    engine::Ref<PlayServiceManager> self(this);
    Service().Authenticate([self](SignInStatus answer) {
        if (self) self->ProcessAuthentication(answer);
    });
    FillAchievementTables();
}

GamesService& PlayServiceManager::Service() {
    // The service is looked up on every call, so a change to gamesService applies from the next
    // request.
    if (gamesService) return *gamesService;
    return engine::Runtime::Current().Get<LocalGamesService>();
}

void PlayServiceManager::FillAchievementTables() {
    const std::string_view worlds[] = {
        GPGSIds::achievement_wildlands,      GPGSIds::achievement_the_world_is_yours,
        GPGSIds::achievement_uknown_coasts,  GPGSIds::achievement_land_in_sight,
        GPGSIds::achievement_frostbite,      GPGSIds::achievement_the_right_path,
        GPGSIds::achievement_from_the_ashes, GPGSIds::achievement_the_first_stone,
        GPGSIds::achievement_forecasts,      GPGSIds::achievement_a_grain_of_sand,
        GPGSIds::achievement_frozen_embers,  GPGSIds::achievement_far_beacons,
        GPGSIds::achievement_mix_vol1,       GPGSIds::achievement_mix_vol2,
    };
    const std::string_view crowns[] = {
        GPGSIds::achievement_the_world_is_yours_2, GPGSIds::achievement_uknown_coasts_2,
        GPGSIds::achievement_land_in_sight_2,      GPGSIds::achievement_frostbite_2,
        GPGSIds::achievement_the_right_path_2,     GPGSIds::achievement_from_the_ashes_2,
        GPGSIds::achievement_the_first_stone_2,    GPGSIds::achievement_forecasts_2,
        GPGSIds::achievement_a_grain_of_sand_2,    GPGSIds::achievement_frozen_embers_2,
        GPGSIds::achievement_far_beacons_2,        GPGSIds::achievement_mix_vol1_2,
        GPGSIds::achievement_mix_vol2_2,
    };
    // The bounds must match the array lengths, 14 worlds and 13 crowns. Crowns start at world 1,
    // hence the shift by one: world 1 takes crowns[0] and world 13 takes crowns[12].
    for (std::int32_t w = 0; w < 14; ++w) worldAchievement.emplace(w, worlds[w]);
    for (std::int32_t w = 1; w < 14; ++w) worldPlanetAchievement.emplace(w, crowns[w - 1]);
}

} // namespace quillmere
