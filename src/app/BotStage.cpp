#include "app/BotStage.h"

#include "content/Catalogue.h"
#include "content/GameTemplates.h"
#include "content/LevelLook.h"
#include "content/LevelScene.h"
#include "content/MenuScene.h"
#include "core/LevelData.h"
#include "engine/Runtime.h"

namespace quillmere {

bool BotStage::Dress(engine::Runtime& runtime, const Catalogue& catalogue, const std::filesystem::path& contentFolder) {
    // The game's pieces, pawns and carts, so the level runs as it is played.
    GameTemplates::Register(runtime, catalogue);
    LevelScene::RegisterAll(runtime, catalogue, [&catalogue](engine::Runtime& rt, const LevelData& data) {
        LevelLook::Dress(rt, data, catalogue);
    });
    return MenuScene::Register(runtime, catalogue, contentFolder);
}

void BotStage::Leave(engine::Runtime&, bool) {}

} // namespace quillmere
