/*
 * Moves, turns and lays down one tile. Init comes first, because CanPlace refuses a controller
 * that has no tile. Snapping and turning run through tweeners whose end callbacks refresh the
 * preview. The fit test, the preview and Place all work from targetPos and the turn count, so they
 * speak of the same cells. Place records what it covers in replaceableHex, and OnDestroy uses that
 * list to show the hidden hexes again.
 */
#include "tiles/TileController.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "rules/BoardRules.h"
#include "tiles/ShapeFit.h"
#include "tiles/Tile.h"
#include "tween/PositionTweener.h"
#include "tween/RotationTweener.h"
#include "tween/ScaleTweener.h"

namespace quillmere {

namespace {

// Place notes this for each replaceable cell it covers, so that taking the tile back can report
// how the cell was listed before.
bool IsListedAvailable(const GridSlot& cell) {
    const GridManager* grid = GridManager::Instance();
    if (!grid) return false;
    const std::vector<GridSlot*>& listed = grid->AvailableSlots();
    return std::find(listed.begin(), listed.end(), &cell) != listed.end();
}

// Vectors closer than this count as equal.
bool SamePoint(glm::vec3 a, glm::vec3 b) {
    // The squared distance is compared, so the limit of 1e-10 stands for points 0.00001 apart.
    glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

} // namespace

// Searched once, inactive children included. The separate flag keeps a tile without hexes from
// being searched again, and hexes added after the first call are not seen.
const std::vector<Hexagon*>& TileController::Hexes() {
    if (!m_HexesFound) {
        m_Hexes = GetGameObject().GetComponentsInChildren<Hexagon>(true);
        m_HexesFound = true;
    }
    return m_Hexes;
}

RotationTweener* TileController::RotationTweener() {
    if (!m_RotationTweener)
        m_RotationTweener = GetGameObject().GetComponentInChildren<quillmere::RotationTweener>(true);
    return m_RotationTweener.Get();
}

// Looks on the root only: the pivot below it carries a PositionTweener too, the drop, which must
// not be taken for the glide.
PositionTweener* TileController::PositionTweener() {
    if (!m_PositionTweener) m_PositionTweener = GetGameObject().GetComponent<quillmere::PositionTweener>();
    return m_PositionTweener.Get();
}

// Pairs the i-th type with the i-th hex and stops at the shorter list. Only the tile's address is
// kept, so the tile must outlive its use here.
void TileController::Init(const Tile& tile) {
    m_Tile = &tile;
    replaceableHex.clear();
    std::vector<int> usedLooks;
    const std::vector<Hexagon*>& hexes = Hexes();
    const auto& types = tile.HexagonDatas();
    for (std::size_t i = 0; i < types.size() && i < hexes.size(); ++i) hexes[i]->Init(types[i], usedLooks);
    if (auto* pivot = hexagonsPivotTweener.Get()) pivot->ResetTween(true);
}

void TileController::SnapPosition(glm::vec3 pos) {
    if (SamePoint(pos, targetPos) || m_IsPlaced) return;
    // Set before the glide starts, so a fit test made on the way already answers for the
    // destination.
    targetPos = pos;
    quillmere::PositionTweener* glide = PositionTweener();
    if (!glide) return;
    glide->SetPositions(GetTransform().Position(), pos);
    glide->Play([this] { UpdatePlacementPreview(); });
}

// Only x and z are compared, so the lift does not matter. A target 0.03 from a centre finds that
// cell; one 0.05 or more from every centre gives null.
const GridSlot* TileController::PivotCell() const {
    // The driver sends a tile to a cell's centre, lifted over the hexes there.
    constexpr float kOnCentre = 0.05f;
    const GridManager* grid = GridManager::Instance();
    if (!grid) return nullptr;
    for (const GridSlot* cell : grid->Cells()) {
        const glm::vec3 centre = cell->GetTransform().Position();
        if (glm::distance(glm::vec2(centre.x, centre.z), glm::vec2(targetPos.x, targetPos.z)) < kOnCentre) return cell;
    }
    return nullptr;
}

int TileController::Turns() const {
    // The angle runs from +z toward +x, the same sense as ShapeFit::Turn: a forward of (0.866, 0,
    // 0.5) is 60 degrees, one step.
    const glm::vec3 forward = GetTransform().Forward();
    return BoardRules::TurnsOf(glm::degrees(std::atan2(forward.x, forward.z)));
}

bool TileController::CanPlace() {
    if (m_Rotating) return false;
    // Asking also moves the tile: it jumps to its target even when the answer turns out to be no.
    // Only a running turn returns before this.
    GetTransform().SetPosition(targetPos);
    if (!m_Tile) {
        engine::Log::Error("Tile \"" + GetGameObject().Name() +
                           "\" was asked whether it fits before it was given its tile");
        return false;
    }
    const GridSlot* pivot = PivotCell();
    return pivot && ShapeFit::FitsAt(*GridManager::Instance(), m_Tile->TileData(), pivot->coords, Turns());
}

std::vector<GridSlot*> TileController::LandingCells() const {
    if (!m_Tile) return {};
    const std::vector<Coordinates> offsets = ShapeFit::Offsets(m_Tile->TileData());
    // Starts as all nulls, so without a pivot cell a three-hex shape gives three nulls, while a
    // controller without a tile gives an empty list.
    std::vector<GridSlot*> cells(offsets.size(), nullptr);
    const GridSlot* pivot = PivotCell();
    if (!pivot) return cells;
    const int turns = Turns();
    for (std::size_t i = 0; i < offsets.size(); ++i)
        cells[i] = GridManager::Instance()->SlotAt(pivot->coords + ShapeFit::Turn(offsets[i], turns));
    return cells;
}

void TileController::UpdatePlacementPreview() {
    const bool placeable = CanPlace();
    const std::vector<GridSlot*> cells = LandingCells();
    // There may be more hexes than landing cells; the extra ones are previewed with no cell.
    const std::vector<Hexagon*>& hexes = Hexes();
    for (std::size_t i = 0; i < hexes.size(); ++i)
        hexes[i]->SetPlacementPreview(!m_IsPlaced, placeable, i < cells.size() ? cells[i] : nullptr);
}

void TileController::LateUpdate() {
    quillmere::PositionTweener* glide = PositionTweener();
    // While the glide runs, the preview is held at not placeable each frame; the glide's end
    // callback then puts the real answer in its place.
    if (!glide || !glide->IsPlaying()) return;
    for (Hexagon* hex : Hexes()) hex->SetPlacementPreview(true, false);
}

void TileController::Rotate(float delta) {
    if (m_Rotating) return;
    StartCoroutine(RotationUpdate());
    glm::vec3 angles = GetTransform().EulerAngles();
    // With the tile at 60 degrees, a delta of 1 turns it to 0 and a delta of -1 to 120. Only the
    // sign counts, not the size.
    float step = delta >= 0.0f ? -60.0f : 60.0f;
    for (Hexagon* hex : Hexes())
        if (ScaleTweener* pop = hex->scaleTweener.Get()) pop->Play();
    if (quillmere::RotationTweener* turn = RotationTweener()) {
        turn->SetRotations(angles, angles + glm::vec3(0.0f, step, 0.0f));
        turn->Play([this] {
            m_Rotating = false;
            UpdatePlacementPreview();
        });
    } else {
        GetTransform().SetEulerAngles(angles + glm::vec3(0.0f, step, 0.0f));
        m_Rotating = false;
    }
    EventsManager::SFX_TileRotate.Raise();
}

// Turns the hexes back to worldForward each frame while their parent turns, so they circle the
// pivot without spinning. The flag is acted on after the hexes are faced, so the pass that finds
// the turn over still corrects its last step.
engine::Routine TileController::RotationUpdate() {
    m_Rotating = true;
    while (true) {
        bool turning = m_Rotating;
        for (Hexagon* hex : Hexes()) hex->GetTransform().SetForward(worldForward);
        if (!turning) co_return;
        co_await engine::NextFrame{};
    }
}

void TileController::Place() {
    if (m_IsPlaced || !CanPlace()) {
        engine::Log::Error("Tile \"" + GetGameObject().Name() + "\" was laid where it does not fit; it was not placed");
        return;
    }
    // CanPlace has just moved the tile to its target, and a running glide would move it off again.
    StopGlide();
    const std::vector<Hexagon*>& hexes = Hexes();
    std::vector<GridSlot*> cells = LandingCells();
    // Brings the list to one entry per hex, so the loop can index it; hexes without an offset get
    // null.
    cells.resize(hexes.size(), nullptr);
    for (std::size_t i = 0; i < hexes.size(); ++i) {
        GridSlot* cell = cells[i];
        // The covered hex must be read, hidden and recorded before SetHex puts the new one in the
        // cell.
        if (cell && cell->IsReplaceable()) {
            Hexagon* covered = cell->Hex();
            covered->GetGameObject().SetActive(false);
            replaceableHex.push_back({cell, covered, IsListedAvailable(*cell)});
        }
        if (cell) cell->SetHex(hexes[i]);
        hexes[i]->SetPlacementPreview(false, false, cell);
        hexes[i]->OnPlacement();
    }
    if (auto* drop = hexagonsPivotTweener.Get()) drop->Play();
    // The placed state is complete before the event goes out, so listeners that ask this tile find
    // it placed, with its cells.
    m_IsPlaced = true;
    m_PlacedCells = cells;
    EventsManager::TilePlaced.Raise(cells);
}

void TileController::StopGlide() {
    quillmere::PositionTweener* glide = PositionTweener();
    if (!glide || !glide->IsPlaying()) return;
    glide->Pause();
    glide->ResetTween(false);
}

void TileController::OnTileDrop(float volumeMultiplier) {
    if (AudioManager* audio = AudioManager::Instance()) audio->OnTileDrop(volumeMultiplier);
}

void TileController::OnDisable() {
    // A turn cut short here might not reach its end callback; a flag left up would make CanPlace
    // and Rotate refuse from then on.
    m_Rotating = false;
}

void TileController::OnDestroy() {
    // A covered hex already gone leaves the others to be shown.
    for (const CoveredHex& covered : replaceableHex)
        if (Hexagon* hex = covered.hex.Get()) hex->GetGameObject().SetActive(true);
}

} // namespace quillmere
