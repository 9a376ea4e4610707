#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "rules/Coordinates.h"
#include "rules/PathfinderTypes.h"

namespace engine {
class GameObject;
}

namespace quillmere {

class Hexagon;
class HexagonData;

// One board cell. A cell holds a hex only while its reference names a hex that
// is still alive: an undo destroys the pieces and the cells read as empty.
class GridSlot : public engine::Component {
public:
    // Authored.
    bool isObstacle = false;
    PathfinderTypes pathfinderType = PathfinderTypes::None;
    // Written by the board set-up.
    Coordinates coords;

    Hexagon* Hex() const { return hex.Get(); }
    void SetHex(Hexagon* piece);
    // The type of the last piece set on the cell, still known after that piece
    // was destroyed (an undo asks which type left the cell).
    const HexagonData* LastHexData() const { return m_LastHexData; }

    // Not an obstacle, and empty or holding a hex of a replaceable type.
    bool IsAvailable() const;
    // Holds a hex of a replaceable type.
    bool IsReplaceable() const;
    PathfinderTypes PathfinderType() const { return pathfinderType; }
    bool IsObstable() const { return isObstacle; }
    // False once the cell started with an authored hex.
    bool IsBurnable() const { return m_IsBurnable; }

    void Init(Coordinates coordinates) { coords = coordinates; }

    // A start cell of the pawn's type gives a fresh pawn the path.
    void OnPawnDestroyed(const HexagonData& hexData, const std::vector<GridSlot*>& path, engine::GameObject* obj);

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HideObstacleSprite();

    engine::Ref<Hexagon> hex;
    const HexagonData* m_LastHexData = nullptr;
    bool m_IsBurnable = true;

    friend class Hexagon;
};

} // namespace quillmere
