/*
 * Gives a hex piece its behaviour on the board: its look, its relief, the marker under it and the
 * terraforms it carries. Init is the hub: it stores the type, swaps the cap, then turns the
 * toppings, looks up the tweeners and resets the relief, which comes last because it plays the
 * tweeners just found. Neighbour lookups and transforms find their cell through
 * GetGridSlotUnderneath. A transforming terraform leads back to Init, for the piece itself and for
 * those around it, between two calls to the quest seam and ahead of the grid update.
 */
#include "board/Hexagon.h"

#include <algorithm>
#include <optional>

#include "board/BoardSeams.h"
#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/HexCapToppings.h"
#include "board/HexJointHandler.h"
#include "board/HexRail.h"
#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "core/QuestData_Terraformer.h"
#include "core/QuestData_Terraformer_Transform.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/MeshRenderer.h"
#include "engine/Physics.h"
#include "engine/Ray.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "rules/BoardRules.h"
#include "tween/PositionTweener.h"
#include "tween/ScaleTweener.h"

namespace quillmere {

namespace {

template <class T>
bool IsOneOf(const T* item, const std::vector<const T*>& items) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// The two overloads give TweenOrSet one name to call, although the tweeners' own setters are named
// differently.
void Retween(ScaleTweener& tweener, glm::vec3 from, glm::vec3 to) {
    tweener.SetScale(from, to);
}
void Retween(PositionTweener& tweener, glm::vec3 from, glm::vec3 to) {
    tweener.SetPositions(from, to);
}

// A relief change: tweened when the piece's template authored a tween for
// it, else applied at once.
template <class Tweener, class Apply>
void TweenOrSet(Tweener* tweener, glm::vec3 from, glm::vec3 to, Apply apply) {
    if (tweener && !tweener->TweenDatas().empty()) {
        Retween(*tweener, from, to);
        tweener->Play();
        return;
    }
    apply(to);
}

} // namespace

// The authored position and scale are recorded before Init runs, because Init ends in
// ResetElevation, which computes its targets from them. A piece without authored data stops after
// recording them.
void Hexagon::Awake() {
    if (engine::MeshRenderer* mesh = hexMesh.Get()) originHexPosition = mesh->GetTransform().LocalPosition();
    if (engine::MeshRenderer* terrain = terrainMesh.Get()) originTerrainScale = terrain->GetTransform().LocalScale();
    if (!data) return;
    // A starting hex shares its choice of look with no other piece, so its list begins empty.
    std::vector<int> spawnedHexsIndex;
    Init(data, spawnedHexsIndex);
    SetPlacementPreview(false, false);
}

void Hexagon::SetData(const HexagonData* hexData) {
    data = hexData;
    // Only a cell that still holds this piece is told. A cell that has since taken another piece
    // keeps that piece's type.
    if (GridSlot* cell = m_HeldBy.Get(); cell && cell->Hex() == this) cell->m_LastHexData = hexData;
}

void Hexagon::Init(const HexagonData* hexData, std::vector<int>& spawnedHexsIndex) {
    SetData(hexData);
    if (engine::SpriteRenderer* marker = placementPreview.Get()) marker->color = previewColorWhenPlaceable;
    if (engine::GameObject* cap = hexCap.Get()) {
        // Hidden at once, so nothing finds the old cap's joint handler or
        // toppings until it is gone at the end of the frame.
        cap->SetActive(false);
        engine::Runtime::Current().Destroy(*cap);
    }
    // Both references are cleared before dressing, so a null type or a look that does not resolve
    // leaves no pointer to the old cap, and JointHandler searches again when next asked.
    hexCap = nullptr;
    m_JointHandler = nullptr;
    if (hexData) DressCap(*hexData, spawnedHexsIndex);
    // The renderer goes off whether or not a cap was made; the mesh's transform stays in use as
    // the cap's parent and for the relief.
    if (engine::MeshRenderer* mesh = hexMesh.Get()) mesh->SetEnabled(false);
    TurnToppings();
    FindTweeners();
    ResetElevation();
}

void Hexagon::DressCap(const HexagonData& hexData, std::vector<int>& spawnedHexsIndex) {
    const GridSlot* cell = GetGameObject().GetComponentInParent<GridSlot>();
    // A type that no path is made of has no path-end look: it keeps its own.
    bool pathEnd = cell && cell->PathfinderType() == PathfinderTypes::End && !hexData.PathfinderHexCapPrefabs().empty();
    // Only the ordinary choice goes through spawnedHexsIndex; a path-end look leaves the list as
    // it was.
    TemplateRef look = pathEnd ? hexData.PathfinderHexCapPrefab() : hexData.GetPrefabRoundRobin(spawnedHexsIndex);
    // Unregistered looks leave the piece without a cap (headless boards).
    if (const engine::Template* found = look.Resolve())
        hexCap = &engine::Runtime::Current().Instantiate(*found, &CapParent());
}

void Hexagon::TurnToppings() {
    // One number is drawn for the whole piece, even when it has no toppings, so each topping turns
    // by the same angle: a draw of 2 gives 120 degrees.
    int turns = engine::Runtime::Current().GetRandom().Range(0, 6);
    for (const engine::Ref<HexCapToppings>& topping : Toppings()) {
        HexCapToppings* live = topping.Get();
        if (!live) continue;
        live->GetTransform().Rotate({0.0f, static_cast<float>(turns) * 60.0f, 0.0f});
        live->GetGameObject().SetActive(live->TerraformRequired().empty());
    }
}

// Runs after the cap is in place, since the search for scaleTweener reaches into the children. The
// other two are read from the mesh objects themselves and stay null without them, in which case
// Elevate has nothing to move.
void Hexagon::FindTweeners() {
    scaleTweener = GetGameObject().GetComponentInChildren<ScaleTweener>();
    terrainTweener = terrainMesh ? terrainMesh->GetGameObject().GetComponent<ScaleTweener>() : nullptr;
    hexTweener = hexMesh ? hexMesh->GetGameObject().GetComponent<PositionTweener>() : nullptr;
}

const std::vector<engine::Ref<HexCapToppings>>& Hexagon::Toppings() {
    // The optional tells "not collected yet" from "collected and found none", so a piece without
    // toppings is searched only once.
    if (!m_Toppings) {
        m_Toppings.emplace();
        for (HexCapToppings* topping : GetGameObject().GetComponentsInChildren<HexCapToppings>())
            m_Toppings->emplace_back(topping);
    }
    return *m_Toppings;
}

HexJointHandler* Hexagon::JointHandler() const {
    if (!m_JointHandler) m_JointHandler = GetGameObject().GetComponentInChildren<HexJointHandler>();
    return m_JointHandler.Get();
}

HexRail* Hexagon::Rail() const {
    if (!m_Rail) m_Rail = GetGameObject().GetComponentInChildren<HexRail>();
    return m_Rail.Get();
}

engine::Transform& Hexagon::CapParent() const {
    if (engine::MeshRenderer* mesh = hexMesh.Get()) return mesh->GetTransform();
    return GetTransform();
}

GridSlot* Hexagon::GetGridSlotUnderneath() const {
    glm::vec3 position = GetTransform().Position();
    engine::Ray ray({position.x, position.y + 10.0f, position.z}, {0.0f, -1.0f, 0.0f});
    if (std::optional<engine::RaycastHit> hit =
            engine::Physics::Current().Raycast(ray, engine::LayerMask::GetMask("GridSlot"))) {
        // A hit settles the answer: an object on the layer without a GridSlot gives null, and the
        // ancestors are tried only when the ray meets nothing.
        engine::GameObject* object = hit->GetGameObject();
        return object ? object->GetComponent<GridSlot>() : nullptr;
    }
    return GetGameObject().GetComponentInParent<GridSlot>();
}

std::vector<GridSlot*> Hexagon::GetNeighbours() const {
    GridSlot* cell = GetGridSlotUnderneath();
    GridManager* grid = GridManager::Instance();
    if (!cell || !grid) return {};
    return grid->GetNeighbors(cell->coords);
}

void Hexagon::SetPlacementPreview(bool visible, bool placeable) {
    SetPlacementPreview(visible, placeable, GetGridSlotUnderneath());
}

void Hexagon::SetPlacementPreview(bool visible, bool placeable, const GridSlot* cell) {
    engine::SpriteRenderer* marker = placementPreview.Get();
    if (!marker) return;
    // The colour is set before visibility is checked, so a marker that is being hidden takes it
    // too.
    marker->color = placeable ? previewColorWhenPlaceable : previewColorWhenNotPlaceable;
    engine::GameObject& object = marker->GetGameObject();
    if (!visible) {
        object.SetActive(false);
        return;
    }
    object.SetActive(cell != nullptr);
    if (cell) marker->GetTransform().SetPosition(cell->GetTransform().Position());
}

void Hexagon::OnPlacement() {
    for (GridSlot* cell : GetNeighbours()) {
        const Hexagon* neighbour = cell->Hex();
        // Types are compared by address, so two pieces match only when they point to the same
        // HexagonData object.
        if (!neighbour || neighbour == this || neighbour->Data() != data) continue;
        // The null transform means that an adopted terraform only marks this piece and shows
        // toppings; it changes no types. Two neighbours carrying the same terraform add it once.
        for (const QuestData_Terraformer* terraform : neighbour->Terraforms()) Terraform(terraform, nullptr);
    }
}

void Hexagon::Terraform(const QuestData_Terraformer* terraform, const QuestData_Terraformer_Transform* questTransform) {
    // A terraform already carried returns here, so repeating it does not run its transform a
    // second time.
    if (!terraform || IsOneOf(terraform, terraforms)) return;
    terraforms.push_back(terraform);
    for (const engine::Ref<HexCapToppings>& topping : Toppings()) {
        HexCapToppings* live = topping.Get();
        // One match is enough: a topping that lists several terraforms appears as soon as the
        // first of them arrives.
        if (live && IsOneOf(terraform, live->TerraformRequired())) live->GetGameObject().SetActive(true);
    }
    if (questTransform) TransformAround(*terraform, *questTransform);
}

void Hexagon::TransformAround(const QuestData_Terraformer& terraform,
                              const QuestData_Terraformer_Transform& questTransform) {
    GridSlot* centre = GetGridSlotUnderneath();
    GridManager* grid = GridManager::Instance();
    const int centreNumber = grid ? grid->NumberOf(centre) : -1;
    // Without a numbered cell nothing is transformed, but the terraform stays marked on the piece.
    if (centreNumber < 0) return;
    std::vector<GridSlot*> cells;
    // The steps below rely on the centre being the last cell in this list, and on the list not
    // being empty, since end() - 1 is taken from it.
    for (int cell : BoardRules::TransformedCells(grid->Model(), centreNumber))
        cells.push_back(grid->Cells()[static_cast<std::size_t>(cell)]);
    const BoardSeams& seams = BoardSeams::Current();
    // The centre is not taken out of the quest index, only entered again.
    if (seams.updateQuests) seams.updateQuests({cells.begin(), cells.end() - 1}, false);
    // The pieces of one transform share this list, as the pieces of one tile share theirs.
    std::vector<int> spawnedHexsIndex;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Hexagon* hex = cells[i]->Hex();
        // Cells without a piece are passed over here but remain in the list given to the quests
        // and the grid.
        if (!hex) continue;
        // With seven cells, indices 0 to 5 take the surrounded type and index 6 the contiguous
        // one.
        bool isCentre = i + 1 == cells.size();
        const HexagonData* type =
            isCentre ? questTransform.TransformedContiguous() : questTransform.TransformedSurrounded();
        // A piece with no type for its role keeps its look, yet the event and the effect still
        // follow.
        if (type) hex->Init(type, spawnedHexsIndex);
        if (EventsManager::HexTransformed) EventsManager::HexTransformed.Raise(*hex);
        if (const engine::Template* vfx = terraform.VFX_OnTerraform().Resolve())
            engine::Runtime::Current().Instantiate(*vfx, hex->GetTransform().Position(), glm::quat(1, 0, 0, 0));
    }
    // This must come after the loop, when the pieces have their new types; the call with false ran
    // while they still had the old ones.
    if (seams.updateQuests) seams.updateQuests(cells, true);
    grid->UpdateGrid(cells, false, false);
}

