#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "rules/BoardModel.h"
#include "rules/Coordinates.h"
#include "rules/GameModes.h"
#include "rules/TileSelectionType.h"

namespace quillmere {

// What a draw needs to know of the rest of the level at that moment.
struct SupplyContext {
    const BoardModel& board;
    // Every quest met: the cells handed over by terraforms no longer count as space.
    bool allQuestsCompleted = false;
    // The weather swap made after a draw that has a fitting tile: hexes of
    // `from` are offered as `to` (null when the level has no weather).
    HexType weatherFrom = nullptr;
    HexType weatherTo = nullptr;
    // The permanent transform swaps of the met transform quests, in quest order.
    std::vector<std::pair<HexType, HexType>> transforms;
};

// The tile supply's rules as a value: the pool read from the tile list, the
// offered set, and the draws (random by weight, in sequence or always the
// first tiles), each followed by the check whether some offered tile, or at
// least some tile of the pool, still fits. Offered sets hold pool indices
// (-1 for an empty slot); the swaps change the pool's hex types in place. The
// supply rolls its own dice, so the same seed draws the same tiles whatever
// else in the game draws random numbers.
class SupplyModel {
public:
    struct Shape {
        std::string name;
        int hexCount = 0;
        std::vector<Coordinates> offsets;
        friend bool operator==(const Shape&, const Shape&) = default;
    };
    struct PoolLine {
        int shape = 0;
        std::vector<HexType> types;
        float weight = 0.0f;
    };
    enum class Event { Refreshed, Completed };

    static constexpr int kPuzzleSlots = 3;

    SupplyModel() = default;
    // `slots`: the offered set's size for a tutorial (1 to 3; 3 in other modes).
    SupplyModel(std::vector<Shape> shapes, const std::vector<PoolLine>& pool, GameModes mode,
                TileSelectionType selection, int slots, std::uint32_t seed);

    // The first draw of the level, which never ends it.
    std::vector<Event> Start(const SupplyContext& context);
    // The draw after a placement of the offered tile at the slot.
    std::vector<Event> AfterPlacement(const SupplyContext& context);
    // Names the tile being placed (a puzzle refills the slot it came from).
    void Select(int poolIndex) { m_Selected = poolIndex; }
    // Back to the set, and the pool's types, the player saw before the latest
    // placement; nothing once the level has ended.
    std::vector<Event> Undo();
    // A draw now, with the shape forced into slot 0 when given (-1: none).
    std::vector<Event> Refresh(const SupplyContext& context, int forcedShape = -1);

    // Whether the pool tile could be laid somewhere now.
    bool Fits(const SupplyContext& context, int poolIndex) const;
    // Whether a tile of the shape could be laid now with its pivot on one of
    // the cells, turned some way: the test of every draw.
    static bool FitsOn(const SupplyContext& context, const Shape& shape, const std::vector<int>& pivots);
    // Whether a tile of that many hexes could still fit: the available cells,
    // plus those handed over by terraforms while some quest is open, are enough.
    static bool EnoughSpace(const SupplyContext& context, int hexCount);

    const std::vector<int>& Offer() const { return m_Offer; }
    const std::vector<int>& PreviousOffer() const { return m_Previous; }
    int PoolSize() const { return static_cast<int>(m_Types.size()); }
    const Shape& ShapeOf(int poolIndex) const;
    int ShapeIndexOf(int poolIndex) const;
    const std::vector<HexType>& TypesOf(int poolIndex) const { return m_Types[static_cast<std::size_t>(poolIndex)]; }
    float WeightOf(int poolIndex) const;
    const std::vector<Shape>& Shapes() const;
    GameModes Mode() const { return m_Mode; }
    bool SpaceChecked() const { return m_SpaceChecked; }
    // The level has ended: nothing is drawn, offered or undone any more.
    bool Ended() const { return m_Ended; }
    int CurrentPooledTile() const { return m_CurrentPooledTile; }
    std::uint32_t Seed() const { return m_Dice.Seed(); }

    std::size_t Hash() const;
    friend bool operator==(const SupplyModel& a, const SupplyModel& b);

private:
    struct Pool {
        std::vector<Shape> shapes;
        std::vector<int> shapeOf;
        std::vector<float> weights;
    };

    void RefreshInto(const SupplyContext& context, int forcedShape, std::vector<Event>& events);
    void DrawByWeight(const SupplyContext& context, int forcedShape);
    void DrawTutorial(const SupplyContext& context);
    void DrawPuzzle();
    int DrawOne(const SupplyContext& context, const std::vector<int>& candidates);
    void BestFitting(const SupplyContext& context, std::size_t n);
    void Check(const SupplyContext& context, std::vector<Event>& events);
    bool WholePoolFits(const SupplyContext& context, std::vector<Event>& events);
    void Swap(HexType from, HexType to);
    void TransformSwap(const SupplyContext& context);
    int Pick(const std::vector<int>& from);
    int PoolTile(std::size_t index) const;

    std::shared_ptr<const Pool> m_Pool;
    std::vector<std::vector<HexType>> m_Types;
    GameModes m_Mode = GameModes::DefaultCSV;
    TileSelectionType m_Selection = TileSelectionType::REFRESH;
    int m_Slots = 3;
    std::vector<int> m_Offer;
    std::vector<int> m_Previous;
    std::vector<std::vector<HexType>> m_PreviousTypes;
    int m_CurrentPooledTile = 0;
    std::size_t m_PuzzleNext = 0;
    std::size_t m_PreviousPuzzleNext = 0;
    int m_Selected = -1;
    bool m_SpaceChecked = false;
    bool m_FirstShuffle = false;
    bool m_Ended = false;
    engine::Random m_Dice;
};

} // namespace quillmere
