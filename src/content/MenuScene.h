#pragma once

#include <filesystem>
#include <functional>

namespace engine {
class Runtime;
} // namespace engine

namespace quillmere {

class Catalogue;

// The menu scene, named by the content's "Menu" scene record. It holds the
// game's services that outlive every level: the level flow, the scene
// changes and the achievements, each on a persistent object. The menus add
// their pages through the dresser.
class MenuScene {
public:
    static constexpr const char* RecordName = "Menu";
    static constexpr const char* LoadingRecordName = "Loading";

    using Dresser = std::function<void(engine::Runtime&)>;

    // Registers the scene and configures the local games service from the
    // content folder's achievements (mistakes are logged with their place).
    // False, and an error in the log, when the content has no menu record.
    static bool Register(engine::Runtime& runtime, const Catalogue& catalogue,
                         const std::filesystem::path& contentFolder, const Dresser& dress = {});

    // The services as the scene authors them.
    static void AddServices(engine::Runtime& runtime, const Catalogue& catalogue);
};

} // namespace quillmere