// Targets are worked out from the authored origins and the total elevation, not from the current
// pose, so a step that interrupts a tween adds no drift. With a type step of (0, 0.2, 0), going
// from relief 0 to 1 adds 2 to the terrain's y scale and 0.2 to the cap's height.
void Hexagon::Elevate(int isUp) {
    elevation += static_cast<float>(isUp);
    glm::vec3 offset = data ? data->ElevationOffset() : glm::vec3(0.0f);
    if (engine::MeshRenderer* terrain = terrainMesh.Get()) {
        engine::Transform& body = terrain->GetTransform();
        TweenOrSet(terrainTweener.Get(), body.LocalScale(), originTerrainScale + elevation * (offset * 10.0f),
                   [&body](glm::vec3 scale) { body.SetLocalScale(scale); });
    }
    if (engine::MeshRenderer* mesh = hexMesh.Get()) {
        engine::Transform& capParent = mesh->GetTransform();
        TweenOrSet(hexTweener.Get(), capParent.LocalPosition(), originHexPosition + offset * elevation,
                   [&capParent](glm::vec3 position) { capParent.SetLocalPosition(position); });
    }
}

void Hexagon::ResetElevation() {
    // Starting at -1 and stepping up by 1 lands on 0, so the reset takes the same tween-or-set
    // route as an ordinary step.
    elevation = -1.0f;
    Elevate(1);
}

float Hexagon::Height() const {
    // Reads the relief the piece is heading for, so during a tween this is already the final
    // height.
    return data ? data->ElevationOffset().y * elevation : 0.0f;
}

} // namespace quillmere
