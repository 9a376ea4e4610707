#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Color.h"
#include "engine/PostProcessProfile.h"
#include "platform/sdl/ChangedArea.h"
#include "platform/sdl/ChangedSet.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/InterfaceRenderer.h"
#include "platform/sdl/MeshCache.h"
#include "platform/sdl/PassClock.h"
#include "platform/sdl/RenderList.h"
#include "platform/sdl/RenderTarget.h"
#include "platform/sdl/ScalePolicy.h"
#include "platform/sdl/ShadowMap.h"
#include "platform/sdl/TextureStore.h"
#include "platform/sdl/WorldOverlay.h"

namespace engine {
class Runtime;
class Camera;
class RenderSettings;
} // namespace engine

namespace engine::sdl {

struct RenderStats {
    int frames = 0;
    // Frames in which the settled opaque scene, and the sun's shadow map, were drawn again.
    int sceneRedraws = 0;
    int shadowRedraws = 0;
    // Frames in which what moved lately and the see-through layer (sprites,
    // lines, particles) were drawn again over the kept scene.
    int layerRedraws = 0;
    // Frames in which the window's picture (scaled scene, grading, interface) was drawn again.
    int finalRedraws = 0;
    // Those of them in which every pixel of the window's picture was drawn again.
    int wholePictures = 0;
    // Those of them with the interface laid on from its kept picture.
    int keptInterfaces = 0;
    int instances = 0;
    // The render scale the last frame's scene was drawn at.
    float sceneScale = 1.0f;
    // Draws and triangles of each pass so far, and their time when timed.
    PassClock::Costs passes{};
};

// Draws what the engine holds, knowing nothing of the game. Per frame:
//   1. the sun's shadow map, only when a shadow caster changed;
//   2. the settled opaque meshes (instanced per shared mesh), lit by a
//      directional sun and a sky/ground ambient with soft shadows, into an
//      offscreen picture at the render scale, then a light edge smoothing;
//      both only when something they show changed, as the board stands still
//      most of the time, and the smoothing only once the scene stands still;
//   3. the opaque meshes that moved lately (a dragged tile, a rising hex),
//      then the see-through meshes, sprites, lines and particles, over a copy
//      of that picture and against its depth, again only when they or the
//      picture under them changed;
//   4. the picture scaled to the window with the post-processing volume's grading;
//   5. the interface on top; while whole pictures follow one another (the
//      view turning, the weather fading), from a picture of it kept while
//      it does not change, laid on in the pass of step 4.
// Steps 4 and 5 draw into the window, and only when something changed: a
// frame without any change leaves the window showing what it showed.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Builds the shaders and the glyph atlas; false when a shader fails.
    bool Initialise();
    void Render(Runtime& runtime, glm::ivec2 drawableSize);
    // Whether the last Render drew a new picture into the window's back buffer, to be presented.
    bool Drew() const { return m_Drew; }
    // Whether the last frame only changed a few small things (a mote, a
    // mark): no scene drawn again and a small share of the window.
    bool Calm() const { return m_Calm; }
    // Told after every swap of the window's buffers.
    void Presented();
    // Whether the scene is moving, so the time its frames take is worth telling.
    bool WantsFrameTime() const { return m_Moving; }
    // How long the last frame took, from its start to its picture finished.
    void FrameTook(double milliseconds);
    // Only clears the window: the floor that frame times are read against.
    void Clear(glm::ivec2 drawableSize, Color color);

    // Redraws the cached scene every frame (for measuring the worst case).
    void SetAlwaysRedraw(bool always) { m_AlwaysRedraw = always; }
    // Times each pass of the drawing, finishing the GL's work between them (for measuring only).
    void SetPassTiming(bool timing) { m_Clock.SetTiming(timing); }
    void Invalidate() {
        m_SceneHash = 0;
        m_ShadowHash = 0;
        m_LayerKept = false;
        m_FinalHash = 0;
        m_InterfaceKept = false;
    }
    // The window's picture is drawn again on the next frame (it was uncovered, or is to be read back).
    void InvalidateWindow() {
        m_FinalHash = 0;
        m_WindowMatches = false;
    }

