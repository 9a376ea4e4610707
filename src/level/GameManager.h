#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/ProgressStore.h"
#include "core/SaveManager.h"
#include "core/Singleton.h"
#include "core/WorldSaveData.h"
#include "engine/Routine.h"

namespace quillmere {

class GridSlot;
class LevelData;
class Quest;
class WorldData;
class WorldDatabase;

// Carries the game from the menu into a level and back: knows the current
// world and level, makes the save files on the first launch, keeps the
// progress of the level's quests and the rank reached so far, and when the
// level ends stores the result and opens what it earns. Its scene object is
// authored persistent, so the menu's selection is still known in the level.
class GameManager : public Singleton<GameManager> {
public:
    // Authored: the worlds in play order, the same list the menu pages show.
    const WorldDatabase* worldDB = nullptr;

    std::int32_t CurrentRank() const { return currentRank; }
    std::int32_t CurrentHiddenQuest() const { return currentHiddenQuest; }
    bool IsPlatinum() const { return isPlatinum; }

    std::int32_t CurrentWorldIndex() const { return currentWorldIndex; }
    std::int32_t CurrentLevelIndex() const { return currentLevelIndex; }
    // One past the current index, whether or not there is such a world or level.
    std::int32_t NextWorldIndex() const { return currentWorldIndex + 1; }
    std::int32_t NextLevelIndex() const { return currentLevelIndex + 1; }
    std::int32_t CurrentLevelGlobalIndex() const { return GetGlobalLevelIndex(currentWorldIndex, currentLevelIndex); }

    // Null where there is no such world or level.
    const WorldData* CurrentWorld() const;
    const WorldData* LastWorld() const;
    const WorldData* NextWorld() const;
    const LevelData* CurrentLevel() const;
    const LevelData* LastLevel() const;
    const LevelData* NextLevel() const;
    // The levels of the current world; empty when there is none.
    const std::vector<const LevelData*>& WorldLevels() const;
    std::int32_t WorldCount() const;

    // Makes the level current, starts a fresh progress map holding each of its
    // quests at 0 and changes to the level's scene.
    void SelectLevel(std::int32_t levelIndex);
    // The level after the current one; past a world's last level, the first
    // level of the next world, which becomes current and is announced.
    std::int32_t GetNextLevel();
    // Counts levels across worlds (the number shown to the player is one more).
    std::int32_t GetGlobalLevelIndex(std::int32_t worldIndex, std::int32_t levelIndex) const;

    // The last world that is open, and its last open level; -1 when none is.
    std::int32_t LastUnlockedWorld() const;
    std::int32_t LastUnlockedLevel() const;
    // Opens every level of every world, forgetting stored ranks and crowns.
    void UnlockAllLevel();

    // -1 before any level was selected.
    float GetQuestProgress(const Quest& quest) const;
    // A restart: every quest of the current level back to 0.
    void ResetQuestsProgress();
    // True when every quest in the progress map is complete (also for none).
    bool AllQuestsCompleted() const;
    // Stars earned in world 0 and every other open world: a level's stored
    // rank without the hidden quests a tutorial counts as achieved.
    std::int32_t GetStarCountPlayer() const;
    // Every level of the current world holds the crown.
    bool IsWorldPlanet() const;

    // Creates the save files that are missing; on the first launch all of them.
    void InitGame();

    // Event handlers.
    void OnGridSetup();
    void OnLevelCompleted();
    void OnProgressReset();
    void OnWorldSelected(const WorldData& world, std::int32_t worldIndex);
    void OnProgressQuestUpdate(const Quest& quest, float progress);
    // Board update, quest evaluation and weather step, before anything else
    // hears of the placement.
    void OnTilePlaced(const std::vector<GridSlot*>& cells);
    // The game's one handler of Undo: the last placement taken back through
    // every service it went through (LevelServices::UndoLastPlacement).
    void OnUndo();

    // Opens the level after the current one, or at a world's end the next
    // world, when a visible quest was completed (or every quest is hidden).
    void UnlockNextLevel();

    // Hidden quests among the three quest positions of a level.
    static std::int32_t HiddenQuestCount(const LevelData& level);
    // The stars a stored result of the level stands for (never below 0).
    static std::int32_t EarnedStars(const LevelSaveData& stored, const LevelData* level);

    // The save files of world i and of the player. What could not be
    // written is kept for the rest of the run and loads back from memory.
    std::optional<WorldSaveData> LoadWorld(std::int32_t worldIndex) const;
    bool SaveWorld(const WorldSaveData& record, std::int32_t worldIndex);
    PlayerSaveData LoadPlayer() const;

    // Whether everything the last finished level earned reached the files.
    bool ResultSaved() const { return m_ResultSaved; }
    // Why progress was last not stored, in a few words; empty when nothing failed.
    const std::string& SaveProblem() const { return m_Store.Problem(); }
    // The problem to tell the player about, once for each new failure to
    // store progress; empty when there is nothing new.
    std::optional<std::string> TakeSaveNotice();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Opens the next world at once, then waits for the menu to announce it.
    engine::Routine UnlockNextWorld();
    void RecordEncounteredQuests(const LevelData& level);
    bool IsMenuActive() const;

    static std::string Suffix(std::int32_t worldIndex);
    std::size_t LevelCountOf(std::int32_t worldIndex) const;
    WorldSaveData FreshWorld(std::int32_t worldIndex, bool isUnlocked) const;
    // Makes a file that is missing, or moves aside and remakes one that
    // cannot be decoded. One that cannot be read at all is left as it is,
    // with a fresh record standing in for it in this run.
    void RepairWorld(std::int32_t worldIndex, const SaveLoadResult<WorldSaveData>& found);
    void RepairPlayer();
    // A first launch over files that are there after all (world 0's is gone
    // or a dangling link): each is moved aside before it is made afresh.
    void MoveAsideBeforeFirstLaunch();
    // `why` completes "<file name> ..." for the player.
    void LeaveAlone(SaveRecord fresh, std::string_view fileType, std::string_view suffix, const std::string& why);

    std::int32_t currentLevelIndex = 0;
    std::int32_t currentWorldIndex = 0;
    std::optional<std::map<const Quest*, float>> questsProgress;
    std::int32_t currentRank = 0;
    std::int32_t currentHiddenQuest = 0;
    bool isPlatinum = false;
    ProgressStore m_Store;
    bool m_ResultSaved = true;
    std::uint32_t m_NoticedProblems = 0;
    bool m_Listening = false;
};

} // namespace quillmere
