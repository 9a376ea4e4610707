/*
 * Plays a level by passing each placement through the board, the quests, the weather and the tile
 * supply. Start must run first, because it sets the countdown, makes the first draw and builds the
 * index without which no quest is evaluated. Place then lays the hexes, and a quest met on the way
 * can terraform and retype cells, which leads to further evaluations before the supply draws.
 * Place also records what it covered, and Undo uses that record to take back one placement.
 */
#include "rules/LevelModel.h"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include "rules/BoardRules.h"
#include "rules/LevelRules.h"
#include "rules/QuestMeasure.h"

namespace quillmere {

// The quests sit behind a shared pointer to const, so copies of a level share one list. m_Progress
// takes its size from m_Quests, which therefore has to be declared before it.
LevelModel::LevelModel(BoardModel board, std::vector<QuestRule> quests, GameModes mode, WeatherRule weather,
                       SupplyModel supply)
    : m_Board(std::move(board)), m_Quests(std::make_shared<const std::vector<QuestRule>>(std::move(quests))),
      m_Progress(m_Quests->size(), 0.0f), m_Mode(mode), m_Weather(weather), m_Supply(std::move(supply)) {}

void LevelModel::Start() {
    m_WeatherActive = false;
    m_Countdown = m_Weather.countDown;
    // Context reads the weather state, so that is reset first.
    Apply(m_Supply.Start(Context()));
    m_Rank = m_Hidden = 0;
    if (m_Mode == GameModes::Tutorial) {
        std::vector<bool> hidden;
        for (const QuestRule& quest : Quests()) hidden.push_back(quest.hidden);
        m_Hidden = LevelRules::HiddenAmongThree(hidden);
        // The hidden quests are also kept apart in m_Hidden, because OpensNext needs them next to
        // the rank.
        m_Rank = m_Hidden;
    }
    // The index has to exist and hold the starting hexes before Evaluate, which returns at once
    // without one.
    m_Board.StartIndex();
    for (int cell : m_Board.StartingHexes()) m_Board.IndexCell(cell, true);
    Evaluate();
}

// Gathers what the supply needs to know for a draw. It is built anew for each call, so it reflects
// the progress and weather of that moment.
SupplyContext LevelModel::Context() const {
    SupplyContext context{m_Board, false, nullptr, nullptr, {}};
    context.allQuestsCompleted = AllQuestsCompleted();
    if (m_Weather.present) {
        // The pair runs from off to on while the weather is active and the other way round
        // otherwise. Without a weather both stay null.
        context.weatherFrom = m_WeatherActive ? m_Weather.off : m_Weather.on;
        context.weatherTo = m_WeatherActive ? m_Weather.on : m_Weather.off;
    }
    for (std::size_t i = 0; i < Quests().size(); ++i) {
        const QuestRule& quest = Quests()[i];
        // Only a met quest whose transformation is permanent changes later tiles. It adds one pair
        // for each surrounding type, so two types give two pairs with the same target.
        if (m_Progress[i] < 1.0f || !quest.transform || !quest.permanent) continue;
        for (HexType required : quest.surrounded)
            context.transforms.emplace_back(required, quest.transformedSurrounded);
    }
    return context;
}

// True for a level without quests.
bool LevelModel::AllQuestsCompleted() const {
    return std::all_of(m_Progress.begin(), m_Progress.end(), [](float p) { return p >= 1.0f; });
}

void LevelModel::Apply(const std::vector<SupplyModel::Event>& events) {
    for (SupplyModel::Event event : events)
        if (event == SupplyModel::Event::Completed) End();
}

void LevelModel::End() {
    // Only the first call decides the crown, so ending again, by button or by supply, changes
    // nothing.
    if (m_Over) return;
    m_Over = true;
    m_Crown = LevelRules::Crown(m_Board.OccupiedGridPercentage(), m_Rank);
}

bool LevelModel::OpensNext() const {
    return LevelRules::OpensNext(m_Rank, m_Hidden);
}

std::vector<int> LevelModel::CellsOf(const PlacementMove& move) const {
    if (m_Over || move.slot < 0 || move.slot >= static_cast<int>(m_Supply.Offer().size())) return {};
    const int tile = m_Supply.Offer()[static_cast<std::size_t>(move.slot)];
    // A negative tile marks an empty slot.
    if (tile < 0) return {};
    return BoardRules::CellsAt(m_Board, m_Supply.ShapeOf(tile).offsets, move.pivot, move.turns);
}

// Tries each distinct offered tile on every cell with the given turns and keeps one move for each
// different result. The first slot, cell and turn to reach a result stands for it.
std::vector<PlacementMove> LevelModel::Moves(const std::vector<int>& turns) const {
    std::vector<PlacementMove> moves;
    if (m_Over) return moves;
    // Shared by all slots, so two different tiles that would lay the same hexes on the same cells
    // also count as one move.
    std::set<std::vector<std::pair<int, HexType>>> seen;
    std::vector<int> tried;
    const std::vector<int>& offer = m_Supply.Offer();
    for (std::size_t slot = 0; slot < offer.size(); ++slot) {
        const int tile = offer[slot];
        if (tile < 0 || std::find(tried.begin(), tried.end(), tile) != tried.end()) continue;
        tried.push_back(tile);
        const auto& offsets = m_Supply.ShapeOf(tile).offsets;
        const auto& types = m_Supply.TypesOf(tile);
        for (int pivot = 0; pivot < m_Board.Size(); ++pivot) {
            for (int turn : turns) {
                std::vector<int> cells = BoardRules::CellsAt(m_Board, offsets, m_Board.CoordsOf(pivot), turn);
                if (cells.empty()) continue;
                std::vector<std::pair<int, HexType>> laid;
                for (std::size_t k = 0; k < cells.size(); ++k)
                    laid.emplace_back(cells[k], k < types.size() ? types[k] : nullptr);
                // Sorting makes the result independent of the order of the hexes. A tile with one
                // hex on its pivot gives the same entry at all six turns and so yields one move
                // for a cell.
                std::sort(laid.begin(), laid.end());
                if (seen.insert(std::move(laid)).second)
                    moves.push_back({static_cast<int>(slot), m_Board.CoordsOf(pivot), turn});
            }
        }
    }
    return moves;
}

bool LevelModel::Place(const PlacementMove& move) {
    // CellsOf has checked the slot, the tile and the fit, so nothing is changed before this point
    // and the slot is in range below.
    const std::vector<int> cells = CellsOf(move);
    if (cells.empty()) return false;
    const int tile = m_Supply.Offer()[static_cast<std::size_t>(move.slot)];
    m_Supply.Select(tile);
    const std::vector<HexType> types = m_Supply.TypesOf(tile);
    m_LastCovered.clear();
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const int cell = cells[k];
        const HexType type = k < types.size() ? types[k] : nullptr;
        // The old hex, its marks and its listing are recorded before SetHex and TakeAvailable
        // change them, or Undo could not bring them back.
        if (m_Board.IsReplaceable(cell)) {
            const std::vector<int>& available = m_Board.AvailableCells();
            m_LastCovered.push_back({cell, m_Board.TypeAt(cell), m_Board.Marks(cell),
                                     std::find(available.begin(), available.end(), cell) != available.end()});
        }
        m_Board.SetHex(cell, type);
        // The new hex takes over the terraforms of like neighbours.
        for (int next : m_Board.Neighbours(cell)) {
            if (next < 0 || next == cell || !m_Board.TypeAt(next) || m_Board.TypeAt(next) != type) continue;
            // A copy, so adding marks to the board does not disturb the loop. Cells are laid in
            // turn, so a later hex of the tile can also take marks from an earlier one of the same
            // type.
            const std::vector<TerraformMark> marks = m_Board.Marks(next);
            for (TerraformMark mark : marks) m_Board.AddMark(cell, mark);
        }
    }
    // Counted before the quests are updated, because UpdateQuests stamps covered listings with
    // this number and Undo looks for the same one.
    ++m_Placements;
    const auto met = [this] {
        return std::count_if(m_Progress.begin(), m_Progress.end(), [](float p) { return p >= 1.0f; });
    };
    const auto metBefore = met();
    const bool weatherBefore = m_WeatherActive;
    // The level flow's share of the placement: board, quests, weather.
    m_Board.TakeAvailable(cells);
    // Quests and weather come before the draw, so the Context built for the supply already holds
    // their new state.
    UpdateQuests(cells, true);
    StepWeather();
    // A met quest stays met, so a higher count is a quest met by this placement.
    m_LastMetQuest = met() != metBefore;
    m_LastChangedWeather = m_WeatherActive != weatherBefore;
    // Then the supply's next draw.
    Apply(m_Supply.AfterPlacement(Context()));
    m_LastCells = cells;
    m_CanUndo = true;
    return true;
}

