#include "tiles/TileController.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "tiles/Tile.h"
#include "tween/PositionTweener.h"
#include "tween/RotationTweener.h"
#include "tween/ScaleTweener.h"

namespace quillmere {

namespace {

bool IsListedAvailable(const GridSlot& cell) {
    const GridManager* grid = GridManager::Instance();
    if (!grid) return false;
    const std::vector<GridSlot*>& listed = grid->AvailableSlots();
    return std::find(listed.begin(), listed.end(), &cell) != listed.end();
}

// Vectors closer than this count as equal.
bool SamePoint(glm::vec3 a, glm::vec3 b) {
    glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

} // namespace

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

PositionTweener* TileController::PositionTweener() {
    if (!m_PositionTweener) m_PositionTweener = GetGameObject().GetComponent<quillmere::PositionTweener>();
    return m_PositionTweener.Get();
}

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
    targetPos = pos;
    quillmere::PositionTweener* glide = PositionTweener();
    if (!glide) return;
    glide->SetPositions(GetTransform().Position(), pos);
    glide->Play([this] { UpdatePlacementPreview(); });
}

bool TileController::CanPlace() {
    if (m_Rotating) return false;
    GetTransform().SetPosition(targetPos);
    for (Hexagon* hex : Hexes()) {
        GridSlot* cell = hex->GetGridSlotUnderneath();
        if (!cell || !cell->IsAvailable()) return false;
    }
    return true;
}

void TileController::UpdatePlacementPreview() {
    bool placeable = CanPlace();
    for (Hexagon* hex : Hexes()) hex->SetPlacementPreview(!m_IsPlaced, placeable);
}

void TileController::LateUpdate() {
    quillmere::PositionTweener* glide = PositionTweener();
    if (!glide || !glide->IsPlaying()) return;
    for (Hexagon* hex : Hexes()) hex->SetPlacementPreview(true, false);
}

void TileController::Rotate(float delta) {
    if (m_Rotating) return;
    StartCoroutine(RotationUpdate());
    glm::vec3 angles = GetTransform().EulerAngles();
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
    const std::vector<Hexagon*>& hexes = Hexes();
    std::vector<GridSlot*> cells(hexes.size(), nullptr);
    for (std::size_t i = 0; i < hexes.size(); ++i) {
        GridSlot* cell = hexes[i]->GetGridSlotUnderneath();
        cells[i] = cell;
        if (cell && cell->IsReplaceable()) {
            Hexagon* covered = cell->Hex();
            covered->GetGameObject().SetActive(false);
            replaceableHex.push_back({cell, covered, IsListedAvailable(*cell)});
        }
        if (cell) cell->SetHex(hexes[i]);
        hexes[i]->SetPlacementPreview(false, false);
        hexes[i]->OnPlacement();
    }
    if (auto* drop = hexagonsPivotTweener.Get()) drop->Play();
    m_IsPlaced = true;
    EventsManager::TilePlaced.Raise(cells);
}

void TileController::OnTileDrop(float volumeMultiplier) {
    if (AudioManager* audio = AudioManager::Instance()) audio->OnTileDrop(volumeMultiplier);
}

void TileController::OnDisable() {
    m_Rotating = false;
}

void TileController::OnDestroy() {
    for (const CoveredHex& covered : replaceableHex) {
        Hexagon* hex = covered.hex.Get();
        if (!hex) break;
        hex->GetGameObject().SetActive(true);
    }
}

} // namespace quillmere
