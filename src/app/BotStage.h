#pragma once

#include <filesystem>

namespace engine {
class Runtime;
}

namespace quillmere {

class Catalogue;

// Where the bot's game runs. This one is headless: the game's pieces, pawns,
// carts and level looks without an interface, as fast as the services go. A
// stage of its own can show the game instead (a window whose last frame is
// kept).
class BotStage {
public:
    virtual ~BotStage() = default;

    // Puts the game's templates and scenes into a fresh runtime, before any
    // scene loads; false when the game cannot run there.
    virtual bool Dress(engine::Runtime& runtime, const Catalogue& catalogue,
                       const std::filesystem::path& contentFolder);
    // The run is over (`played`: the level was entered and its moves made);
    // the runtime is let go right after this.
    virtual void Leave(engine::Runtime& runtime, bool played);
};

} // namespace quillmere
