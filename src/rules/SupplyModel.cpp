/*
 * Draws the offered tiles and decides when the supply ends the level. Start and AfterPlacement go
 * through Refresh to RefreshInto, which draws by the game mode and then runs Check. Check reports
 * a usable offer, tries one redraw of the whole pool, or ends the level. Offered slots are indices
 * into m_Types, so a swap of types shows in the offer and stays in the pool. AfterPlacement takes
 * the snapshot that Undo returns to, and in a puzzle Select must name the placed tile before it.
 */
#include "rules/SupplyModel.h"

#include <algorithm>
#include <functional>

#include "rules/BoardRules.h"

namespace quillmere {

namespace {

// The cells a tile may be tried on: the available ones, then those handed over by terraforms.
std::vector<int> Candidates(const BoardModel& board) {
    std::vector<int> cells = board.AvailableCells();
    cells.insert(cells.end(), board.ReplaceableCells().begin(), board.ReplaceableCells().end());
    return cells;
}

} // namespace

SupplyModel::SupplyModel(std::vector<Shape> shapes, const std::vector<PoolLine>& pool, GameModes mode,
                         TileSelectionType selection, int slots, std::uint32_t seed)
    : m_Mode(mode), m_Selection(selection), m_Slots(mode == GameModes::Tutorial ? slots : 3), m_Dice(seed) {
    // Shapes and weights never change after this, so copies of a model share them through m_Pool;
    // the types stay in each model because swaps rewrite them.
    auto shared = std::make_shared<Pool>();
    shared->shapes = std::move(shapes);
    for (const PoolLine& line : pool) {
        shared->shapeOf.push_back(line.shape);
        shared->weights.push_back(line.weight);
        m_Types.push_back(line.types);
    }
    m_Pool = std::move(shared);
}

const SupplyModel::Shape& SupplyModel::ShapeOf(int poolIndex) const {
    return m_Pool->shapes[static_cast<std::size_t>(ShapeIndexOf(poolIndex))];
}

int SupplyModel::ShapeIndexOf(int poolIndex) const {
    return m_Pool->shapeOf[static_cast<std::size_t>(poolIndex)];
}

float SupplyModel::WeightOf(int poolIndex) const {
    return m_Pool->weights[static_cast<std::size_t>(poolIndex)];
}

const std::vector<SupplyModel::Shape>& SupplyModel::Shapes() const {
    // A default-constructed model has no pool, and the returned reference needs an object that
    // outlives the call.
    static const std::vector<Shape> none;
    return m_Pool ? m_Pool->shapes : none;
}

int SupplyModel::PoolTile(std::size_t index) const {
    // An index past the pool becomes an empty slot, which is how a puzzle's list runs out.
    return index < m_Types.size() ? static_cast<int>(index) : -1;
}

int SupplyModel::Pick(const std::vector<int>& from) {
    // The list must not be empty, since an index into it is read in any case; the callers test
    // this first.
    return from[static_cast<std::size_t>(m_Dice.Range(0, static_cast<int>(from.size())))];
}

bool SupplyModel::EnoughSpace(const SupplyContext& context, int hexCount) {
    std::size_t space = context.board.AvailableCells().size();
    // With 2 available and 2 replaceable cells, a tile of 3 hexes has enough space while a quest
    // is open, but not once all are met.
    if (!context.allQuestsCompleted) space += context.board.ReplaceableCells().size();
    return static_cast<std::int64_t>(space) >= hexCount;
}

bool SupplyModel::Fits(const SupplyContext& context, int poolIndex) const {
    return FitsOn(context, ShapeOf(poolIndex), Candidates(context.board));
}

bool SupplyModel::FitsOn(const SupplyContext& context, const Shape& shape, const std::vector<int>& pivots) {
    // The count comes first, so a shape larger than the space never reaches the board search.
    return EnoughSpace(context, shape.hexCount) && BoardRules::Fits(context.board, shape.offsets, pivots);
}

std::vector<SupplyModel::Event> SupplyModel::Start(const SupplyContext& context) {
    m_CurrentPooledTile = 0;
    m_PuzzleNext = m_PreviousPuzzleNext = 0;
    m_Selected = -1;
    m_Ended = false;
    m_Previous.clear();
    m_PreviousTypes.clear();
    // The flag covers this one draw: a puzzle fills all its slots, and Check reports the offer
    // even if nothing fits. Types swapped earlier and the state of the dice carry over.
    m_FirstShuffle = true;
    std::vector<Event> events = Refresh(context);
    m_FirstShuffle = false;
    return events;
}

std::vector<SupplyModel::Event> SupplyModel::AfterPlacement(const SupplyContext& context) {
    if (m_Ended) return {};
    // Gives the coming draw its one allowed redraw of the whole pool.
    m_SpaceChecked = false;
    // What the player saw, for an undo: the swaps change the pool's types in
    // place, and a redraw of the whole pool must not replace it.
    m_Previous = m_Offer;
    m_PreviousPuzzleNext = m_PuzzleNext;
    m_PreviousTypes = m_Types;
    return Refresh(context);
}

std::vector<SupplyModel::Event> SupplyModel::Undo() {
    if (m_Ended) return {};
    // The dice and m_CurrentPooledTile are not wound back, so the next draw goes on from where
    // they stand. The snapshot itself is kept.
    m_Offer = m_Previous;
    m_PuzzleNext = m_PreviousPuzzleNext;
    if (!m_PreviousTypes.empty()) m_Types = m_PreviousTypes;
    return {Event::Refreshed};
}

std::vector<SupplyModel::Event> SupplyModel::Refresh(const SupplyContext& context, int forcedShape) {
    std::vector<Event> events;
    RefreshInto(context, forcedShape, events);
    return events;
}

void SupplyModel::RefreshInto(const SupplyContext& context, int forcedShape, std::vector<Event>& events) {
    switch (m_Mode) {
    case GameModes::Tutorial:
        DrawTutorial(context);
        break;
    case GameModes::DefaultCSV:
        DrawByWeight(context, forcedShape);
        break;
    case GameModes::Puzzle:
        DrawPuzzle();
        break;
    }
    Check(context, events);
}

void SupplyModel::DrawByWeight(const SupplyContext& context, int forcedShape) {
    m_Offer.assign(static_cast<std::size_t>(std::max(m_Slots, 0)), -1);
    const std::vector<int> cells = Candidates(context.board);
    const std::size_t n = cells.size();
    // With one to three cells left the dice are skipped and the largest fitting tiles are offered.
    // With no cells the loop's first draw fails and ends in BestFitting too.
    if (n >= 1 && n <= 3) {
        BestFitting(context, n);
    } else {
        for (int& slot : m_Offer) {
            const int drawn = DrawOne(context, cells);
            if (drawn < 0) {
                // One failed draw discards the slots already drawn, as BestFitting writes the
                // whole offer anew.
                BestFitting(context, n);
                break;
            }
            slot = drawn;
        }
    }
    if (forcedShape >= 0 && !m_Offer.empty()) {
        // Shapes are matched by name, not by index, so pool tiles of another shape entry with the
        // same name may also be picked for slot 0.
        const std::string& name = m_Pool->shapes[static_cast<std::size_t>(forcedShape)].name;
        std::vector<int> sameShape;
        for (int i = 0; i < PoolSize(); ++i)
            if (ShapeOf(i).name == name) sameShape.push_back(i);
        if (!sameShape.empty()) m_Offer[0] = Pick(sameShape);
    }
    // This must follow the last change to the offer, because only the offered tiles are swapped.
    TransformSwap(context);
}

int SupplyModel::DrawOne(const SupplyContext& context, const std::vector<int>& /*candidates*/) {
    const float r = m_Dice.Value();
    float prev = 0.0f;
    for (int i = 0; i < PoolSize(); ++i) {
        // Weights are read as rising upper bounds: with 0.2, 0.5 and 1.0, a roll of 0.4 lands on
        // tile 1, and a roll of exactly 0.2 on tile 0. A tile that is hit but does not fit gives
        // -1; the next one is not tried.
        if (prev <= r && r <= WeightOf(i)) return Fits(context, i) ? i : -1;
        prev = WeightOf(i);
    }
    return -1;
}

void SupplyModel::BestFitting(const SupplyContext& context, std::size_t n) {
    std::vector<int> fitting;
    int largest = 0;
    for (int i = 0; i < PoolSize(); ++i) {
        const int count = ShapeOf(i).hexCount;
        if (count > static_cast<std::int64_t>(n) || !Fits(context, i)) continue;
        fitting.push_back(i);
        largest = std::max(largest, count);
    }
    // Only the largest fitting size survives: fitting tiles of 1, 2 and 2 hexes leave the two of
    // 2, and a third slot then repeats one of them at random.
    std::erase_if(fitting, [&](int i) { return ShapeOf(i).hexCount < largest; });
    // The literal 3, whatever the number of slots.
    if (fitting.size() > 3) {
        // Each slot is picked on its own, so the same tile can appear twice.
        for (int& slot : m_Offer) slot = Pick(fitting);
        return;
    }
    for (std::size_t i = 0; i < m_Offer.size(); ++i) {
        if (i < fitting.size())
            m_Offer[i] = fitting[i];
        else
            m_Offer[i] = fitting.empty() ? PoolTile(0) : Pick(fitting);
    }
}

void SupplyModel::DrawTutorial(const SupplyContext& context) {
    m_Offer.assign(static_cast<std::size_t>(std::max(m_Slots, 0)), -1);
    switch (m_Selection) {
    case TileSelectionType::REFRESH:
        // A pool of two tiles and three slots gives 0, 1, 0: slots beyond the pool repeat the
        // first tile.
        for (std::size_t i = 0; i < m_Offer.size() && i < m_Types.size(); ++i) m_Offer[i] = PoolTile(i);
        for (int& slot : m_Offer)
            if (slot < 0) slot = m_Offer.front();
        break;
    case TileSelectionType::SEQUENCE: {
        const int last = std::max(PoolSize() - 1, 0);
        for (int& slot : m_Offer) {
            slot = PoolTile(static_cast<std::size_t>(m_CurrentPooledTile));
            // The position stops at the last tile: with four tiles and three slots, the first draw
            // gives 0, 1, 2 and the next 3, 3, 3.
            m_CurrentPooledTile = std::clamp(m_CurrentPooledTile + 1, 0, last);
        }
        break;
    }
    case TileSelectionType::DEFAULT:
        DrawByWeight(context, -1);
        break;
    }
    TransformSwap(context);
}

// The test for a selected tile of 0 or more matters, since -1 would otherwise match an empty slot
// and refill it.
void SupplyModel::DrawPuzzle() {
    // A puzzle hands out its list once, in order: the first draw fills every
    // slot, each later one refills only the slot the placed tile came from.
    if (m_FirstShuffle || m_Offer.size() != static_cast<std::size_t>(kPuzzleSlots)) {
        m_Offer.assign(static_cast<std::size_t>(kPuzzleSlots), -1);
        for (int& slot : m_Offer) slot = PoolTile(m_PuzzleNext++);
    } else if (auto placed = std::find(m_Offer.begin(), m_Offer.end(), m_Selected);
               m_Selected >= 0 && placed != m_Offer.end()) {
        *placed = PoolTile(m_PuzzleNext++);
    }
    // Drawing past the end still advances the counter: two tiles for three slots bring it to 3,
    // and this sets it back to 2.
    m_PuzzleNext = std::min(m_PuzzleNext, m_Types.size());
}

void SupplyModel::Check(const SupplyContext& context, std::vector<Event>& events) {
    for (int tile : m_Offer) {
        if (tile < 0 || !Fits(context, tile)) continue;
        // The swap precedes the event, so the offer already shows the new types when it is
        // reported.
        if (context.weatherFrom) Swap(context.weatherFrom, context.weatherTo);
        events.push_back(Event::Refreshed);
        return;
    }
    if (m_FirstShuffle) {
        events.push_back(Event::Refreshed);
        return;
    }
    // A puzzle offers only what is left of its list: nothing else can help.
    // A redraw of the whole pool has offered its set or ended the level itself.
    if (m_Mode != GameModes::Puzzle && !m_SpaceChecked && WholePoolFits(context, events)) return;
    // From here on AfterPlacement and Undo return no events and change nothing.
    m_Ended = true;
    events.push_back(Event::Completed);
}

bool SupplyModel::WholePoolFits(const SupplyContext& context, std::vector<Event>& events) {
    // Set before the redraw, whose own Check would otherwise come back here without end.
    m_SpaceChecked = true;
    for (int i = 0; i < PoolSize(); ++i) {
        if (!Fits(context, i)) continue;
        RefreshInto(context, ShapeIndexOf(i), events);
        // True means that the redraw has already added its own event, so the caller must add none.
        // A tutorial draw ignores the forced shape, so that event can be Completed.
        return true;
    }
    return false;
}

void SupplyModel::Swap(HexType from, HexType to) {
    // Every pool tile that stands in the offer, once each, as the offered set points at the pool.
    std::vector<int> swapped;
    for (int tile : m_Offer) {
        if (tile < 0 || std::find(swapped.begin(), swapped.end(), tile) != swapped.end()) continue;
        swapped.push_back(tile);
        for (HexType& type : m_Types[static_cast<std::size_t>(tile)])
            if (type == from) type = to;
    }
}

void SupplyModel::TransformSwap(const SupplyContext& context) {
    // The pairs run in order on the same types, so A to B followed by B to C turns A into C.
    for (const auto& [from, to] : context.transforms) Swap(from, to);
}

std::size_t SupplyModel::Hash() const {
    std::size_t seed = m_Offer.size();
    auto mix = [&seed](std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
    // Adding 1 turns the empty slot's -1 into 0 before the cast to an unsigned value.
    for (int tile : m_Offer) mix(static_cast<std::size_t>(tile + 1));
    for (const auto& types : m_Types)
        for (HexType type : types) mix(std::hash<const void*>()(type));
    mix(static_cast<std::size_t>(m_CurrentPooledTile));
    mix(m_PuzzleNext);
    mix(static_cast<std::size_t>(m_Ended));
    return seed;
}

bool operator==(const SupplyModel& a, const SupplyModel& b) {
    // Models built separately from equal lists compare equal by content; copies pass on the shared
    // pointer alone. Hash reads only part of what is compared here, so equal models hash alike.
    const bool samePool =
        a.m_Pool == b.m_Pool || (a.m_Pool && b.m_Pool && a.m_Pool->shapes == b.m_Pool->shapes &&
                                 a.m_Pool->shapeOf == b.m_Pool->shapeOf && a.m_Pool->weights == b.m_Pool->weights);
    return samePool && a.m_Types == b.m_Types && a.m_Mode == b.m_Mode && a.m_Selection == b.m_Selection &&
           a.m_Slots == b.m_Slots && a.m_Offer == b.m_Offer && a.m_Previous == b.m_Previous &&
           a.m_CurrentPooledTile == b.m_CurrentPooledTile && a.m_PuzzleNext == b.m_PuzzleNext &&
           a.m_PreviousPuzzleNext == b.m_PreviousPuzzleNext && a.m_Selected == b.m_Selected &&
           a.m_SpaceChecked == b.m_SpaceChecked && a.m_FirstShuffle == b.m_FirstShuffle && a.m_Dice == b.m_Dice &&
           a.m_PreviousTypes == b.m_PreviousTypes && a.m_Ended == b.m_Ended;
}

} // namespace quillmere