bool LevelModel::Undo() {
    // Once the level has ended, as in the game, nothing is undone.
    if (!m_CanUndo || m_Supply.Ended()) return false;
    // Only one placement is remembered, so a second undo in a row is refused.
    m_CanUndo = false;
    m_LastMetQuest = m_LastChangedWeather = false;
    m_Supply.Undo();
    // All cells are emptied and listed as available first; the covered hexes are then put back on
    // top of that.
    for (int cell : m_LastCells) m_Board.ClearHex(cell);
    m_Board.AppendAvailable(m_LastCells);
    // The hexes the tile covered come back, listed as they were.
    for (const Covered& under : m_LastCovered) {
        m_Board.SetHex(under.cell, under.type);
        for (TerraformMark mark : under.marks) m_Board.AddMark(under.cell, mark);
        // AppendAvailable has just listed every cell of the tile, so one that was not listed
        // before is taken out again.
        if (!under.listedAvailable) m_Board.TakeAvailable({under.cell});
    }
    for (int cell : m_LastCells) m_Board.IndexCell(cell, false);
    // Runs backwards because erasing an entry shifts only those behind it, which have been visited
    // already.
    for (std::size_t i = m_CoveredListings.size(); i-- > 0;) {
        const CoveredListing& covered = m_CoveredListings[i];
        // Restores a listing only if this placement covered it, the cell belongs to the tile and
        // the hex now there has the listed type.
        if (covered.placement != m_Placements ||
            std::find(m_LastCells.begin(), m_LastCells.end(), covered.cell) == m_LastCells.end() ||
            m_Board.TypeAt(covered.cell) != covered.listing.type)
            continue;
        m_Board.Relist(covered.cell, covered.listing);
        m_CoveredListings.erase(m_CoveredListings.begin() + static_cast<std::ptrdiff_t>(i));
    }
    m_LastCovered.clear();
    // Unmet quests are measured again on the restored board. A quest already met keeps its
    // progress and its rank.
    Evaluate();
    // A weather that never counts down has no step to take back.
    if (m_Weather.present && m_Weather.countDown > 0) ++m_Countdown;
    // Lowered last, since the loop above compares against the number of the placement being
    // undone.
    --m_Placements;
    return true;
}

