/*
 * Registers the tray buttons and the game screen as templates, then builds the screen in a level
 * from that registry. Register has to run before DressLevel for the level to get the registered
 * screen.
 */
#include "content/InterfaceTemplates.h"

#include "content/Catalogue.h"
#include "core/TileData.h"
#include "engine/Runtime.h"
#include "ui/GameScreenLayout.h"
#include "ui/TrayTileLayout.h"

namespace quillmere {

void InterfaceTemplates::Register(engine::Runtime& runtime, const Catalogue& catalogue,
                                  const std::string& postcardLink) {
    for (const TileData* tile : catalogue.Tiles().TileDatas()) {
        // Null tiles and tiles with an empty template reference get no button.
        if (!tile || tile->UIPrefab().IsEmpty()) continue;
        engine::Template shape = TrayTileLayout::ForShape(tile->UIPrefab().name, tile->HexOffsets());
        runtime.Templates().Register(shape.name, shape.build);
    }
    const engine::Template screen = GameScreenLayout::Screen(false, postcardLink);
    runtime.Templates().Register(screen.name, screen.build);
}

engine::GameObject& InterfaceTemplates::DressLevel(engine::Runtime& runtime) {
    // The fallback screen is built with default arguments, so it lacks Register's postcard link.
    if (const engine::Template* screen = runtime.Templates().Find(GameScreenLayout::TemplateName))
        return runtime.Instantiate(*screen);
    return runtime.Instantiate(GameScreenLayout::Screen());
}

} // namespace quillmere
