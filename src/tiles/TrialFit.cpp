/*
 * Answers whether a tile fits on some cell by trying a temporary controller object at each
 * position and turn until one works.
 */
#include "tiles/TrialFit.h"

#include "board/GridSlot.h"
#include "core/TileData.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "tiles/Tile.h"
#include "tiles/TileController.h"

namespace quillmere {

bool TrialFit::Fits(const Tile& tile, const std::vector<GridSlot*>& cells, glm::vec3 offset) {
    engine::Runtime& runtime = engine::Runtime::Current();
    const engine::Template* controller = tile.TileData().ControllerPrefab().Resolve(runtime.Templates());
    // A shape whose template cannot be resolved counts as not fitting.
    if (!controller) return false;
    engine::GameObject& trial = runtime.Instantiate(*controller);
    trial.SetActive(false);
    bool fits = false;
    if (TileController* tileController = trial.GetComponent<TileController>()) {
        tileController->Init(tile);
        for (std::size_t i = 0; i < cells.size() && !fits; ++i) {
            glm::vec3 at = cells[i]->GetTransform().Position() + offset;
            trial.GetTransform().SetPosition(at);
            tileController->SetTargetPos(at);
            // Six failed turns of 60 degrees add up to 360, so the next cell starts from the same
            // facing.
            for (int turn = 0; turn < 6 && !fits; ++turn) {
                if (tileController->CanPlace())
                    fits = true;
                else
                    trial.GetTransform().Rotate({0.0f, 60.0f, 0.0f}, true);
            }
        }
    }
    // Reached on success, failure and a missing controller alike, so no trial object outlives the
    // call.
    runtime.DestroyImmediate(trial);
    return fits;
}

} // namespace quillmere
