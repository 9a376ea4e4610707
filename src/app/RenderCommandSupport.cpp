/*
 * Turns shared command-line options into a scene request and a window size, then opens a window
 * with that scene in it. A command calls Declare, parses its arguments, calls Read, and passes the
 * results to Open. Open gets its window from OpenWindow, which also connects the renderer's
 * texture store to the picture library, and loads the scene afterwards. Failures are printed to
 * the error stream and come back as false or null, so the exit status is left to the command.
 */
#if QUILLMERE_HAS_SDL

#include "app/RenderCommandSupport.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <utility>

#include "app/RenderDemoScene.h"
#include "art/PictureLibrary.h"
#include "art/Pictures.h"
#include "engine/Runtime.h"
#include "engine/SpriteRegistry.h"
#include "platform/sdl/DesktopApp.h"

namespace quillmere {

// defaultFrames changes only the help text. It is not stored with the option, so a command that
// promises a default has to apply it itself when --frames is absent.
void RenderCommandSupport::Declare(Arguments& arguments, bool withMenu, int defaultFrames) {
    arguments.AddNumber("world", "W", "show this world's level (with --level), counted from 0", 0, 999);
    arguments.AddNumber("level", "L", "show this level of the world, counted from 0", 0, 999);
    if (withMenu) arguments.AddFlag("menu", "show the main menu");
    arguments.AddText("size", "WxH", "window size in points (default 540x960)");
    arguments.AddNumber("frames", "N",
                        defaultFrames > 0 ? "frames to run (default " + std::to_string(defaultFrames) + ")"
                                          : "frames to run (default: until the window is closed)",
                        1, 100000);
}

// Splits at the first 'x' and parses each side separately. In "540x960x2" the second number stops
// at the next 'x', short of the end, so the text is refused; "x960" fails because its first half
// is empty.
std::optional<glm::ivec2> RenderCommandSupport::ParseSize(const std::string& text) {
    const auto cross = text.find('x');
    if (cross == std::string::npos) return std::nullopt;
    glm::ivec2 size{0};
    const char* begin = text.data();
    const char* middle = begin + cross;
    const char* end = begin + text.size();
    auto [a, errorA] = std::from_chars(begin, middle, size.x);
    auto [b, errorB] = std::from_chars(middle + 1, end, size.y);
    if (errorA != std::errc() || errorB != std::errc() || a != middle || b != end) return std::nullopt;
    // from_chars accepts a minus sign, so this check is also what turns away "-540x960".
    if (size.x < 16 || size.y < 16 || size.x > 8192 || size.y > 8192) return std::nullopt;
    return size;
}

// World and level are written only when given, so the request should arrive fresh. On false it may
// already be partly filled.
bool RenderCommandSupport::Read(const Arguments& arguments, bool withMenu, SceneRequest& request, glm::ivec2& size) {
    if (auto world = arguments.Number("world")) request.world = static_cast<int>(*world);
    if (auto level = arguments.Number("level")) request.level = static_cast<int>(*level);
    // The flag is asked for only when withMenu is set, because Declare adds it only then.
    request.menu = withMenu && arguments.Flag("menu");
    if (request.menu && (request.world || request.level)) {
        std::cerr << "--menu cannot be combined with --world or --level\n";
        return false;
    }
    // Either both numbers are given or neither; "--world 2" alone stops here.
    if (request.world.has_value() != request.level.has_value()) {
        std::cerr << "--world and --level go together\n";
        return false;
    }
    size = {540, 960};
    if (auto text = arguments.Text("size")) {
        auto parsed = ParseSize(*text);
        if (!parsed) {
            std::cerr << "--size must look like 540x960 (each side 16 to 8192), not \"" << *text << "\"\n";
            return false;
        }
        size = *parsed;
    }
    return true;
}

bool RenderCommandSupport::OutputFolderExists(const std::string& command, const std::string& option,
                                              const std::string& file) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::error_code ignored;
    // A bare name such as "shot.png" has an empty parent and means the current folder. The
    // error_code overload keeps is_directory from throwing, so a folder that cannot be examined is
    // reported as not there.
    if (folder.empty() || std::filesystem::is_directory(folder, ignored)) return true;
    std::cerr << "quillmere " << command << ": --" << option << " " << file << ": no folder " << folder.generic_string()
              << " to write it in\n";
    return false;
}

std::unique_ptr<engine::sdl::DesktopApp> RenderCommandSupport::Open(engine::Runtime& runtime,
                                                                    const std::string& command, glm::ivec2 size,
                                                                    bool vsync, const SceneRequest& request,
                                                                    std::string& shown, bool fullscreen) {
    auto app = OpenWindow(runtime, command, size, vsync, fullscreen);
    if (!app) return nullptr;
    std::string error;
    if (!RenderScenes::Load(runtime, request, shown, error)) {
        std::cerr << "quillmere " << command << ": " << error << '\n';
        return nullptr;
    }
    // Building the demo registers its textures by name and size only, so the pixels are uploaded
    // here, once Load has made the names findable.
    if (shown == "render demo") {
        const auto& sprites = runtime.Get<engine::SpriteRegistry>();
        for (const DemoPicture& picture : RenderDemoScene::Pictures())
            if (auto texture = sprites.FindTexture(picture.texture))
                app->Renderer().Textures().Upload(texture->id, picture.size, picture.rgba);
    }
    return app;
}

std::unique_ptr<engine::sdl::DesktopApp> RenderCommandSupport::OpenWindow(engine::Runtime& runtime,
                                                                          const std::string& command, glm::ivec2 size,
                                                                          bool vsync, bool fullscreen) {
    engine::sdl::WindowOptions options;
    options.width = size.x;
    options.height = size.y;
    options.vsync = vsync;
    options.fullscreen = fullscreen;
    const art::Image icon = art::Pictures::AppIcon({64, 64});
    options.iconSize = icon.Size();
    options.iconRgba = icon.Pixels();
    auto app = engine::sdl::DesktopApp::Open(runtime, options);
    if (!app) {
        std::cerr << "quillmere " << command << ": no window could be opened\n";
        return nullptr;
    }
    // The game's pictures are painted when first drawn, straight into the
    // texture: the renderer keeps the only copy.
    engine::sdl::TextureStore& textures = app->Renderer().Textures();
    // The callback outlives this function and holds both references, so the runtime and the
    // texture store must still exist whenever a texture is asked for.
    textures.SetSource([&runtime, &textures](int textureId, glm::ivec2& pictureSize, std::vector<std::uint8_t>& rgba) {
        art::PictureLibrary& library = runtime.Get<art::PictureLibrary>();
        // A replaced picture (the postcard before this one) is shown no more.
        for (const int replaced : library.TakeReplacedTextures()) textures.Forget(replaced);
        // An id the library cannot paint yields false and leaves both outputs untouched. The size
        // is read before the pixels are moved out of the picture.
        std::optional<art::Image> picture = library.Paint(textureId);
        if (!picture) return false;
        pictureSize = picture->Size();
        rgba = std::move(*picture).TakeBottomUpPixels();
        return true;
    });
    // The scene is built against the window's real size.
    app->Poll();
    return app;
}

// The text carries neither command name nor line end; the caller adds them.
std::string RenderCommandSupport::NotOnScreen(engine::sdl::DesktopApp& app) {
    if (app.Window().Presents()) return "";
    return "the \"" + app.Window().VideoDriver() +
           "\" video driver shows no window, so no picture of the game's window can be taken; run under a display "
           "(for example xvfb-run -a -s \"-screen 0 1920x1920x24\")";
}

} // namespace quillmere

#endif
