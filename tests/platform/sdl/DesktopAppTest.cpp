// Opens a real window; without a display it skips.
#if QUILLMERE_HAS_SDL

#include <gtest/gtest.h>

#include "TestWindow.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>

// A private copy of the decoder, of which only the loading is used.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "engine/CanvasGroup.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/ServerWindowSize.h"

namespace engine::sdl {
namespace {

using Rgba = std::array<int, 4>;

Rgba PixelAt(const unsigned char* rgba, glm::ivec2 size, int x, int y) {
    const unsigned char* p = rgba + (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// A window whose camera clears to red under a white panel over its upper half.
class DesktopAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* whyNot = nullptr;
        app = OpenTestWindow(runtime, whyNot);
        if (!app) GTEST_SKIP() << whyNot;
        AddRedSceneUnderWhitePanel(runtime, {0.0f, 0.5f}, {1.0f, 1.0f});
    }

    Runtime runtime;
    std::unique_ptr<DesktopApp> app;
};

TEST_F(DesktopAppTest, TheWindowHasNoDepthBufferOfItsOwn) {
    // The scene keeps its depth offscreen; the window only receives the finished picture.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint depth = -1;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &depth);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(depth, GL_NONE);
    // Clearing it as well as the colour, as the bare clear-only frame does, is harmless.
    app->Renderer().Clear(app->Window().DrawableSize(), Color{0.0f, 0.0f, 1.0f, 1.0f});
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const Picture cleared = app->ReadBack();
    EXPECT_EQ(PixelAt(cleared.rgba.data(), cleared.size, 4, 4), (Rgba{0, 0, 255, 255}));
}

// A frame that changes nothing draws nothing and is not presented, yet the
// window's picture can still be read back; a change draws again.
TEST_F(DesktopAppTest, AStillFrameDrawsNothingButItsPictureReadsBack) {
    ASSERT_TRUE(app->Frame(1.0f / 60.0f));
    EXPECT_TRUE(app->Renderer().Drew());
    app->Present();
    // The first picture is smoothed on the frame after it; then nothing changes.
    for (int frame = 0; frame < 2; ++frame) {
        ASSERT_TRUE(app->Frame(1.0f / 60.0f));
        app->Present();
    }
    ASSERT_TRUE(app->Frame(1.0f / 60.0f));
    EXPECT_FALSE(app->Renderer().Drew());
    Picture picture = app->ReadBack();
    EXPECT_EQ(PixelAt(picture.rgba.data(), picture.size, picture.size.x / 2, 1), (Rgba{255, 255, 255, 255}));
    app->Present();

    runtime.FindObjectsOfType<Image>().front()->color = Color{0.0f, 1.0f, 0.0f, 1.0f};
    ASSERT_TRUE(app->Frame(1.0f / 60.0f));
    EXPECT_TRUE(app->Renderer().Drew());
    picture = app->ReadBack();
    EXPECT_EQ(PixelAt(picture.rgba.data(), picture.size, picture.size.x / 2, 1), (Rgba{0, 255, 0, 255}));
}

// Laying the interface out costs more than drawing nothing: a still frame
// reuses what the last one laid out, and any change to what the interface
// shows lays it out once again.
TEST_F(DesktopAppTest, AStillInterfaceIsLaidOutAgainOnlyWhenSomethingInItChanges) {
    Image& panel = *runtime.FindObjectsOfType<Image>().front();
    GameObject& label = panel.GetGameObject().CreateChild("Label");
    label.AddComponent<RectTransform>().SetSizeDelta({200.0f, 60.0f});
    Text& text = label.AddComponent<Text>();
    text.text = "Calm";
    CanvasGroup& group = panel.GetGameObject().AddComponent<CanvasGroup>();
    const auto layouts = [this] { return app->Renderer().Interface().Layouts(); };
    const auto frames = [this](int count) {
        for (int frame = 0; frame < count; ++frame) {
            ASSERT_TRUE(app->Frame(1.0f / 60.0f));
            app->Present();
        }
    };
    frames(1);
    const int first = layouts();
    EXPECT_GE(first, 1);
    frames(5);
    EXPECT_EQ(layouts(), first);

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"colour",
         [&] {
             panel.color = Color{0.0f, 1.0f, 0.0f, 1.0f};
         }},
        {"text", [&] { text.text = "Still calm"; }},
        {"font size", [&] { text.fontSize = 48.0f; }},
        {"size",
         [&] {
             label.GetComponent<RectTransform>()->SetSizeDelta({240.0f, 60.0f});
         }},
        {"turn",
         [&] {
             label.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 10.0f});
         }},
        {"fade", [&] { group.SetAlpha(0.5f); }},
        {"canvas scale",
         [&] {
             runtime.FindObjectsOfType<Canvas>().front()->referenceResolution = {720.0f, 1280.0f};
         }},
        {"hidden", [&] { label.SetActive(false); }},
        {"disabled", [&] { panel.SetEnabled(false); }},
    };
    for (const auto& [name, change] : changes) {
        const int before = layouts();
        const std::uint64_t shown = app->Renderer().Interface().Fingerprint();
        change();
        frames(1);
        EXPECT_EQ(layouts(), before + 1) << name;
        // Laid out with the change, not from what was kept of the last layout.
        EXPECT_NE(app->Renderer().Interface().Fingerprint(), shown) << name;
        frames(3);
        EXPECT_EQ(layouts(), before + 1) << name << ", then still";
    }
}