// Stricter than Undo, which does not look at the quest and weather flags itself.
bool LevelModel::UndoOffered(bool undoDisabled) const {
    return m_CanUndo && !m_Over && !m_Supply.Ended() &&
           LevelRules::UndoOffered(undoDisabled, m_LastMetQuest, m_LastChangedWeather);
}

// With a countdown of 3, the third placement reaches 0, switches the weather and sets the counter
// back to 3. A countdown of 0 never switches.
void LevelModel::StepWeather() {
    if (!m_Weather.present || m_Countdown <= 0) return;
    if (--m_Countdown != 0) return;
    m_Countdown = m_Weather.countDown;
    m_WeatherActive = !m_WeatherActive;
}

// Enters or removes all the cells before evaluating once, so no quest is measured with a tile half
// entered.
void LevelModel::UpdateQuests(const std::vector<int>& cells, bool added) {
    for (int cell : cells)
        if (std::optional<BoardModel::Listing> covered = m_Board.IndexCell(cell, added))
            m_CoveredListings.push_back({cell, *covered, m_Placements});
    Evaluate();
}

void LevelModel::Evaluate() {
    if (!m_Board.Index()) return;
    for (std::size_t quest = 0; quest < Quests().size(); ++quest) EvaluateOne(quest);
}

void LevelModel::EvaluateOne(std::size_t index) {
    const QuestRule& quest = Quests()[index];
    float progress = 0.0f;
    // A joined path is measured at every evaluation, also once met.
    if (quest.kind == QuestRule::Kind::Pathfinder) progress = QuestMeasure::Path(m_Board, quest);
    // A met quest stops here, so it is neither reported nor terraformed a second time by a later
    // evaluation.
    if (m_Progress[index] >= 1.0f) return;
    if (quest.kind == QuestRule::Kind::Placement) {
        progress = QuestMeasure::Placement(m_Board, quest);
    } else if (quest.kind == QuestRule::Kind::Terraformer) {
        std::vector<int> completing;
        progress = QuestMeasure::Terraformer(m_Board, quest, completing);
        // Runs before Report, so evaluations started by the terraforming still see this quest as
        // unmet and may measure it again.
        if (progress >= 1.0f) TerraformGroup(quest, completing);
    }
    Report(index, progress);
}

