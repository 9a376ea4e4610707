#include "platform/sdl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/PostProcessVolume.h"
#include "engine/RenderSettings.h"
#include "engine/Runtime.h"
#include "engine/ScreenCapture.h"
#include "engine/SpriteRegistry.h"
#include "platform/sdl/Fingerprint.h"
#include "platform/sdl/Shaders.h"

namespace engine::sdl {

namespace {

glm::vec3 Rgb(Color c) {
    return {c.r, c.g, c.b};
}

void Hash(Fingerprint& f, const RenderSettings& settings) {
    f.Add(settings.RenderScale());
    f.Add(settings.SunDirection());
    for (const Color& c : {settings.ambientColor, settings.skyColor, settings.sunColor, settings.fogColor}) f.Add(c);
    f.Add(settings.sunIntensity);
    f.Add(settings.fog);
    f.Add(settings.fogStart);
    f.Add(settings.fogEnd);
}

void Hash(Fingerprint& f, const PostProcessProfile& grade) {
    f.Add(grade.tint);
    f.Add(grade.saturation);
    f.Add(grade.contrast);
    f.Add(grade.vignetteIntensity);
}

// The post-processing of every active volume, each already blended by its
// weight, applied one after the other.
PostProcessProfile Grade(Runtime& runtime) {
    PostProcessProfile total;
    for (PostProcessVolume* volume : runtime.FindObjectsOfType<PostProcessVolume>()) {
        const PostProcessProfile p = volume->Effective();
        total.tint = {total.tint.r * p.tint.r, total.tint.g * p.tint.g, total.tint.b * p.tint.b, 1.0f};
        total.saturation *= p.saturation;
        total.contrast *= p.contrast;
        total.vignetteIntensity = std::max(total.vignetteIntensity, p.vignetteIntensity);
    }
    return total;
}

bool Neutral(const PostProcessProfile& p) {
    return p.tint == Color::White() && p.saturation == 1.0f && p.contrast == 1.0f && p.vignetteIntensity <= 0.0f;
}

} // namespace

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() {
    if (m_EmptyArray) glDeleteVertexArrays(1, &m_EmptyArray);
    if (m_OverlayArray) glDeleteVertexArrays(1, &m_OverlayArray);
    if (m_OverlayBuffer) glDeleteBuffers(1, &m_OverlayBuffer);
}

bool GlRenderer::Initialise() {
    // The fullest variant of the lit program is built now, so a fault in its sources shows at once.
    bool ok = UseLit(LitTextured | LitShadows | LitFog);
    ok = m_Depth.Build("depth", Shaders::DepthVertex, Shaders::DepthFragment) && ok;
    ok = m_WorldQuad.Build("world quad", Shaders::WorldQuadVertex, Shaders::WorldQuadFragment) && ok;
    ok = m_Smooth.Build("smooth", Shaders::FullScreenVertex, Shaders::SmoothFragment) && ok;
    for (int variant = 0; variant < FinishVariants; ++variant) {
        std::string source;
        if (variant & FinishGrade) source += "#define GRADE\n";
        if (variant & FinishInterface) source += "#define INTERFACE\n";
        if (variant & FinishExact) source += "#define EXACT\n";
        source += Shaders::FinishFragment;
        ok = m_Finish[variant].Build("finish " + std::to_string(variant), Shaders::FullScreenVertex, source.c_str()) &&
             ok;
    }
    if (!ok) return false;
    m_Textures = std::make_unique<TextureStore>();
    m_Meshes = std::make_unique<MeshCache>();
    m_Shadow = std::make_unique<ShadowMap>(1024);
    m_Interface = std::make_unique<InterfaceRenderer>();
    if (!m_Interface->Initialise()) return false;

    // A core profile draws nothing without a bound vertex array, even when
    // the vertex shader makes its own corners.
    glGenVertexArrays(1, &m_EmptyArray);
    glGenVertexArrays(1, &m_OverlayArray);
    glGenBuffers(1, &m_OverlayBuffer);
    glBindVertexArray(m_OverlayArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_OverlayBuffer);
    const GLsizei stride = 9 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(7 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

void GlRenderer::Clear(glm::ivec2 drawableSize, Color color) {
    RenderTarget::BindWindow(drawableSize);
    glClearColor(color.r, color.g, color.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_Drew = true;
    m_WindowMatches = false;
}

GlRenderer::View GlRenderer::MakeView(const Camera* camera, const RenderSettings& settings, glm::ivec2 sceneSize,
                                      float scale) const {
    View view;
    view.clear = settings.skyColor;
    view.viewport = {0, 0, sceneSize.x, sceneSize.y};
    if (!camera) return view;
    // A camera left at its default black background shows the sky colour.
    if (camera->BackgroundColor() != Color::Black()) view.clear = camera->BackgroundColor();
    view.viewProjection = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
    const Transform& transform = camera->GetTransform();
    view.position = transform.Position();
    view.right = transform.Right();
    view.up = transform.Up();
    view.mask = camera->CullingMask().value;
    const auto pixels = camera->PixelRect();
    view.viewport = {static_cast<int>(std::round(pixels.x * scale)), static_cast<int>(std::round(pixels.y * scale)),
                     std::max(1, static_cast<int>(std::round(pixels.width * scale))),
                     std::max(1, static_cast<int>(std::round(pixels.height * scale)))};
    return view;
}

void GlRenderer::Render(Runtime& runtime, glm::ivec2 drawableSize) {
    ++m_Stats.frames;
    m_Clock.BeginFrame(Pass::Prepare);
    const RenderSettings& settings = runtime.Get<RenderSettings>();
    const glm::ivec2 sceneSize =
        glm::max(glm::ivec2(glm::round(glm::vec2(drawableSize) * settings.RenderScale())), glm::ivec2(1));
    bool resized = m_Scene.Resize(sceneSize, true);
    resized = m_Smoothed.Resize(sceneSize, false) || resized;

    const Camera* camera = Camera::Main();
    if (camera) {
        m_List.Build(runtime, camera->CullingMask().value, camera->WorldToCameraMatrix());
    } else {
        m_List.Build(runtime, 0u);
    }
    m_Stats.instances = m_List.InstanceCount();
    UpdateShadows(settings);

    // What the settled scene shows, whatever the scale it is drawn at.
    Fingerprint scene;
    scene.Add(m_List.SettledHash());
    scene.Add(m_ShadowHash);
    const View full = MakeView(camera, settings, sceneSize, settings.RenderScale());
    scene.Add(full.viewProjection);
    scene.Add(full.viewport);
    scene.Add(full.clear);
    scene.Add(sceneSize);
    Hash(scene, settings);
    const bool changed = resized || m_AlwaysRedraw || scene.Value() != m_SceneHash;
    const PostProcessProfile grade = Grade(runtime);
    Fingerprint looking, board, light;
    looking.Add(full.viewProjection);
    looking.Add(full.viewport);
    board.Add(m_List.SettledHash());
    board.Add(m_ShadowHash);
    Hash(light, settings);
    Hash(light, grade);
    const Motion motion = MotionOf(looking.Value(), board.Value(), light.Value());
    FollowFrameTime(resized ? Motion::Still : motion, changed);
    // While the scene moves it may be drawn into a smaller part of the
    // pictures, which the composite scales up.
    const glm::ivec2 used =
        glm::clamp(glm::ivec2(glm::round(glm::vec2(sceneSize) * m_MotionScale)), glm::ivec2(1), sceneSize);
    const View view =
        used == sceneSize ? full : MakeView(camera, settings, used, settings.RenderScale() * m_MotionScale);
    m_Stats.sceneScale = settings.RenderScale() * m_MotionScale;
    const bool redraw = changed || used != m_SceneUsed;
    m_Rescaled = redraw && !changed;
    m_SceneUsed = used;
    if (redraw) {
        DrawSettled(runtime, view, settings);
        m_SceneHash = scene.Value();
        ++m_Stats.sceneRedraws;
        ++m_PictureVersion;
        // While the scene keeps changing from frame to frame the edge
        // smoothing waits: motion hides the steps, and the pass costs a good
        // part of a redraw. It runs on the first frame that stands still.
        m_Unsmoothed = m_RedrewLastFrame && !m_AlwaysRedraw;
        if (!m_Unsmoothed) Smooth();
    } else if (m_Unsmoothed) {
        Smooth();
        m_Unsmoothed = false;
        ++m_PictureVersion;
    }
    m_RedrewLastFrame = redraw;

    const RenderTarget* scenePicture = m_Unsmoothed ? &m_Scene : &m_Smoothed;
    const RenderTarget* source = scenePicture;
    // The layer goes into whichever of the two pictures the settled scene
    // does not show from: the other holds the scene unsmoothed, no longer
    // needed once smoothed, or the smoothing not yet made. It tests against
    // the scene's own depth.
    m_Layered.Share(sceneSize, (m_Unsmoothed ? m_Smoothed : m_Scene).Colour(), m_Scene.Depth());
    // The scene's pixels that look different from the last frame's.
    PixelRegion sceneChange;
    if (camera) m_Overlay.Build(runtime, *m_Textures, view.position, view.right, view.up, view.mask);
    if (camera && (!m_List.Moving().empty() || !m_List.Transparent().empty() || !m_Overlay.Empty())) {
        // What moves, and the see-through layer, go over a copy of the
        // settled picture, itself kept while nothing in it or under it
        // changed; where only some of them changed, only their pixels are
        // copied and drawn again.
        const PixelRegion moved = m_LayerArea.Update(LayerItems(view));
        if (m_AlwaysRedraw || !m_LayerKept || m_LayerPicture != m_PictureVersion)
            sceneChange.Add(PixelRect::Whole(used));
        else
            sceneChange = moved.Clipped(used);
        for (const PixelRect& area : sceneChange.Rects()) DrawLayer(runtime, view, settings, *scenePicture, area);
        if (!sceneChange.Empty()) ++m_Stats.layerRedraws;
        m_LayerKept = true;
        m_LayerPicture = m_PictureVersion;
        source = &m_Layered;
    } else {
        m_LayerKept = false;
        m_LayerArea.Update({});
    }
    if (m_List.Moving().empty()) m_DepthAside.Release();
    // The window's picture is kept whole offscreen. A frame in which neither
    // the scene, its grading nor the interface changed draws nothing and is
    // not presented; one in which a few things changed draws their pixels
    // only, and the kept picture is what the window receives.
    m_Clock.Switch(Pass::Interface);
    m_Interface->Build(runtime, *m_Textures);
    const PixelRegion interfaceChange = m_InterfaceArea.Update(m_Interface->Items());
    Fingerprint final;
    final.Add(source == &m_Layered);
    final.Add(source == &m_Layered ? std::uint64_t{0} : m_PictureVersion);
    Hash(final, grade);
    final.Add(drawableSize);
    // A picture asked of the cameras' drawing is read before the interface goes on top.
    ScreenCapture* capture = runtime.Has<ScreenCapture>() ? &runtime.Get<ScreenCapture>() : nullptr;
    const bool capturing = capture && capture->Waiting();
    if (m_AwaitingCheck) CheckWindowKeeps(drawableSize);
    // Where the window keeps its picture from swap to swap, its back buffer
    // is the kept picture: frames draw straight into it, which saves a copy
    // of the whole picture a frame and the memory of a picture kept beside
    // it. Until that is known, frames draw straight into it too, each whole.
    const bool direct = m_WindowKeeps != Keeps::No;
    if (direct) m_Final.Release();
    const bool finalResized = !direct && m_Final.Resize(drawableSize, false);
    // Whether the scene's picture or its grading changed since the last frame.
    const bool sceneMoved = final.Value() != m_FinalHash || !sceneChange.Empty();
    // A scene drawn at half the window's pixels or fewer (while it moves) is
    // graded at its own size, and the pass at the window's size only scales
    // it up: two passes cost less than one that grades every window pixel.
    const bool small = PixelRect::Whole(used).Area() * 2 <= PixelRect::Whole(drawableSize).Area();
    const RenderTarget* shown = source;
    PostProcessProfile shownGrade = grade;
    if (small && !Neutral(grade)) {
        if (sceneMoved || m_Graded.Size() != used) GradeSmall(*source, used, grade, drawableSize);
        shown = &m_Graded;
        shownGrade = {};
    } else {
        m_Graded.Release();
    }
    // While it is small, the part of the window the scene's picture changed
    // in is found from the picture itself: a view turning about the board
    // leaves the sky behind it as it was.
    std::optional<PixelRegion> shownChange;
    // A frame whose window is drawn whole because the scene's scale changed
    // tells nothing of what its motion costs: the frames after it are drawn in part again.
    const bool rescaledWindow = small && m_ShownUsed != glm::ivec2(0) && m_ShownUsed != used;
    m_ShownUsed = small ? used : glm::ivec2(0);
    if (rescaledWindow) m_TimeDue = false;
    // Where the grading or the light changes, all of the picture does.
    if (!small || m_Motion == Motion::Light) {
        m_ShownTiles.clear();
    } else if (sceneMoved) {
        Fingerprint look;
        look.Add(drawableSize);
        look.Add(used);
        Hash(look, shownGrade);
        shownChange = ShownChange(*shown, used, look.Value());
    }
    const bool windowHolds = !capturing && !m_AlwaysRedraw && !finalResized && (!direct || m_WindowMatches) &&
                             m_WindowKeeps != Keeps::Unknown && !(m_FromKeptInterface && !sceneMoved);
    const bool wholePicture = !windowHolds || (final.Value() != m_FinalHash && !shownChange);
    PixelRegion change;
    if (wholePicture) {
        change.Add(PixelRect::Whole(drawableSize));
    } else {
        change = interfaceChange.Clipped(drawableSize);
        // Scaling up reads the neighbouring scene pixels too.
        change.Add(
            (shownChange ? *shownChange : sceneChange).Scaled(glm::vec2(drawableSize) / glm::vec2(used), drawableSize));
    }
    m_Drew = !change.Empty();
    m_Calm =
        !redraw && !change.Covers(drawableSize) && change.Area() <= PixelRect::Whole(drawableSize).Area() / CalmShare;
    // While pictures drawn over most of the window follow one another (the
    // view turning, the weather fading, snow falling over a laid tile) the
    // interface is drawn into a picture of its own, again only where it
    // changed, and laid over the scene in the same pass that scales and
    // grades it. A still picture, and a single large one, have the
    // interface drawn straight over the scene, as they always had: the first
    // frame that stands still after such pictures draws the window whole
    // again that way. The kept picture holds only the rows the interface
    // reaches: where that is nearly all of the window (a veil over it all),
    // the interface is drawn straight rather than kept at the window's size.
    const bool large = m_Drew && change.Area() >= PixelRect::Whole(drawableSize).Area() / LargeShare;
    bool keptInterface = large && m_LargeLastFrame && sceneMoved && !capturing;
    m_LargeLastFrame = large;
    const auto rows = keptInterface ? InterfaceRows(drawableSize) : std::vector<std::pair<PixelRect, bool>>{};
    std::vector<PixelRect> bands;
    int bandRows = 0;
    for (const auto& [area, withInterface] : rows)
        if (withInterface) {
            bands.push_back(area);
            bandRows += area.max.y - area.min.y;
        }
    keptInterface = keptInterface && bandRows * KeptRowsShare < drawableSize.y * (KeptRowsShare - 1);
    if (!keptInterface) m_Interface->KeptUnused();
    if (m_Drew) {
        // The kept interface picture is drawn again where the interface changed since it was last kept.
        if (keptInterface) m_Interface->Keep(drawableSize, bands, interfaceChange, !m_InterfaceKept);
        m_Clock.Switch(Pass::Finishing);
        const unsigned picture = direct ? 0u : m_Final.Framebuffer();
        const auto bindPicture = [&] {
            glBindFramebuffer(GL_FRAMEBUFFER, picture);
            glViewport(0, 0, drawableSize.x, drawableSize.y);
        };
        bindPicture();
        glEnable(GL_SCISSOR_TEST);
        if (keptInterface) {
            for (const PixelRect& part : change.Rects()) {
                for (const auto& [row, withInterface] : rows) {
                    const PixelRect area{glm::max(part.min, row.min), glm::min(part.max, row.max)};
                    if (area.Empty()) continue;
                    Scissor(area);
                    Composite(*shown, used, shownGrade, picture, drawableSize, area, withInterface);
                }
            }
        } else {
            for (const PixelRect& area : change.Rects()) {
                Scissor(area);
                Composite(*shown, used, shownGrade, picture, drawableSize, area, false);
            }
        }
        if (capturing) {
            glDisable(GL_SCISSOR_TEST);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, picture);
            capture->EndCameraRendering();
            bindPicture();
            glEnable(GL_SCISSOR_TEST);
        }
        glDisable(GL_SCISSOR_TEST);
        m_Clock.Switch(Pass::Interface);
        if (!keptInterface)
            m_Interface->Submit(drawableSize, change.Covers(drawableSize) ? std::vector<PixelRect>{} : change.Rects());
        m_Clock.Switch(Pass::Finishing);
        if (direct)
            KeptByWindow(drawableSize);
        else
            ToWindow(drawableSize);
        m_FinalHash = final.Value();
        ++m_Stats.finalRedraws;
        if (change.Covers(drawableSize)) ++m_Stats.wholePictures;
        if (keptInterface) ++m_Stats.keptInterfaces;
        m_FromKeptInterface = keptInterface || (m_FromKeptInterface && !change.Covers(drawableSize));
    }
    // A picture found to show what the window shows needs nothing drawn.
    if (!m_Drew && shownChange) m_FinalHash = final.Value();
    m_InterfaceKept = keptInterface || (m_InterfaceKept && interfaceChange.Empty());
    RenderTarget::BindWindow(drawableSize);
    m_Meshes->Collect();
    // Reported once: a fault of the drawing would otherwise fill the log every frame.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR && !m_ReportedError) {
        Log::Error("OpenGL reported error " + std::to_string(error) + " while drawing a frame");
        m_ReportedError = true;
    }
    m_Clock.EndFrame();
    m_Stats.passes = m_Clock.Totals();
}

std::vector<std::pair<PixelRect, bool>> GlRenderer::InterfaceRows(glm::ivec2 drawableSize) const {
    // The rows the interface reaches, joined where little lies between them.
    constexpr int Gap = 32;
    std::vector<glm::ivec2> rows;
    for (const ChangedArea::Item& item : m_Interface->Items()) {
        const PixelRect r = item.pixels.Clipped(drawableSize);
        if (!r.Empty()) rows.push_back({r.min.y, r.max.y});
    }
    std::sort(rows.begin(), rows.end(), [](glm::ivec2 a, glm::ivec2 b) { return a.x < b.x; });
    std::vector<std::pair<PixelRect, bool>> bands;
    int y = 0;
    const auto band = [&](int top, bool withInterface) {
        if (top > y) bands.push_back({{{0, y}, {drawableSize.x, top}}, withInterface});
        y = std::max(y, top);
    };
    for (std::size_t i = 0; i < rows.size();) {
        glm::ivec2 run = rows[i];
        for (++i; i < rows.size() && rows[i].x <= run.y + Gap; ++i) run.y = std::max(run.y, rows[i].y);
        band(run.x, false);
        band(run.y, true);
    }
    band(drawableSize.y, false);
    return bands;
}

PixelRect GlRenderer::OnScreen(const View& view, const glm::vec3* points, int count) {
    glm::vec2 low(1e30f), high(-1e30f);
    for (int i = 0; i < count; ++i) {
        const glm::vec4 clip = view.viewProjection * glm::vec4(points[i], 1.0f);
        // A point behind the eye may land anywhere on the screen.
        if (clip.w <= 1e-4f)
            return {glm::ivec2(view.viewport),
                    glm::ivec2(view.viewport) + glm::ivec2(view.viewport.z, view.viewport.w)};
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const glm::vec2 pixel = glm::vec2(view.viewport.x, view.viewport.y) +
                                (ndc * 0.5f + 0.5f) * glm::vec2(view.viewport.z, view.viewport.w);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return PixelRect::Around(low, high);
}

PixelRect GlRenderer::OnScreen(const View& view, const std::shared_ptr<const Mesh>& mesh,
                               const MeshInstance& instance) {
    glm::vec3 min, max;
    m_List.WorldBox(mesh, glm::make_mat4(instance.model), min, max);
    glm::vec3 corners[8];
    for (int corner = 0; corner < 8; ++corner)
        corners[corner] = {corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
    return OnScreen(view, corners, 8);
}

std::vector<ChangedArea::Item> GlRenderer::LayerItems(const View& view) {
    std::vector<ChangedArea::Item> items;
    const auto mesh = [&](const std::shared_ptr<const Mesh>& shape, const std::string& texture, bool mirrored,
                          const MeshInstance& instance) {
        Fingerprint look;
        look.Add(shape.get());
        look.Add(texture);
        look.Add(mirrored);
        look.Add(instance);
        items.push_back({look.Value(), OnScreen(view, shape, instance)});
    };
    for (const MeshBatch& batch : m_List.Moving())
        for (const MeshInstance& instance : batch.instances) mesh(batch.mesh, batch.texture, batch.mirrored, instance);
    for (const TransparentMesh& item : m_List.Transparent())
        mesh(item.mesh, item.texture, item.mirrored, item.instance);
    // Sprites, lines and particles come as quads of six corners.
    constexpr std::size_t quad = 6 * 9;
    for (const OverlayBatch& batch : m_Overlay.Batches()) {
        for (std::size_t first = 0; first + quad <= batch.vertices.size(); first += quad) {
            Fingerprint look;
            look.Add(batch.texture);
            look.Add(batch.vertices.data() + first, quad * sizeof(float));
            glm::vec3 corners[6];
            for (int i = 0; i < 6; ++i) corners[i] = glm::make_vec3(batch.vertices.data() + first + 9 * i);
            items.push_back({look.Value(), OnScreen(view, corners, 6)});
        }
    }
    return items;
}

void GlRenderer::UpdateShadows(const RenderSettings& settings) {
    m_HasShadows = m_List.HasBounds() && !m_List.Casters().empty();
    if (!m_HasShadows) {
        // Shadows that come back are drawn whole again: the map holds nothing of them.
        m_ShadowHash = 0;
        return;
    }
    const glm::vec3 sun = settings.SunDirection();
    const glm::vec3 low = m_List.CasterBoundsMin();
    const glm::vec3 high = m_List.CasterBoundsMax();
    // The map keeps its view while the casters stay inside it, wherever the
    // camera looks; then only the texels of casters that came, went or moved
    // are drawn again.
    const bool refit = m_AlwaysRedraw || !m_Shadow->Holds(sun, low, high);
    if (refit) m_Shadow->Fit(sun, low, high);
    // A map asked for anew (or shadows back after none) is drawn whole, in the view it holds.
    const bool whole = refit || m_ShadowHash == 0;
    std::vector<ChangedArea::Item> casters;
    for (const MeshBatch& batch : m_List.Casters()) {
        for (const MeshInstance& instance : batch.instances) {
            Fingerprint look;
            look.Add(batch.mesh.get());
            look.Add(instance.model);
            glm::vec3 min, max;
            m_List.WorldBox(batch.mesh, glm::make_mat4(instance.model), min, max);
            casters.push_back({look.Value(), m_Shadow->Texels(min, max)});
        }
    }
    if (whole) m_CasterTexels.Forget();
    PixelRegion texels = m_CasterTexels.Update(casters);
    if (whole) texels.Add(PixelRect::Whole(glm::ivec2(m_Shadow->Resolution())));
    if (texels.Empty()) return;
    Fingerprint f;
    f.Add(m_List.CasterHash());
    f.Add(m_Shadow->ViewProjection());
    m_ShadowHash = f.Value();
    ++m_Stats.shadowRedraws;
    PassClock::Scope pass(m_Clock, Pass::Shadows);
    m_Shadow->BeginDraw(texels);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    m_Depth.Use();
    m_Depth.Set("uViewProjection", m_Shadow->ViewProjection());
    const auto drawCasters = [&] {
        for (const MeshBatch& batch : m_List.Casters()) DrawBatch(batch, 0, true);
    };
    if (texels.Covers(glm::ivec2(m_Shadow->Resolution()))) {
        drawCasters();
    } else {
        glEnable(GL_SCISSOR_TEST);
        for (const PixelRect& area : texels.Rects()) {
            Scissor(area);
            drawCasters();
        }
        glDisable(GL_SCISSOR_TEST);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

unsigned GlRenderer::MaterialTexture(Runtime& runtime, const std::string& name) const {
    if (name.empty()) return m_Textures->White();
    return m_Textures->Resolve(runtime.Get<SpriteRegistry>().FindTexture(name).get());
}

void GlRenderer::SetLighting(const View& view, const RenderSettings& settings) {
    m_Lighting.viewProjection = view.viewProjection;
    m_Lighting.camera = view.position;
    m_Lighting.sunDirection = -settings.SunDirection();
    m_Lighting.sunColor = Rgb(settings.sunColor) * settings.sunIntensity;
    // The sky lights faces turned up; faces turned down get a warmer, darker
    // light as if bounced off the ground.
    m_Lighting.sky = Rgb(settings.ambientColor);
    m_Lighting.ground = m_Lighting.sky * glm::vec3(0.62f, 0.55f, 0.5f);
    m_Lighting.fog = settings.fog;
    m_Lighting.fogColor = Rgb(settings.fogColor);
    m_Lighting.fogRange = glm::vec2(settings.fogStart, settings.fogEnd);
    ++m_LightingVersion;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_Shadow->Texture());
    glActiveTexture(GL_TEXTURE0);
}

int GlRenderer::LitVariantOf(const MeshInstance& instance, unsigned texture) const {
    // The white texture multiplies by one: without it the colour is the same.
    const int textured = texture != m_Textures->White() ? LitTextured : 0;
    if (instance.flags[1] > 0.5f) return LitUnlit | textured;
    const bool shadowed = m_HasShadows && instance.flags[0] > 0.5f;
    return textured | (shadowed ? LitShadows : 0) | (m_Lighting.fog ? LitFog : 0);
}

bool GlRenderer::UseLit(int variant) {
    LitProgram& lit = m_Lit[variant];
    if (!lit.tried) {
        lit.tried = true;
        std::string defines;
        if (variant & LitUnlit) defines += "#define UNLIT\n";
        if (variant & LitTextured) defines += "#define TEXTURED\n";
        if (variant & LitShadows) defines += "#define SHADOWS\n";
        if (variant & LitFog) defines += "#define FOG\n";
        lit.built = lit.program.Build("lit " + std::to_string(variant), (defines + Shaders::LitVertex).c_str(),
                                      (defines + Shaders::LitFragment).c_str());
    }
    if (!lit.built) return false;
    GlProgram& program = lit.program;
    program.Use();
    if (lit.lighting == m_LightingVersion) return true;
    lit.lighting = m_LightingVersion;
    program.Set("uViewProjection", m_Lighting.viewProjection);
    program.Set("uTexture", 0);
    if (!(variant & LitUnlit)) {
        program.Set("uSunDirection", m_Lighting.sunDirection);
        program.Set("uSunColor", m_Lighting.sunColor);
        program.Set("uSkyColor", m_Lighting.sky);
        program.Set("uGroundColor", m_Lighting.ground);
    }
    if (variant & LitFog) {
        program.Set("uCameraPosition", m_Lighting.camera);
        program.Set("uFogColor", m_Lighting.fogColor);
        program.Set("uFogRange", m_Lighting.fogRange);
    }
    if (variant & LitShadows) {
        program.Set("uLightViewProjection", m_Shadow->ViewProjection());
        program.Set("uShadowStrength", 0.75f);
        program.Set("uShadowTexel", glm::vec2(1.0f / static_cast<float>(m_Shadow->Resolution())));
        program.Set("uShadowMap", 1);
    }
    return true;
}

void GlRenderer::DrawInstances(const GpuMesh& gpu, const MeshInstance* instances, std::size_t count) {
    m_Meshes->UploadInstances(instances, static_cast<int>(count));
    m_Clock.Drew(static_cast<std::int64_t>(gpu.indexCount / 3) * static_cast<std::int64_t>(count));
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
}

void GlRenderer::DrawBatch(const MeshBatch& batch, unsigned texture, bool depthOnly) {
    const GpuMesh* gpu = m_Meshes->Get(batch.mesh);
    if (!gpu || batch.instances.empty()) return;
    if (!depthOnly) {
        // Normals tell which side is the front; a mirrored instance turns the other way.
        if (gpu->winding == 0) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            // The camera's view keeps the world's axes, so a triangle whose corners
            // turn right-handed about its outward normal shows clockwise.
            const bool rightHanded = (gpu->winding > 0) != batch.mirrored;
            glFrontFace(rightHanded ? GL_CW : GL_CCW);
        }
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    glBindVertexArray(gpu->vertexArray);
    const std::vector<MeshInstance>& instances = batch.instances;
    if (depthOnly) {
        DrawInstances(*gpu, instances.data(), instances.size());
        return;
    }
    // Neighbours drawn by the same variant go in one draw, in their order.
    for (std::size_t first = 0; first < instances.size();) {
        const int variant = LitVariantOf(instances[first], texture);
        std::size_t end = first + 1;
        while (end < instances.size() && LitVariantOf(instances[end], texture) == variant) ++end;
        if (UseLit(variant)) DrawInstances(*gpu, instances.data() + first, end - first);
        first = end;
    }
}

void GlRenderer::DrawSettled(Runtime& runtime, const View& view, const RenderSettings& settings) {
    PassClock::Scope pass(m_Clock, Pass::Opaque);
    m_Scene.Bind();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(view.clear.r, view.clear.g, view.clear.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(view.viewport.x, view.viewport.y, view.viewport.z, view.viewport.w);
    DrawOpaque(runtime, view, settings, m_List.Settled());
}

void GlRenderer::DrawOpaque(Runtime& runtime, const View& view, const RenderSettings& settings,
                            const std::vector<MeshBatch>& batches) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    SetLighting(view, settings);
    for (const MeshBatch& batch : batches) DrawBatch(batch, MaterialTexture(runtime, batch.texture), false);
    glDisable(GL_CULL_FACE);
}

std::vector<std::uint32_t> GlRenderer::SceneDepths() const {
    const glm::ivec2 size = m_Scene.Size();
    std::vector<std::uint32_t> depths(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, m_Scene.Depth());
    glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, depths.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return depths;
}

void GlRenderer::Presented() {
    m_AwaitingCheck = m_WindowMatches && m_WindowKeeps == Keeps::Unknown;
}

std::vector<std::uint8_t> GlRenderer::WindowRow(glm::ivec2 drawableSize) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(drawableSize.x) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, drawableSize.y / 2, drawableSize.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
    return row;
}

void GlRenderer::KeptByWindow(glm::ivec2 drawableSize) {
    m_WindowMatches = true;
    // A row of what was given, to find it again after the swap.
    if (m_WindowKeeps == Keeps::Unknown) m_GivenRow = WindowRow(drawableSize);
}

void GlRenderer::CheckWindowKeeps(glm::ivec2 drawableSize) {
    // A row across the middle of the window's back buffer, which was given
    // a whole picture before the last swap, against that picture's row.
    m_AwaitingCheck = false;
    const std::vector<std::uint8_t> window = WindowRow(drawableSize);
    const std::vector<std::uint8_t>& kept = m_GivenRow;
    bool same = kept.size() == window.size();
    for (std::size_t i = 0; i < window.size() && same; i += 4)
        same = window[i] == kept[i] && window[i + 1] == kept[i + 1] && window[i + 2] == kept[i + 2];
    if (!same) {
        m_WindowKeeps = Keeps::No;
        Log::Info("the window's back buffer changes with every swap: frames give the window all of their picture");
    } else if (++m_WindowChecks >= WindowChecks) {
        m_WindowKeeps = Keeps::Yes;
        Log::Info("the window's back buffer keeps its picture from swap to swap: frames give it what changed only");
    }
    if (m_WindowKeeps != Keeps::Unknown) m_GivenRow = {};
}

void GlRenderer::ToWindow(glm::ivec2 drawableSize) {
    // Only a window known to lose its picture at a swap gets the kept one:
    // all of it, every frame.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Final.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, drawableSize.x, drawableSize.y, 0, 0, drawableSize.x, drawableSize.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    m_WindowMatches = true;
}

void GlRenderer::SetPart(GlProgram& program, const RenderTarget& source, glm::ivec2 used) {
    // The part of the picture the scene was drawn into, kept half a texel
    // inside its edge so the filtering never reads beyond it.
    const glm::vec2 size(source.Size());
    program.Set("uUvScale", glm::vec2(used) / size);
    program.Set("uUvMax", (glm::vec2(used) - 0.5f) / size);
}

Motion GlRenderer::MotionOf(std::uint64_t view, std::uint64_t board, std::uint64_t light) {
    const Motion motion = ScalePolicy::Classify(view != m_LastView, board != m_LastBoard, light != m_LastLight,
                                                !m_List.Moving().empty(), m_List.MovingHash() != m_LastMoving);
    m_LastMoving = m_List.MovingHash();
    m_LastView = view;
    m_LastBoard = board;
    m_LastLight = light;
    return motion;
}

void GlRenderer::FollowFrameTime(Motion motion, bool changed) {
    // Measuring the worst case draws every frame whole, at full scale.
    m_Motion = m_AlwaysRedraw ? Motion::Still : motion;
    m_Policy.SetWindowPixels(static_cast<double>(m_Scene.Size().x) * m_Scene.Size().y);
    m_MotionScale = m_Policy.Choose(m_Motion, changed);
    m_Moving = m_Motion != Motion::Still;
    m_TimeDue = m_Moving;
}

void GlRenderer::FrameTook(double milliseconds) {
    if (m_TimeDue) m_Policy.Took(m_Motion, m_MotionScale, m_Rescaled, milliseconds);
    m_TimeDue = false;
}

void GlRenderer::Scissor(const PixelRect& area) {
    glScissor(area.min.x, area.min.y, area.max.x - area.min.x, area.max.y - area.min.y);
}

void GlRenderer::Smooth() {
    // Smoothing runs with the redraw, so a still scene costs nothing more.
    PassClock::Scope pass(m_Clock, Pass::Smoothing);
    m_Smoothed.Bind();
    // Only the part the scene was drawn into: at a reduced scale nothing reads the rest.
    glViewport(0, 0, m_SceneUsed.x, m_SceneUsed.y);
    glDisable(GL_DEPTH_TEST);
    m_Smooth.Use();
    m_Smooth.Set("uScene", 0);
    glBindTexture(GL_TEXTURE_2D, m_Scene.Colour());
    glBindVertexArray(m_EmptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    m_Clock.Drew(1);
}

void GlRenderer::DrawLayer(Runtime& runtime, const View& view, const RenderSettings& settings,
                           const RenderTarget& under, const PixelRect& area) {
    PassClock::Scope pass(m_Clock, Pass::Layer);
    // The settled picture with its depth, so what moves hides behind the
    // board where it should. What moves writes depth into the settled depth
    // itself, only over its own pixels, which are kept aside before and put
    // back once the layer is drawn: a copy of the whole depth would cost
    // another window-size picture. Where they cover much of the picture (a
    // backdrop following the view) the settled meshes draw their depth there
    // again instead, as they drew it.
    PixelRect moved;
    for (const MeshBatch& batch : m_List.Moving())
        for (const MeshInstance& instance : batch.instances) moved = moved.United(OnScreen(view, batch.mesh, instance));
    const PixelRect written{glm::max(moved.min, area.min), glm::min(moved.max, area.max)};
    const bool moving = !written.Empty();
    const bool aside = moving && written.Area() <= PixelRect::Whole(m_Scene.Size()).Area() / LargestAside;
    const PixelRect kept{glm::ivec2(0), written.max - written.min};
    m_Layered.CopyColour(under, area);
    if (aside) {
        m_DepthAside.Resize(glm::max(m_DepthAside.Size(), kept.max), true, false);
        m_DepthAside.CopyDepth(m_Scene, written, kept.min);
    }
    m_Layered.Bind();
    glViewport(view.viewport.x, view.viewport.y, view.viewport.z, view.viewport.w);
    glEnable(GL_SCISSOR_TEST);
    if (moving) {
        Scissor(written);
        DrawOpaque(runtime, view, settings, m_List.Moving());
    }
    Scissor(area);

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    auto& transparent = m_List.Transparent();
    if (!transparent.empty()) {
        std::sort(transparent.begin(), transparent.end(), [&](const TransparentMesh& a, const TransparentMesh& b) {
            return glm::distance(a.centre, view.position) > glm::distance(b.centre, view.position);
        });
        SetLighting(view, settings);
        // Neighbours in that order that share a mesh and its look go in one
        // instanced draw, which keeps their order: a software renderer pays
        // for every draw, and a board holds many alike.
        MeshBatch run;
        const auto flush = [&] {
            if (!run.instances.empty()) DrawBatch(run, MaterialTexture(runtime, run.texture), false);
            run.instances.clear();
        };
        for (const TransparentMesh& item : transparent) {
            if (item.mesh != run.mesh || item.texture != run.texture || item.mirrored != run.mirrored) {
                flush();
                run.mesh = item.mesh;
                run.texture = item.texture;
                run.mirrored = item.mirrored;
            }
            run.instances.push_back(item.instance);
        }
        flush();
        glDisable(GL_CULL_FACE);
    }
    DrawOverlay(view);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    if (aside) {
        m_Scene.CopyDepth(m_DepthAside, kept, written.min);
    } else if (moving) {
        // The same program, meshes and view as the settled picture's own pass give the same depth.
        m_Scene.Bind();
        glViewport(view.viewport.x, view.viewport.y, view.viewport.z, view.viewport.w);
        glEnable(GL_SCISSOR_TEST);
        Scissor(written);
        glClear(GL_DEPTH_BUFFER_BIT);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        DrawOpaque(runtime, view, settings, m_List.Settled());
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_SCISSOR_TEST);
    }
}

void GlRenderer::DrawOverlay(const View& view) {
    if (m_Overlay.Empty()) return;
    std::vector<float> vertices;
    for (const OverlayBatch& batch : m_Overlay.Batches())
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    glBindVertexArray(m_OverlayArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_OverlayBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
    m_WorldQuad.Use();
    m_WorldQuad.Set("uViewProjection", view.viewProjection);
    m_WorldQuad.Set("uTexture", 0);
    int first = 0;
    for (const OverlayBatch& batch : m_Overlay.Batches()) {
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, first, batch.VertexCount());
        m_Clock.Drew(batch.VertexCount() / 3);
        first += batch.VertexCount();
    }
}

void GlRenderer::Composite(const RenderTarget& source, glm::ivec2 used, const PostProcessProfile& grade,
                           unsigned picture, glm::ivec2 drawableSize, const PixelRect& area, bool withInterface) {
    const bool neutral = Neutral(grade);
    const bool exact = source.Size() == drawableSize && used == drawableSize;
    if (neutral && exact && !withInterface) {
        // A plain copy costs a third of a full-screen shader pass on a software renderer.
        if (picture == m_Final.Framebuffer() && picture != 0) {
            m_Final.CopyColour(source, area);
        } else {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Framebuffer());
            glBlitFramebuffer(area.min.x, area.min.y, area.max.x, area.max.y, area.min.x, area.min.y, area.max.x,
                              area.max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, picture);
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Scaled up without grading, a pass that only samples costs a fifth less
    // than a scaled blit on a software renderer.
    GlProgram& program =
        m_Finish[(neutral ? 0 : FinishGrade) | (withInterface ? FinishInterface : 0) | (exact ? FinishExact : 0)];
    program.Use();
    program.Set("uScene", 0);
    SetPart(program, source, used);
    glBindTexture(GL_TEXTURE_2D, source.Colour());
    if (withInterface) {
        program.Set("uInterface", 1);
        program.Set("uInterfaceShift", m_Interface->KeptShift(area));
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, m_Interface->Kept().Colour());
        glActiveTexture(GL_TEXTURE0);
    }
    if (!neutral) SetGrade(program, grade, drawableSize);
    glBindVertexArray(m_EmptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    m_Clock.Drew(1);
}

void GlRenderer::SetGrade(GlProgram& program, const PostProcessProfile& grade, glm::ivec2 drawableSize) {
    // Tint, then saturation about the luminance, then contrast about the middle grey, as one affine map.
    const glm::vec3 luma(0.2126f, 0.7152f, 0.0722f);
    glm::mat3 colour(0.0f);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            colour[column][row] =
                grade.contrast *
                ((1.0f - grade.saturation) * luma[column] + (row == column ? grade.saturation : 0.0f)) *
                Rgb(grade.tint)[column];
    program.Set("uGrade", colour);
    program.Set("uGradeOffset", glm::vec3(0.5f * (1.0f - grade.contrast)));
    program.Set("uVignette", grade.vignetteIntensity);
    program.Set("uVignetteSmoothness", 0.5f);
    program.Set("uVignetteColor", glm::vec3(0.08f, 0.06f, 0.1f));
    // The vignette is round on the window, whatever the size of the picture it is laid on.
    const float aspect = static_cast<float>(drawableSize.x) / static_cast<float>(std::max(drawableSize.y, 1));
    program.Set("uAspect", aspect < 1.0f ? glm::vec2(1.0f, 1.0f / aspect) * std::sqrt(aspect)
                                         : glm::vec2(aspect, 1.0f) / std::sqrt(aspect));
}

void GlRenderer::GradeSmall(const RenderTarget& source, glm::ivec2 used, const PostProcessProfile& grade,
                            glm::ivec2 drawableSize) {
    PassClock::Scope pass(m_Clock, Pass::Finishing);
    // One pixel for each of the scene's: each reads its own texel's centre, which the filtering leaves as it is.
    m_Graded.Resize(used, false);
    m_Graded.Bind();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    GlProgram& program = m_Finish[FinishGrade];
    program.Use();
    program.Set("uScene", 0);
    SetPart(program, source, used);
    SetGrade(program, grade, drawableSize);
    glBindTexture(GL_TEXTURE_2D, source.Colour());
    glBindVertexArray(m_EmptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    m_Clock.Drew(1);
}

std::optional<PixelRegion> GlRenderer::ShownChange(const RenderTarget& shown, glm::ivec2 used, std::uint64_t look) {
    PassClock::Scope pass(m_Clock, Pass::Finishing);
    const glm::ivec2 tiles = (used + (ShownTile - 1)) / ShownTile;
    std::vector<std::uint64_t> hashes(static_cast<std::size_t>(tiles.x) * static_cast<std::size_t>(tiles.y),
                                      0xcbf29ce484222325ull);
    // Read a few rows of tiles at a time: the picture is never held whole a second time.
    constexpr int BandTiles = 4;
    std::vector<std::uint32_t> band(static_cast<std::size_t>(used.x) * ShownTile * BandTiles);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, shown.Framebuffer());
    for (int first = 0; first < tiles.y; first += BandTiles) {
        const int rows = std::min(ShownTile * BandTiles, used.y - first * ShownTile);
        glReadPixels(0, first * ShownTile, used.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
        for (int y = 0; y < rows; ++y) {
            const std::uint32_t* row = band.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(used.x);
            std::uint64_t* tile =
                hashes.data() + static_cast<std::size_t>(first + y / ShownTile) * static_cast<std::size_t>(tiles.x);
            for (int x = 0; x < used.x; x += ShownTile, ++tile) {
                std::uint64_t h = *tile;
                for (int i = x; i < std::min(x + ShownTile, used.x); ++i) h = (h ^ row[i]) * 0x100000001b3ull;
                *tile = h ^ (h >> 31);
            }
        }
    }
    const bool known = look == m_ShownLook && hashes.size() == m_ShownTiles.size();
    std::swap(hashes, m_ShownTiles);
    m_ShownLook = look;
    if (!known) return std::nullopt;
    PixelRegion change;
    for (int ty = 0; ty < tiles.y; ++ty) {
        int first = tiles.x, last = -1;
        for (int tx = 0; tx < tiles.x; ++tx) {
            const std::size_t at = static_cast<std::size_t>(ty) * tiles.x + tx;
            if (hashes[at] == m_ShownTiles[at]) continue;
            first = std::min(first, tx);
            last = tx;
        }
        // The filtering of the pixels around a changed tile reads into it.
        if (last >= 0)
            change.Add(
                PixelRect{glm::ivec2(first, ty) * ShownTile - 1, glm::ivec2(last + 1, ty + 1) * ShownTile + 1}.Clipped(
                    used));
    }
    // Much of the picture changed: all of it is drawn, as a whole picture can be drawn in the cheaper way.
    if (change.Area() * 4 > PixelRect::Whole(used).Area() * 3) {
        change = {};
        change.Add(PixelRect::Whole(used));
    }
    return change;
}

} // namespace engine::sdl
