#pragma once

namespace engine {
class Runtime;
}

namespace quillmere {

class AudioManager;
class Catalogue;

// The game's sounds in a runtime: the sound service's own clips, each
// weather's ambience by the type it brings (rain over water, wind over snow,
// a dry breeze over sand) and each world's tune with its volume curve, under
// the names the content gives them; and the sound service of a scene.
class AudioScene {
public:
    static void RegisterSounds(engine::Runtime& runtime, const Catalogue& catalogue);
    // A sound service with the registered clips; a persistent one outlives its scene.
    static AudioManager& AddService(engine::Runtime& runtime, bool persistent);
};

} // namespace quillmere