// The game's own loop slows down only while nothing much moves and no one
// has touched the game for half a second of frames.
TEST_F(DesktopAppTest, RestsWhileNothingButSmallThingsMoveAndNoOneTouchesIt) {
    // The frames run until the loop would rest (at most a hundred).
    const auto framesUntilRest = [this] {
        int frames = 0;
        for (; frames < 100 && !app->Resting(); ++frames) {
            EXPECT_TRUE(app->Frame(1.0f / 60.0f));
            app->Present();
        }
        return frames;
    };
    ASSERT_TRUE(app->Frame(1.0f / 60.0f));
    app->Present();
    EXPECT_FALSE(app->Resting());
    // The window's own events of its first frames count as input too.
    const int first = framesUntilRest();
    EXPECT_GE(first, 20);
    EXPECT_LT(first, 100);
    EXPECT_FALSE(app->Renderer().Drew());

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    key.key.keysym.scancode = SDL_SCANCODE_A;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    ASSERT_TRUE(app->Frame(1.0f / 60.0f));
    EXPECT_FALSE(app->Resting());
    const int afterKey = framesUntilRest();
    EXPECT_GE(afterKey, 20);
    EXPECT_LE(afterKey, 40);

    // Half the window changing is no small thing.
    runtime.FindObjectsOfType<Image>().front()->color = Color{0.0f, 1.0f, 0.0f, 1.0f};
    ASSERT_TRUE(app->Frame(1.0f / 60.0f));
    EXPECT_TRUE(app->Renderer().Drew());
    EXPECT_FALSE(app->Resting());
}