    TextureStore& Textures() { return *m_Textures; }
    // The sun's shadow map as it stands, read back (for checks).
    std::vector<std::uint16_t> ShadowDepths() const { return m_Shadow->ReadDepths(); }
    // The settled scene's depth as it stands, read back (for checks).
    std::vector<std::uint32_t> SceneDepths() const;
    const RenderStats& Stats() const { return m_Stats; }
    const InterfaceRenderer& Interface() const { return *m_Interface; }

private:
    struct View {
        glm::mat4 viewProjection{1.0f};
        glm::vec3 position{0.0f};
        glm::vec3 right{1.0f, 0.0f, 0.0f};
        glm::vec3 up{0.0f, 1.0f, 0.0f};
        glm::ivec4 viewport{0};
        Color clear;
        std::uint32_t mask = 0xFFFFFFFFu;
    };
    View MakeView(const Camera* camera, const RenderSettings& settings, glm::ivec2 sceneSize, float scale) const;
    // What moves in this frame, from the fingerprints of its view, its board and its light.
    Motion MotionOf(std::uint64_t view, std::uint64_t board, std::uint64_t light);
    // Chooses the scale the scene is drawn at for this frame's motion.
    void FollowFrameTime(Motion motion, bool changed);
    static void SetPart(GlProgram& program, const RenderTarget& source, glm::ivec2 used);
    void UpdateShadows(const RenderSettings& settings);
    // What the layer over the settled picture holds, each with the scene pixels it covers.
    std::vector<ChangedArea::Item> LayerItems(const View& view);
    static PixelRect OnScreen(const View& view, const glm::vec3* points, int count);
    // The window in bands of whole rows, each with whether the interface reaches into it.
    std::vector<std::pair<PixelRect, bool>> InterfaceRows(glm::ivec2 drawableSize) const;
    PixelRect OnScreen(const View& view, const std::shared_ptr<const Mesh>& mesh, const MeshInstance& instance);
    static void Scissor(const PixelRect& area);
    // Whether the window's back buffer still holds, after a swap, the picture it was given before it.
    void CheckWindowKeeps(glm::ivec2 drawableSize);
    // The window's back buffer holds the whole picture a frame drew straight into it.
    void KeptByWindow(glm::ivec2 drawableSize);
    static std::vector<std::uint8_t> WindowRow(glm::ivec2 drawableSize);
    // Gives the window the whole kept picture.
    void ToWindow(glm::ivec2 drawableSize);
    void DrawSettled(Runtime& runtime, const View& view, const RenderSettings& settings);
    void DrawOpaque(Runtime& runtime, const View& view, const RenderSettings& settings,
                    const std::vector<MeshBatch>& batches);
    void Smooth();
    void DrawLayer(Runtime& runtime, const View& view, const RenderSettings& settings, const RenderTarget& under,
                   const PixelRect& area);
    void SetLighting(const View& view, const RenderSettings& settings);
    // The variant of the lit program an instance is drawn with.
    int LitVariantOf(const MeshInstance& instance, unsigned texture) const;
    // Makes the variant current, built on first use and given the lighting
    // as last set; false when it does not build.
    bool UseLit(int variant);
    void DrawBatch(const MeshBatch& batch, unsigned texture, bool depthOnly);
    void DrawInstances(const GpuMesh& gpu, const MeshInstance* instances, std::size_t count);
    void DrawOverlay(const View& view);
    // Draws the scene's picture, graded, into the picture's framebuffer (0:
    // the window), with the kept interface picture over it when asked.
    void Composite(const RenderTarget& source, glm::ivec2 used, const PostProcessProfile& grade, unsigned picture,
                   glm::ivec2 drawableSize, const PixelRect& area, bool withInterface);
    static void SetGrade(GlProgram& program, const PostProcessProfile& grade, glm::ivec2 drawableSize);
    // Grades the scene's picture at its own size into the graded picture.
    void GradeSmall(const RenderTarget& source, glm::ivec2 used, const PostProcessProfile& grade,
                    glm::ivec2 drawableSize);
    // Where the picture the window is drawn from differs from the one it was
    // last drawn from, read back and compared tile by tile; unknown the
    // first time, or when the window is drawn from it in another way (`look`).
    std::optional<PixelRegion> ShownChange(const RenderTarget& shown, glm::ivec2 used, std::uint64_t look);
    unsigned MaterialTexture(Runtime& runtime, const std::string& name) const;

