#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace quillmere {

class GridSlot;
class HexagonData;
class HexCapToppings;
class HexJointHandler;
class HexRail;
class PositionTweener;
class QuestData_Terraformer;
class QuestData_Terraformer_Transform;
class ScaleTweener;

// One hex piece: a scene object showing one terrain type that, once placed,
// stands on one board cell. It dresses itself for its type (a cap chosen
// among the type's looks, toppings turned at random), grows with the relief
// of its region, marks the cell under it while its tile is being placed,
// answers the neighbour tests of the quests, and takes terraforms.
//
// The piece's template provides the base mesh (hexMesh, which carries the
// cap and moves with the relief), the terrain body (terrainMesh, stretched by
// the relief) with their tweeners, and the placement marker.
class Hexagon : public engine::Component {
public:
    const HexagonData* Data() const { return data; }
    // Changes the piece's type without dressing it; the cell holding the
    // piece remembers the type, so it can still be read there once the piece
    // is gone.
    void SetData(const HexagonData* hexData);

    // Dresses the piece for a type: a new cap (the type's pathfinder cap on the
    // end cell of a path, else the per-tile choice among its looks, sharing
    // spawnedHexsIndex with the other pieces of the tile), the toppings turned
    // by one random multiple of 60 degrees and shown unless they wait for a
    // terraform, and the relief back to 0. The terraforms received are kept.
    void Init(const HexagonData* hexData, std::vector<int>& spawnedHexsIndex);

    // The base mesh; its transform carries the cap. Null when not authored.
    engine::MeshRenderer* HexCapMesh() const { return hexMesh.Get(); }
    // The transform that carries the cap: the base mesh's, or the piece's own.
    engine::Transform& CapParent() const;
    engine::GameObject* HexCap() const { return hexCap.Get(); }

    // The cell under the piece: a ray cast straight down from 10 units above it
    // against the "GridSlot" layer, else the cell on the piece or its nearest
    // ancestor.
    GridSlot* GetGridSlotUnderneath() const;

    // The existing cells around the cell underneath, in the fixed clockwise
    // order; none when the piece stands on no cell.
    std::vector<GridSlot*> GetNeighbours() const;

    // Shows the marker on the cell under the piece, coloured by whether the
    // tile fits; hidden when not visible or when no cell is underneath.
    void SetPlacementPreview(bool visible, bool placeable);
    // The same on the cell the piece lands on (the rules' answer), hidden without one.
    void SetPlacementPreview(bool visible, bool placeable, const GridSlot* cell);

    // Called when the piece's tile is placed, once the cell holds the piece:
    // it takes on the terraforms of the neighbour pieces of its own type.
    void OnPlacement();

    // Marks the piece with a terraform (once) and shows the toppings waiting
    // for it. A transforming terraform then turns this piece into the
    // transform's contiguous type and the pieces around it into its
    // surrounded type, telling the quests and the board.
    void Terraform(const QuestData_Terraformer* terraform, const QuestData_Terraformer_Transform* questTransform);
    const std::vector<const QuestData_Terraformer*>& Terraforms() const { return terraforms; }

    // One relief step up (+1) or down (-1): the terrain body stretches by ten
    // times the type's step and the cap rises by one step, both tweened from
    // where they stand now.
    void Elevate(int isUp);
    // Back to relief 0.
    void ResetElevation();
    // How high the cap stands above relief 0.
    float Height() const;
    float Elevation() const { return elevation; }

    // The first joint handler on the piece or below it, looked for again
    // while there is none.
    HexJointHandler* JointHandler() const;
    // The first rail on the piece or below it, looked for again while there is none.
    HexRail* Rail() const;
    // The piece's toppings, collected from the active ones at first use and
    // kept from then on.
    const std::vector<engine::Ref<HexCapToppings>>& Toppings();

    void Awake() override;

    // Authored; data only for starting hexes.
    const HexagonData* data = nullptr;
    engine::Ref<engine::SpriteRenderer> placementPreview;
    engine::Color previewColorWhenPlaceable = engine::Color::White();
    engine::Color previewColorWhenNotPlaceable = engine::Color::FromBytes(230, 80, 70);
    engine::Ref<engine::MeshRenderer> hexMesh;
    engine::Ref<engine::MeshRenderer> terrainMesh;

    // Found by Init: the first scale tweener on the piece or below it (the
    // tile controller plays it when the tile turns).
    engine::Ref<ScaleTweener> scaleTweener;

private:
    friend class GridSlot;

    void DressCap(const HexagonData& hexData, std::vector<int>& spawnedHexsIndex);
    void TurnToppings();
    void FindTweeners();
    void TransformAround(const QuestData_Terraformer& terraform, const QuestData_Terraformer_Transform& questTransform);
    engine::Ref<engine::GameObject> hexCap;
    engine::Ref<ScaleTweener> terrainTweener;
    engine::Ref<PositionTweener> hexTweener;
    float elevation = 0.0f;
    glm::vec3 originTerrainScale{1.0f};
    glm::vec3 originHexPosition{0.0f};
    std::vector<const QuestData_Terraformer*> terraforms;
    std::optional<std::vector<engine::Ref<HexCapToppings>>> m_Toppings;
    mutable engine::Ref<HexJointHandler> m_JointHandler;
    mutable engine::Ref<HexRail> m_Rail;
    // The cell that holds this piece, told by GridSlot::SetHex.
    engine::Ref<GridSlot> m_HeldBy;
};

} // namespace quillmere