TEST_F(DesktopAppTest, TheLastFrameIsReadBackTopRowFirstAndSavedAsItShows) {
    ASSERT_TRUE(app->Frame(1.0f / 60.0f));
    const Picture picture = app->ReadBackLastFrame();
    ASSERT_EQ(picture.size, app->Window().DrawableSize());
    const glm::ivec2 size = picture.size;
    ASSERT_EQ(picture.rgba.size(), static_cast<std::size_t>(size.x * size.y * 4));
    EXPECT_EQ(PixelAt(picture.rgba.data(), size, size.x / 2, 1), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(PixelAt(picture.rgba.data(), size, size.x / 2, size.y - 2), (Rgba{255, 0, 0, 255}));
    // Without its renderer the window draws no more, and asking it to is harmless.
    app->Draw();

    const auto file =
        std::filesystem::temp_directory_path() / ("quillmere-readback-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(Screenshot::WritePng(picture, file));
    int width = 0, height = 0, channels = 0;
    unsigned char* saved = stbi_load(file.c_str(), &width, &height, &channels, 4);
    std::filesystem::remove(file);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(glm::ivec2(width, height), size);
    EXPECT_TRUE(std::equal(picture.rgba.begin(), picture.rgba.end(), saved));
    stbi_image_free(saved);
}

// Xvfb runs no window manager, so a change of full screen is asked for and
// never carried out: the window keeps its size on the server, and every
// frame after each change must fit that window, not the screen SDL expects.
TEST_F(DesktopAppTest, AfterEveryChangeOfFullScreenTheFrameFitsTheWindowTheServerHas) {
    ASSERT_TRUE(app->Frame(1.0f / 60.0f));
    const glm::ivec2 before = app->Window().DrawableSize();
    for (int change = 0; change < 2; ++change) {
        SCOPED_TRACE(change == 0 ? "into full screen" : "back out");
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&key);
        key.type = SDL_KEYUP;
        SDL_PushEvent(&key);
        ASSERT_TRUE(app->Frame(1.0f / 60.0f));
        ASSERT_TRUE(app->Frame(1.0f / 60.0f));
        const std::optional<glm::ivec2> server = ServerWindowSize::Of(app->Window().Handle());
        ASSERT_TRUE(server) << "an X11 display";
        EXPECT_EQ(*server, before) << "no window manager carried the change out";
        EXPECT_EQ(app->Window().DrawableSize(), *server);
        const Screen& screen = runtime.Get<Screen>();
        EXPECT_EQ(glm::ivec2(screen.Width(), screen.Height()), *server);
        const Picture picture = app->ReadBack();
        ASSERT_EQ(picture.size, *server);
        EXPECT_EQ(PixelAt(picture.rgba.data(), picture.size, picture.size.x / 2, 1), (Rgba{255, 255, 255, 255}));
        EXPECT_EQ(PixelAt(picture.rgba.data(), picture.size, picture.size.x / 2, picture.size.y - 2),
                  (Rgba{255, 0, 0, 255}))
            << "the whole scene in the window, not its corner of a larger one";
    }
}

// A scene drawn again frame after frame, whose frames take too long, is drawn
// at a lower scale; as soon as it stands still it is drawn once more, at full
// scale, and the next turn starts small at once, from the times the last took.
TEST_F(DesktopAppTest, AMovingSceneFollowsItsFrameTimeAndAStillOneIsSharp) {
    Transform& eye = Camera::Main()->GetTransform();
    ASSERT_TRUE(app->Frame(1.0f / 60.0f));
    int turned = 0;
    const auto turn = [&] {
        eye.SetPosition({0.01f * static_cast<float>(++turned), 0.0f, 0.0f});
        EXPECT_TRUE(app->Frame(1.0f / 60.0f));
        // A machine on which the scene's pixels cost 40 ms at full scale.
        const float scale = app->Renderer().Stats().sceneScale;
        app->Renderer().FrameTook(4.0 + 40.0 * static_cast<double>(scale) * scale);
    };
    for (int frame = 0; frame < 8; ++frame) turn();
    EXPECT_LT(app->Renderer().Stats().sceneScale, 0.8f);
    EXPECT_GE(app->Renderer().Stats().sceneScale, 0.5f);
    int redraws = app->Renderer().Stats().sceneRedraws;
    ASSERT_TRUE(app->Frame(1.0f / 60.0f));
    EXPECT_EQ(app->Renderer().Stats().sceneScale, 1.0f);
    EXPECT_EQ(app->Renderer().Stats().sceneRedraws, redraws + 1) << "the still scene is drawn sharp at once";
    ASSERT_TRUE(app->Frame(1.0f / 60.0f));
    EXPECT_EQ(app->Renderer().Stats().sceneRedraws, redraws + 1) << "and then kept";
    turn();
    EXPECT_LT(app->Renderer().Stats().sceneScale, 0.8f) << "the first frame of the next turn";
}

// While whole pictures follow one another (the view turning), the interface
// comes from its kept picture, laid over the scene in the pass that scales
// it; the picture looks as the interface drawn over the scene does, and the
// first still frame after it draws the window as a still picture always was.
TEST_F(DesktopAppTest, WhileTheViewTurnsTheInterfaceIsLaidOnFromItsKeptPicture) {
    GameObject& veil = runtime.FindObjectsOfType<Canvas>().front()->GetGameObject().CreateChild("Veil");
    auto& rect = veil.AddComponent<RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.25f});
    rect.SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
    veil.AddComponent<Image>().color = Color{0.0f, 0.0f, 1.0f, 0.5f};
    for (int frame = 0; frame < 4; ++frame) {
        ASSERT_TRUE(app->Frame(1.0f / 60.0f));
        app->Present();
    }
    const Picture still = app->ReadBack();
    const glm::ivec2 size = still.size;
    const auto near = [&](const Picture& picture, int x, int y) {
        const Rgba a = PixelAt(picture.rgba.data(), size, x, y), b = PixelAt(still.rgba.data(), size, x, y);
        for (int c = 0; c < 3; ++c)
            if (std::abs(a[c] - b[c]) > 1) return false;
        return true;
    };
    ASSERT_EQ(PixelAt(still.rgba.data(), size, size.x / 2, size.y - 2), (Rgba{127, 0, 128, 255}));

    // The scene shows only the camera's clear colour, so wherever the camera
    // goes the picture must stay; slow frames scale the scene down as well.
    Transform& eye = Camera::Main()->GetTransform();
    const int keptBefore = app->Renderer().Stats().keptInterfaces;
    for (int frame = 0; frame < 6; ++frame) {
        eye.SetPosition({0.01f * static_cast<float>(frame + 1), 0.0f, 0.0f});
        ASSERT_TRUE(app->Frame(1.0f / 60.0f));
        const Picture moving = app->ReadBack();
        app->Present();
        app->Renderer().FrameTook(frame < 3 ? 5.0 : 40.0);
        for (const glm::ivec2 at : {glm::ivec2(size.x / 2, 1), glm::ivec2(size.x / 2, size.y / 2 + 4),
                                    glm::ivec2(size.x / 2, size.y - 2), glm::ivec2(1, size.y - 2)})
            EXPECT_TRUE(near(moving, at.x, at.y)) << "frame " << frame << " at " << at.x << ", " << at.y;
    }
    EXPECT_GE(app->Renderer().Stats().keptInterfaces, keptBefore + 4);
    // The kept picture holds the rows of the veil and the panel, not those between them.
    const int veilRows = size.y / 4, panelRows = size.y / 2;
    const glm::ivec2 kept = app->Renderer().Interface().Kept().Size();
    EXPECT_EQ(kept.x, size.x);
    EXPECT_GE(kept.y, veilRows + panelRows);
    EXPECT_LT(kept.y, size.y - size.y / 8);

    // The sharp scene and its smoothing may still change the picture; then
    // one frame draws the still picture, without the kept interface.
    Picture last;
    int drawn = 0;
    bool lastKept = true;
    for (; drawn < 6; ++drawn) {
        const int kept = app->Renderer().Stats().keptInterfaces;
        ASSERT_TRUE(app->Frame(1.0f / 60.0f));
        if (!app->Renderer().Drew()) break;
        lastKept = app->Renderer().Stats().keptInterfaces > kept;
        last = app->ReadBack();
        app->Present();
    }
    EXPECT_LE(drawn, 3);
    EXPECT_FALSE(lastKept);
    EXPECT_EQ(last.rgba, still.rgba) << "a still picture as it always was";
    // Held a while for the next turn, and let go once a second passed without it.
    EXPECT_NE(app->Renderer().Interface().Kept().Size(), glm::ivec2(0));
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_TRUE(app->Frame(1.0f / 60.0f));
        app->Present();
    }
    EXPECT_EQ(app->Renderer().Interface().Kept().Size(), glm::ivec2(0));
}

