/*
 * Moves the player through worlds and levels and turns a finished level into stored progress.
 * Awake repairs or creates the save files, SelectLevel fills the quest map, OnGridSetup resets the
 * rank, quest updates raise it, and OnLevelCompleted stores the result before opening what
 * follows. World records are loaded afresh for each operation, changed as a local copy and saved
 * back, so a later step sees an earlier one's change only once that was saved. The two current
 * indices may point past the content; lookups then give null or an empty list.
 */
#include "level/GameManager.h"

#include <algorithm>
#include <string>

#include "board/GridManager.h"
#include "core/EventsManager.h"
#include "core/GPGSIds.h"
#include "core/LevelData.h"
#include "core/MPlayerPrefs.h"
#include "core/PlayServiceManager.h"
#include "core/PlayerSaveData.h"
#include "core/WorldData.h"
#include "core/WorldDatabase.h"
#include "engine/Log.h"
#include "engine/SaveFile.h"
#include "level/LevelServices.h"
#include "level/ScenesManager.h"
#include "rules/LevelRules.h"
#include "tiles/TileManager.h"

namespace quillmere {

namespace {

// WorldLevels returns a reference, so the empty case needs a list that outlives the call.
const std::vector<const LevelData*> kNoLevels;

// Turns an index outside the list into null, which lets callers pass "current + 1" unchecked: with
// 5 items, index 5 gives null.
template <class T>
const T* At(const std::vector<const T*>& items, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return nullptr;
    return items[static_cast<std::size_t>(index)];
}

// The stored entry of a level, or null when the file has none for it.
const LevelSaveData* StoredLevel(const WorldSaveData& world, std::size_t levelIndex) {
    // Two ways to have no entry: the list is shorter than the level's index, or the slot exists
    // but holds an empty optional.
    if (levelIndex >= world.levelSaveData.size() || !world.levelSaveData[levelIndex]) return nullptr;
    return &*world.levelSaveData[levelIndex];
}

// The entry of a level to change. A file that lacks it (written for fewer
// levels, or holding empty entries) is first given locked, unscored entries
// wherever one is missing.
LevelSaveData& LevelEntry(WorldSaveData& world, std::size_t levelIndex) {
    // Resizing adds empty optionals, which the loop below then fills. With 3 entries and index 5
    // the list grows to 6, and slots 3 to 5 become locked entries.
    if (levelIndex >= world.levelSaveData.size()) world.levelSaveData.resize(levelIndex + 1);
    for (std::optional<LevelSaveData>& entry : world.levelSaveData)
        if (!entry) entry = LevelSaveData(false, 0, false);
    // The reference points into the caller's record: changes reach the file only when that record
    // is saved, and growing the list again may invalidate it.
    return *world.levelSaveData[levelIndex];
}

} // namespace

const WorldData* GameManager::CurrentWorld() const {
    return worldDB ? At(worldDB->Worlds(), currentWorldIndex) : nullptr;
}

const WorldData* GameManager::LastWorld() const {
    return worldDB && !worldDB->Worlds().empty() ? worldDB->Worlds().back() : nullptr;
}

const WorldData* GameManager::NextWorld() const {
    const WorldData* current = CurrentWorld();
    // Worlds are compared by address, not by index. Past this check the database is known to be
    // present, since CurrentWorld found a world in it.
    if (!current || current == LastWorld()) return nullptr;
    return At(worldDB->Worlds(), currentWorldIndex + 1);
}

const std::vector<const LevelData*>& GameManager::WorldLevels() const {
    const WorldData* world = CurrentWorld();
    return world ? world->Levels() : kNoLevels;
}

const LevelData* GameManager::CurrentLevel() const {
    return At(WorldLevels(), currentLevelIndex);
}

const LevelData* GameManager::LastLevel() const {
    return WorldLevels().empty() ? nullptr : WorldLevels().back();
}

const LevelData* GameManager::NextLevel() const {
    const LevelData* current = CurrentLevel();
    if (!current || current == LastLevel()) return nullptr;
    return At(WorldLevels(), currentLevelIndex + 1);
}

std::int32_t GameManager::WorldCount() const {
    return worldDB ? static_cast<std::int32_t>(worldDB->Worlds().size()) : 0;
}

void GameManager::SelectLevel(std::int32_t levelIndex) {
    currentLevelIndex = levelIndex;
    // Replaces the whole map, so quests of the level played before do not linger and hold back
    // AllQuestsCompleted.
    questsProgress.emplace();
    // Keys are the addresses of the quests in the level data, so progress must be reported and
    // asked for with those same objects; a copy of a quest would count as a different one.
    if (const LevelData* level = CurrentLevel())
        for (const Quest& quest : level->Quests()) (*questsProgress)[&quest] = 0.0f;
    if (ScenesManager* scenes = ScenesManager::Instance()) scenes->ChangeScene(levelIndex);
}

// Not a plain query: at a world's end it moves the current world on. In a world of 20 levels,
// index 18 returns 19, while index 19 advances the world and returns 0. The current level index
// stays as it was until SelectLevel is called with the result.
std::int32_t GameManager::GetNextLevel() {
    if (static_cast<std::size_t>(currentLevelIndex) + 1 < WorldLevels().size()) return currentLevelIndex + 1;
    ++currentWorldIndex;
    // Past the last world there is nothing to announce, yet the index has already moved;
    // UnlockNextLevel checks for that state.
    if (const WorldData* world = CurrentWorld()) EventsManager::WorldSelected.Raise(*world, currentWorldIndex);
    return 0;
}

std::int32_t GameManager::GetGlobalLevelIndex(std::int32_t worldIndex, std::int32_t levelIndex) const {
    return levelIndex + worldIndex * static_cast<std::int32_t>(WorldLevels().size());
}

// Stops at the first world that is locked or has no record, so an open world behind a locked one
// does not count: with 0, 1 and 3 open the answer is 1. If all are open, it is the last index.
std::int32_t GameManager::LastUnlockedWorld() const {
    const std::int32_t count = WorldCount();
    for (std::int32_t i = 0; i < count; ++i) {
        std::optional<WorldSaveData> world = LoadWorld(i);
        if (!world || !world->isUnlocked) return i - 1;
    }
    return count - 1;
}

std::int32_t GameManager::LastUnlockedLevel() const {
    const std::int32_t worldIndex = LastUnlockedWorld();
    if (worldIndex < 0) return -1;
    std::optional<WorldSaveData> world = LoadWorld(worldIndex);
    // The count comes from the content, not the record, so a level the record lacks ends the
    // search just as a locked one does.
    const std::size_t count = LevelCountOf(worldIndex);
    for (std::size_t i = 0; i < count; ++i) {
        const LevelSaveData* level = world ? StoredLevel(*world, i) : nullptr;
        if (!level || !level->isUnlocked) return static_cast<std::int32_t>(i) - 1;
    }
    return static_cast<std::int32_t>(count) - 1;
}

void GameManager::UnlockAllLevel() {
    for (std::int32_t i = 0; i < WorldCount(); ++i) {
        WorldSaveData world(LevelCountOf(i), true);
        for (auto& level : world.levelSaveData) level = LevelSaveData(true, 0, false);
        SaveWorld(world, i);
    }
}

float GameManager::GetQuestProgress(const Quest& quest) const {
    if (!questsProgress) return -1.0f;
    // Uses find because indexing would insert the quest, and an extra entry at 0 would make
    // AllQuestsCompleted false.
    auto found = questsProgress->find(&quest);
    return found == questsProgress->end() ? 0.0f : found->second;
}

// Sets progress only; the rank reached is left alone here and is set anew by OnGridSetup.
void GameManager::ResetQuestsProgress() {
    if (!questsProgress) questsProgress.emplace();
    if (const LevelData* level = CurrentLevel())
        for (const Quest& quest : level->Quests()) (*questsProgress)[&quest] = 0.0f;
}

bool GameManager::AllQuestsCompleted() const {
    if (!questsProgress) return true;
    return std::all_of(questsProgress->begin(), questsProgress->end(),
                       [](const auto& entry) { return entry.second >= 1.0f; });
}

std::int32_t GameManager::GetStarCountPlayer() const {
    std::int32_t stars = 0;
    for (std::int32_t w = 0; w < WorldCount(); ++w) {
        std::optional<WorldSaveData> world = LoadWorld(w);
        // World 0 counts even where its file says locked: it is always open.
        if (!world || (w > 0 && !world->isUnlocked)) continue;
        const std::vector<const LevelData*>& levels = worldDB->Worlds()[static_cast<std::size_t>(w)]->Levels();
        // Walks the stored entries rather than the content's levels, so stars of a level the
        // content no longer has still count; with no level data, nothing is deducted for a
        // tutorial.
        for (std::size_t i = 0; i < world->levelSaveData.size(); ++i)
            if (const LevelSaveData* stored = StoredLevel(*world, i))
                stars += EarnedStars(*stored, i < levels.size() ? levels[i] : nullptr);
    }
    return stars;
}

std::int32_t GameManager::EarnedStars(const LevelSaveData& stored, const LevelData* level) {
    // A tutorial's rank holds its hidden quests, which the player did not earn.
    const std::int32_t given = level && level->Mode() == GameModes::Tutorial ? HiddenQuestCount(*level) : 0;
    // Example for a tutorial with 2 hidden quests: a clamped rank of 3 leaves 1 star, while a rank
    // of 1 would give -1 and is raised to 0.
    return std::max(LevelSaveData::ClampRank(stored.rank) - given, 0);
}

bool GameManager::IsWorldPlanet() const {
    std::optional<WorldSaveData> world = LoadWorld(currentWorldIndex);
    if (!world) return false;
    // The longer of the two lists decides. With 20 levels and 18 entries, slot 18 has no entry and
    // the answer is false; with 22 entries, the two surplus ones need the crown as well.
    const std::size_t count = std::max(LevelCountOf(currentWorldIndex), world->levelSaveData.size());
    for (std::size_t i = 0; i < count; ++i) {
        const LevelSaveData* level = StoredLevel(*world, i);
        if (!level || !level->platinum) return false;
    }
    return true;
}

void GameManager::OnGridSetup() {
    const LevelData* level = CurrentLevel();
    if (TileManager* tiles = TileManager::Instance(); tiles && level)
        tiles->Init(level->Mode(), level->GetTileTypeSelection());
    // Cleared at each board setup, before the tutorial check, so a replay does not add to the rank
    // of the previous attempt.
    currentRank = 0;
    currentHiddenQuest = 0;
    if (!level || level->Mode() != GameModes::Tutorial) return;
    // In a tutorial the hidden quests count as achieved from the start.
    currentHiddenQuest = HiddenQuestCount(*level);
    // A tutorial with 1 hidden quest therefore starts at rank 1. The hidden count is kept
    // separately so that UnlockNextLevel can tell given rank from earned rank.
    currentRank = currentHiddenQuest;
}

void GameManager::OnTilePlaced(const std::vector<GridSlot*>& cells) {
    LevelServices::Place(cells);
}

void GameManager::OnUndo() {
    LevelServices::UndoLastPlacement();
}

// The order matters: the result is saved first, then the world's crowns are checked and the next
// level opened, both from freshly loaded records. The save problems counted at the start are
// compared at the end, which covers the steps in between.
void GameManager::OnLevelCompleted() {
    const LevelData* level = CurrentLevel();
    if (!level) return;
    const std::uint32_t problemsBefore = m_Store.ProblemCount();
    const GridManager* grid = GridManager::Instance();
    isPlatinum = grid && LevelRules::Crown(grid->OccupiedGridPercentage(), currentRank);
    RecordEncounteredQuests(*level);
    std::optional<WorldSaveData> world = LoadWorld(currentWorldIndex);

    PlayServiceManager* play = PlayServiceManager::Instance();
    // World indices start at 0, so 12 means thirteen worlds open in a row. Both conditions read
    // the stored records, which do not yet hold the result of this level.
    if (play && LastUnlockedWorld() >= 12 && !play->IsAchievementUnlocked(GPGSIds::achievement_star_master) &&
        GetStarCountPlayer() >= 10)
        play->UnlockAchievement(GPGSIds::achievement_star_master);

    if (world) {
        // Refers into the loaded record, so updating it and then saving the whole record stores
        // the change along with the other levels.
        LevelSaveData& stored = LevelEntry(*world, static_cast<std::size_t>(currentLevelIndex));
        if (stored.ShouldUpdateData(currentRank, isPlatinum)) {
            if (play && isPlatinum && HiddenQuestCount(*level) > 0 &&
                !play->IsAchievementUnlocked(GPGSIds::achievement_your_first_planet))
                play->UnlockAchievement(GPGSIds::achievement_your_first_planet);
            stored.UpdateData(currentRank, isPlatinum);
            SaveWorld(*world, currentWorldIndex);
        }
    }
    // IsWorldPlanet loads the world again, so it has to come after the save above to see a crown
    // won just now.
    if (play && IsWorldPlanet()) play->UnlockAchievement(currentWorldIndex, true);
    // Loads and saves its own copy of the world. The copy held here is out of date from now on;
    // saving it again would lock the level just opened.
    UnlockNextLevel();
    m_ResultSaved = m_Store.ProblemCount() == problemsBefore;
    if (!m_ResultSaved)
        engine::Log::Error("The result of level " + level->recordName +
                           " is kept for this run only: " + m_Store.Problem());
    EventsManager::SFX_LevelCleared.Raise();
}

void GameManager::UnlockNextLevel() {
    if (!LevelRules::OpensNext(currentRank, currentHiddenQuest)) return;
    // The world index can lie past the end after GetNextLevel. The level list is then empty and
    // would pass for a finished world, which would start opening yet another one.
    if (currentWorldIndex >= WorldCount()) return;
    // With 20 levels, index 19 gives 20 >= 20: the world's end, where a world rather than a level
    // is opened.
    if (static_cast<std::size_t>(currentLevelIndex) + 1 >= WorldLevels().size()) {
        if (CurrentWorld() != LastWorld()) {
            StartCoroutine(UnlockNextWorld());
        } else if (PlayServiceManager* play = PlayServiceManager::Instance()) {
            // The last world has no next one to open, and its achievement would
            // otherwise never be earned: finishing it is the journey's end.
            play->UnlockAchievement(currentWorldIndex, false);
        }
        return;
    }
    std::optional<WorldSaveData> world = LoadWorld(currentWorldIndex);
    if (!world) return;
    LevelSaveData& next = LevelEntry(*world, static_cast<std::size_t>(currentLevelIndex) + 1);
    // Replaying a level whose successor is already open writes nothing.
    if (next.isUnlocked) return;
    next.isUnlocked = true;
    SaveWorld(*world, currentWorldIndex);
}

engine::Routine GameManager::UnlockNextWorld() {
    // The world opened here is the one announced, even if the player has
    // moved on to it (and so changed the current world) before the menu shows.
    const std::int32_t opened = NextWorldIndex();
    std::optional<WorldSaveData> next = LoadWorld(opened);
    // A world already open is neither saved nor announced again when the last level before it is
    // replayed.
    if (!next || next->isUnlocked) co_return;
    // Asked before the new world is saved as open, so it still names the world just finished;
    // after the save it would name the new one.
    if (PlayServiceManager* play = PlayServiceManager::Instance()) play->UnlockAchievement(LastUnlockedWorld(), false);
    // Called for its effect alone: a record without level entries gets one for the first level
    // before the world is unlocked.
    LevelEntry(*next, 0);
    next->UnlockWorld();
    // Saved before the wait, so a game closed before the menu shows keeps the world open; only the
    // announcement is lost.
    SaveWorld(*next, opened);
    while (!IsMenuActive()) co_await engine::NextFrame{};
    EventsManager::WorldUnlocked.Raise(opened);
}

bool GameManager::IsMenuActive() const {
    const ScenesManager* scenes = ScenesManager::Instance();
    return scenes && scenes->IsSceneOfType(SceneType::MENU);
}

std::optional<std::string> GameManager::TakeSaveNotice() {
    // Compares counts, not texts, so the same problem occurring again is reported again. Several
    // failures between two calls give a single notice, carrying the store's current text.
    if (m_Store.ProblemCount() == m_NoticedProblems) return std::nullopt;
    m_NoticedProblems = m_Store.ProblemCount();
    return m_Store.Problem();
}

PlayerSaveData GameManager::LoadPlayer() const {
    // Falls back to a default record, so callers need no check for a missing player file.
    return m_Store.Load<PlayerSaveData>(SaveManager::PlayerFileName, "").value_or(PlayerSaveData());
}

void GameManager::RecordEncounteredQuests(const LevelData& level) {
    PlayerSaveData player = LoadPlayer();
    for (const Quest& quest : level.Quests()) {
        if (quest.IsHidden() || !quest.QuestData()) continue;
        // Quests are remembered by name, and the check keeps one that appears in several levels,
        // or in a replay, from being listed twice.
        if (!player.encounteredQuest.Contains(quest.QuestName())) player.encounteredQuest.Add(quest.QuestName());
    }
    m_Store.Save(player, SaveManager::PlayerFileName, "");
}

void GameManager::InitGame() {
    if (WorldCount() == 0) return;
    // A game killed while saving leaves its temporary file; nothing reads it.
    engine::SaveFile::RemoveStaleTemporaries(m_Store.Saves().Folder());
    for (std::int32_t i = 0; i < WorldCount(); ++i) {
        SaveLoadResult<WorldSaveData> found = m_Store.Read<WorldSaveData>(SaveManager::WorldFileName, Suffix(i));
        if (found.status == SaveFileStatus::Loaded) continue;
        // World 0 is looked at first, so its missing file settles that this is a first launch
        // before another world is repaired. A missing file of a later world just gets that one
        // remade.
        if (i == 0 && found.status == SaveFileStatus::Missing) {
            // Has to come before the reset, which writes new records under the same file names.
            MoveAsideBeforeFirstLaunch();
            OnProgressReset();
            return;
        }
        RepairWorld(i, found);
    }
    RepairPlayer();
    const std::int32_t selected = MPlayerPrefs::SelectedWorldIndex();
    // A selection beyond the worlds (content that has since shrunk) falls back to the first.
    currentWorldIndex = selected >= 0 && selected < WorldCount() ? selected : 0;
}

void GameManager::RepairWorld(std::int32_t worldIndex, const SaveLoadResult<WorldSaveData>& found) {
    // Only world 0 is remade open: the others open as the player gets there,
    // and their files, if readable, were left as they are.
    WorldSaveData fresh = FreshWorld(worldIndex, false);
    if (worldIndex == 0) fresh.UnlockWorld();
    const std::string suffix = Suffix(worldIndex);
    // Three outcomes: a missing file goes straight to the save below; an undecodable one is
    // quarantined first and remade only if that worked; an unreadable one is not touched.
    // Quarantine is attempted only in the undecodable case, as the conditions short-circuit.
    if (found.status == SaveFileStatus::Unreadable ||
        (found.status == SaveFileStatus::Undecodable &&
         !m_Store.Saves().Quarantine(SaveManager::WorldFileName, suffix))) {
        LeaveAlone(std::move(fresh), SaveManager::WorldFileName, suffix, "cannot be read (" + found.problem + ")");
        return;
    }
    SaveWorld(fresh, worldIndex);
}

void GameManager::RepairPlayer() {
    SaveLoadResult<PlayerSaveData> found = m_Store.Read<PlayerSaveData>(SaveManager::PlayerFileName, "");
    if (found.status == SaveFileStatus::Loaded) return;
    // Same decision as in RepairWorld, with an empty player record as the replacement.
    if (found.status == SaveFileStatus::Unreadable ||
        (found.status == SaveFileStatus::Undecodable && !m_Store.Saves().Quarantine(SaveManager::PlayerFileName, ""))) {
        LeaveAlone(PlayerSaveData(), SaveManager::PlayerFileName, "", "cannot be read (" + found.problem + ")");
        return;
    }
    m_Store.Save(PlayerSaveData(), SaveManager::PlayerFileName, "");
}

void GameManager::LeaveAlone(SaveRecord fresh, std::string_view fileType, std::string_view suffix,
                             const std::string& why) {
    const std::filesystem::path path = m_Store.Saves().PathOf(fileType, suffix);
    engine::Log::Error("Leaving the save file " + path.string() + " as it is: it " + why +
                       "; what it would hold is not saved in this run");
    m_Store.LeaveAlone(std::move(fresh), fileType, suffix, path.filename().string() + " " + why);
}

void GameManager::MoveAsideBeforeFirstLaunch() {
    // The fresh record is used only if the move fails: it then stands in for the file during this
    // run. Otherwise OnProgressReset writes the new one.
    auto moveAside = [this](std::string_view fileType, std::string_view suffix, SaveRecord fresh) {
        const std::filesystem::path path = m_Store.Saves().PathOf(fileType, suffix);
        std::error_code error;
        // A dangling link counts: the link itself is kept.
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return;
        if (!m_Store.Saves().MoveAside(fileType, suffix, "replaced"))
            LeaveAlone(std::move(fresh), fileType, suffix, "cannot be moved aside");
    };
    for (std::int32_t i = 0; i < WorldCount(); ++i) {
        WorldSaveData fresh = FreshWorld(i, i == 0);
        if (i == 0) fresh.UnlockWorld();
        moveAside(SaveManager::WorldFileName, Suffix(i), std::move(fresh));
    }
    moveAside(SaveManager::PlayerFileName, "", PlayerSaveData());
}

// Runs both on a first launch and as the handler of ProgressReset. It overwrites the records of
// all worlds and of the player, then sets the selection to 0 in memory and in the preferences
// together, so the two agree.
void GameManager::OnProgressReset() {
    for (std::int32_t i = 0; i < WorldCount(); ++i) {
        WorldSaveData fresh = FreshWorld(i, i == 0);
        // FreshWorld fills each slot, so the first entry can be used directly once the list is
        // known not to be empty.
        if (i == 0 && !fresh.levelSaveData.empty()) fresh.levelSaveData.front()->isUnlocked = true;
        SaveWorld(fresh, i);
    }
    m_Store.Save(PlayerSaveData(), SaveManager::PlayerFileName, "");
    MPlayerPrefs::SetIsFirstLaunch(0);
    currentWorldIndex = 0;
    MPlayerPrefs::SetSelectedWorldIndex(0);
    currentLevelIndex = 0;
    MPlayerPrefs::SetSelectedLevelIndex(0);
}

void GameManager::OnWorldSelected(const WorldData& /*world*/, std::int32_t worldIndex) {
    currentWorldIndex = worldIndex;
    std::optional<WorldSaveData> world = LoadWorld(worldIndex);
    // A locked world may be shown and become current, but is never remembered.
    if (world && world->isUnlocked) MPlayerPrefs::SetSelectedWorldIndex(worldIndex);
}

void GameManager::OnProgressQuestUpdate(const Quest& quest, float progress) {
    if (!questsProgress) return;
    // Indexing adds a quest the map does not hold yet, starting at 0. The rank rises by one for
    // each report that LevelRules answers with true.
    if (LevelRules::Report((*questsProgress)[&quest], progress, quest.IsHidden())) ++currentRank;
}

// OnGridSetup gives a tutorial this many ranks and EarnedStars takes them off again, so both must
// count in the same way.
std::int32_t GameManager::HiddenQuestCount(const LevelData& level) {
    std::vector<bool> hidden;
    for (const Quest& quest : level.Quests()) hidden.push_back(quest.IsHidden());
    return LevelRules::HiddenAmongThree(hidden);
}

std::optional<WorldSaveData> GameManager::LoadWorld(std::int32_t worldIndex) const {
    return m_Store.Load<WorldSaveData>(SaveManager::WorldFileName, Suffix(worldIndex));
}

bool GameManager::SaveWorld(const WorldSaveData& record, std::int32_t worldIndex) {
    return m_Store.Save(record, SaveManager::WorldFileName, Suffix(worldIndex));
}

std::string GameManager::Suffix(std::int32_t worldIndex) {
    return std::to_string(worldIndex);
}

// An unknown world counts as having no levels, so FreshWorld gives it a record without entries.
std::size_t GameManager::LevelCountOf(std::int32_t worldIndex) const {
    const WorldData* world = worldDB ? At(worldDB->Worlds(), worldIndex) : nullptr;
    return world ? world->Levels().size() : 0;
}

// The flag concerns the world alone: its levels all start locked, unranked and without crown, even
// in an open world. The caller has to open the first one.
WorldSaveData GameManager::FreshWorld(std::int32_t worldIndex, bool isUnlocked) const {
    WorldSaveData world(LevelCountOf(worldIndex), isUnlocked);
    for (auto& level : world.levelSaveData) level = LevelSaveData(false, 0, false);
    return world;
}

void GameManager::Awake() {
    // Comes first because it settles which copy is the instance, which the next check depends on.
    Singleton::Awake();
    // A second copy (the menu scene loaded again) removes itself at the end
    // of the frame and must not act meanwhile.
    if (Instance() != this) return;
    LevelServices::ConnectBoard();
    LevelServices::ConnectLevelFlow();
    InitGame();
}

void GameManager::OnEnable() {
    Singleton::OnEnable();
    // Enabling twice must not register the handlers twice, or one placement would be processed two
    // times. The flag also tells OnDisable whether there is something to remove.
    if (Instance() != this || m_Listening) return;
    m_Listening = true;
    EventsManager::GridSetup.Add(this, &GameManager::OnGridSetup);
    EventsManager::LevelCompleted.Add(this, &GameManager::OnLevelCompleted);
    EventsManager::ProgressReset.Add(this, &GameManager::OnProgressReset);
    EventsManager::QuestProgressUpdate.Add(this, &GameManager::OnProgressQuestUpdate);
    EventsManager::TilePlaced.Add(this, &GameManager::OnTilePlaced);
    EventsManager::Undo.Add(this, &GameManager::OnUndo);
    EventsManager::WorldSelected.Add(this, &GameManager::OnWorldSelected);
}

void GameManager::OnDisable() {
    // A surplus copy did not register, so it has nothing to take back. The removals must mirror
    // the list in OnEnable, or an event would keep calling a disabled object.
    if (!m_Listening) return;
    m_Listening = false;
    EventsManager::GridSetup.Remove(this, &GameManager::OnGridSetup);
    EventsManager::LevelCompleted.Remove(this, &GameManager::OnLevelCompleted);
    EventsManager::ProgressReset.Remove(this, &GameManager::OnProgressReset);
    EventsManager::QuestProgressUpdate.Remove(this, &GameManager::OnProgressQuestUpdate);
    EventsManager::TilePlaced.Remove(this, &GameManager::OnTilePlaced);
    EventsManager::Undo.Remove(this, &GameManager::OnUndo);
    EventsManager::WorldSelected.Remove(this, &GameManager::OnWorldSelected);
}

} // namespace quillmere