    std::unique_ptr<TextureStore> m_Textures;
    std::unique_ptr<MeshCache> m_Meshes;
    std::unique_ptr<ShadowMap> m_Shadow;
    std::unique_ptr<InterfaceRenderer> m_Interface;
    // The lit program's variants, one per combination of these, each built when first drawn with.
    static constexpr int LitUnlit = 1;
    static constexpr int LitTextured = 2;
    static constexpr int LitShadows = 4;
    static constexpr int LitFog = 8;
    static constexpr int LitVariants = 16;
    struct LitProgram {
        GlProgram program;
        bool tried = false;
        bool built = false;
        // The version of the lighting its uniforms were last given.
        std::uint64_t lighting = 0;
    };
    // The lighting the lit program's variants are given, and its version.
    struct Lighting {
        glm::mat4 viewProjection{1.0f};
        glm::vec3 camera{0.0f};
        glm::vec3 sunDirection{0.0f};
        glm::vec3 sunColor{0.0f};
        glm::vec3 sky{0.0f};
        glm::vec3 ground{0.0f};
        glm::vec3 fogColor{0.0f};
        glm::vec2 fogRange{0.0f};
        bool fog = false;
    };
    LitProgram m_Lit[LitVariants];
    Lighting m_Lighting;
    std::uint64_t m_LightingVersion = 0;
    GlProgram m_Depth;
    GlProgram m_WorldQuad;
    GlProgram m_Smooth;
    // The passes that finish the window's picture, one per combination of these.
    static constexpr int FinishGrade = 1;
    static constexpr int FinishInterface = 2;
    static constexpr int FinishExact = 4;
    static constexpr int FinishVariants = 8;
    GlProgram m_Finish[FinishVariants];
    RenderTarget m_Scene;
    RenderTarget m_Smoothed;
    // Draws into the textures of the two above.
    RenderTarget m_Layered;
    // The settled depth under what moves, while the layer draws over it; as
    // large as the largest part that needed it, let go once nothing moves.
    RenderTarget m_DepthAside;
    // The largest share (one in so many) of the scene's picture whose depth is kept aside.
    static constexpr int LargestAside = 4;
    // The window's finished picture (scene, grading, interface), kept so a
    // frame can draw only what changed, where the window's own buffer does not keep it.
    RenderTarget m_Final;
    // The scene's picture graded at its own size, while it is drawn small.
    RenderTarget m_Graded;
    // A fingerprint of each tile of the picture the window was last drawn
    // from while the scene was small, and how it was drawn from it.
    static constexpr int ShownTile = 8;
    std::vector<std::uint64_t> m_ShownTiles;
    std::uint64_t m_ShownLook = 0;
    // The size of the scene's part in the last frame, while it was small.
    glm::ivec2 m_ShownUsed{0};
    ChangedArea m_LayerArea;
    // The shadow map's texels of each caster, to draw again only those of casters that changed.
    ChangedSet m_CasterTexels;
    ChangedArea m_InterfaceArea;
    // The interface is kept while its rows leave more than this share (one in so many) of the window's free.
    static constexpr int KeptRowsShare = 8;
    // A calm frame changes at most this share (one in so many) of the window.
    static constexpr int CalmShare = 8;
    // A frame that draws at least this share (one in so many) of the window
    // lays the interface on from its picture: snow strewn over the board
    // changes a quarter of it or so, much of that under the interface.
    static constexpr int LargeShare = 8;
    ScalePolicy m_Policy;
    float m_MotionScale = 1.0f;
    // The last frame's motion, whether it drew the scene again only for a new scale, and whether its time is due.
    Motion m_Motion = Motion::Still;
    bool m_Rescaled = false;
    bool m_TimeDue = false;
    std::uint64_t m_LastView = 0;
    std::uint64_t m_LastBoard = 0;
    std::uint64_t m_LastLight = 0;
    std::uint64_t m_LastMoving = 0;
    bool m_Moving = false;
    bool m_Calm = false;
    glm::ivec2 m_SceneUsed{0};
    // Some drivers keep the back buffer's picture from swap to swap, others
    // swap in another buffer. It is read back after the first swaps to know.
    enum class Keeps { Unknown, Yes, No };
    static constexpr int WindowChecks = 3;
    Keeps m_WindowKeeps = Keeps::Unknown;
    int m_WindowChecks = 0;
    // A row across the middle of the last whole picture given while that is not known.
    std::vector<std::uint8_t> m_GivenRow;
    // Whether the window's back buffer was last given the whole kept picture, and a swap since asks to check it.
    bool m_WindowMatches = false;
    bool m_AwaitingCheck = false;
    // Whether the layer holds a picture, and the version of the scene's picture under it.
    bool m_LayerKept = false;
    std::uint64_t m_LayerPicture = 0;
    RenderList m_List;
    WorldOverlay m_Overlay;
    unsigned m_EmptyArray = 0;
    unsigned m_OverlayArray = 0;
    unsigned m_OverlayBuffer = 0;
    std::uint64_t m_SceneHash = 0;
    std::uint64_t m_ShadowHash = 0;
    std::uint64_t m_FinalHash = 0;
    // Counts the changes of the scene's picture (a redraw, or its smoothing).
    std::uint64_t m_PictureVersion = 0;
    bool m_Unsmoothed = false;
    // The very first picture is shown unsmoothed too: the smoothing waits for
    // the next frame, so the window shows the game that much sooner.
    bool m_RedrewLastFrame = true;
    bool m_Drew = false;
    // Whether the last frame drew most of the window, and whether the window
    // shows pixels laid on with the kept interface picture.
    bool m_LargeLastFrame = false;
    bool m_FromKeptInterface = false;
    // Whether the interface's kept picture shows the interface as the last frame laid it out.
    bool m_InterfaceKept = false;
    bool m_HasShadows = false;
    bool m_AlwaysRedraw = false;
    bool m_ReportedError = false;
    PassClock m_Clock;
    RenderStats m_Stats;
};

} // namespace engine::sdl