// A see-through sheet sliding over a good part of the scene (as snow falling
// over the board does) changes much of the window but not all of it: the
// interface, which does not change meanwhile, is laid on from its kept
// picture rather than drawn again over all those pixels.
TEST_F(DesktopAppTest, OverMuchOfTheWindowTheInterfaceIsLaidOnFromItsKeptPicture) {
    const glm::ivec2 size = app->Window().DrawableSize();
    const float halfHeight = 5.0f * std::tan(glm::radians(Camera::Main()->FieldOfView() * 0.5f));
    const float halfWidth = halfHeight * static_cast<float>(size.x) / static_cast<float>(size.y);
    GameObject& sheet = runtime.CreateObject("Sheet");
    auto& sprite = sheet.AddComponent<SpriteRenderer>();
    // A third of the window's width, from top to bottom.
    sprite.size = {halfWidth * 0.66f, halfHeight * 3.0f};
    sprite.color = Color{0.0f, 1.0f, 0.0f, 0.5f};
    const auto place = [&](float x) { sheet.GetTransform().SetPosition({-halfWidth * 0.3f + x, 0.0f, 5.0f}); };
    place(0.0f);
    for (int frame = 0; frame < 4; ++frame) {
        ASSERT_TRUE(app->Frame(1.0f / 60.0f));
        app->Present();
    }
    app->Renderer().SetPassTiming(true);
    const RenderStats before = app->Renderer().Stats();
    constexpr int Frames = 6;
    for (int frame = 0; frame < Frames; ++frame) {
        place(0.02f * static_cast<float>(frame + 1));
        ASSERT_TRUE(app->Frame(1.0f / 60.0f));
        app->Present();
        app->Renderer().FrameTook(5.0);
    }
    const RenderStats& after = app->Renderer().Stats();
    EXPECT_EQ(after.wholePictures - before.wholePictures, 0) << "the sheet leaves part of the window as it was";
    EXPECT_GE(after.keptInterfaces - before.keptInterfaces, Frames - 1);
    const auto interface = static_cast<std::size_t>(Pass::Interface);
    const std::int64_t shaded = after.passes[interface].fragments - before.passes[interface].fragments;
    // The panel covers half the window: its kept picture is drawn once, not again every frame.
    EXPECT_LT(shaded, static_cast<std::int64_t>(size.x) * size.y) << "the unchanged interface is not drawn again";
}

TEST(Screenshot, APictureWithoutPixelsIsNotWritten) {
    const auto file = std::filesystem::temp_directory_path() / ("quillmere-empty-" + std::to_string(getpid()) + ".png");
    Picture empty;
    EXPECT_FALSE(Screenshot::WritePng(empty, file));
    Picture short_;
    short_.size = {4, 4};
    short_.rgba.assign(8, 255);
    EXPECT_FALSE(Screenshot::WritePng(short_, file));
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
} // namespace engine::sdl

#endif