// The one place where the rank rises after Start.
void LevelModel::Report(std::size_t quest, float progress) {
    if (LevelRules::Report(m_Progress[quest], progress, Quests()[quest].hidden)) ++m_Rank;
}

void LevelModel::TerraformGroup(const QuestRule& quest, const std::vector<int>& group) {
    for (int cell : group) {
        // A cell where AddMark returns false is passed over without transforming its surroundings,
        // which keeps nested evaluations from repeating the work.
        if (!m_Board.TypeAt(cell) || !m_Board.AddMark(cell, quest.terraform)) continue;
        if (quest.transform) TransformAround(cell, quest);
    }
    m_Board.TakeAvailable(group);
}

// Takes the neighbours out of the quest index, changes the types and enters the cells again, so
// the index is not left with the old types. Both updates evaluate the quests, which can set off
// further terraforming.
void LevelModel::TransformAround(int centre, const QuestRule& quest) {
    const std::vector<int> cells = BoardRules::TransformedCells(m_Board, centre);
    // The centre is not taken out of the quest index, only entered again.
    UpdateQuests({cells.begin(), cells.end() - 1}, false);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!m_Board.TypeAt(cells[i])) continue;
        // The centre is the last entry: with four neighbours, indexes 0 to 3 get the surrounding
        // type and index 4 the contiguous one. A null type leaves the hex as it is.
        const HexType type = i + 1 == cells.size() ? quest.transformedContiguous : quest.transformedSurrounded;
        if (type) m_Board.Retype(cells[i], type);
    }
    UpdateQuests(cells, true);
    m_Board.AppendReplaceable(cells);
}

// Covers less than operator== compares, leaving out the undo record and the quest rules among
// others, so equal hashes do not prove equal levels.
std::size_t LevelModel::Hash() const {
    std::size_t seed = m_Board.Hash();
    auto mix = [&seed](std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
    mix(m_Supply.Hash());
    for (float progress : m_Progress) mix(std::hash<float>()(progress));
    mix(static_cast<std::size_t>(m_Rank));
    // Packs both values into one number: a countdown of 3 gives 6 with the weather off and 7 with
    // it on.
    mix(static_cast<std::size_t>(m_Countdown) * 2 + (m_WeatherActive ? 1 : 0));
    mix(m_Over ? 1 : 0);
    return seed;
}

// Quests are compared by content, not by pointer, so levels built separately can be equal. The
// undo record counts too: the same board reached by a different last placement is a different
// state.
bool operator==(const LevelModel& a, const LevelModel& b) {
    return a.m_Board == b.m_Board && a.Quests() == b.Quests() && a.m_Progress == b.m_Progress && a.m_Mode == b.m_Mode &&
           a.m_Weather == b.m_Weather && a.m_Supply == b.m_Supply && a.m_Rank == b.m_Rank && a.m_Hidden == b.m_Hidden &&
           a.m_Crown == b.m_Crown && a.m_Over == b.m_Over && a.m_WeatherActive == b.m_WeatherActive &&
           a.m_Countdown == b.m_Countdown && a.m_LastCells == b.m_LastCells && a.m_CanUndo == b.m_CanUndo &&
           a.m_LastMetQuest == b.m_LastMetQuest && a.m_LastChangedWeather == b.m_LastChangedWeather &&
           a.m_LastCovered == b.m_LastCovered && a.m_CoveredListings == b.m_CoveredListings &&
           a.m_Placements == b.m_Placements;
}

} // namespace quillmere
