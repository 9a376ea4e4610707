/*
 * Turns the canvas tree into textured triangles on the CPU and draws them with OpenGL, into the
 * bound framebuffer or into a kept picture of some window rows. Build walks the objects, and the
 * drawing methods append vertices to one array while batches record the runs that share a texture.
 * From these it derives one item per triangle, with a look and pixel bounds. Submit and Keep then
 * upload the vertices and use the items to draw only what touches the areas asked for. Initialise
 * has to succeed first, and Build has to run before either of them has anything to draw.
 */
#include "platform/sdl/InterfaceRenderer.h"

#include "platform/sdl/Fingerprint.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <epoxy/gl.h>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SpriteRegistry.h"
#include "engine/Text.h"
#include "platform/sdl/InterfaceLook.h"
#include "platform/sdl/Shaders.h"
#include "platform/sdl/TextLayout.h"
#include "platform/sdl/TextureStore.h"

namespace engine::sdl {

namespace {

// Position takes 2 floats, colour 4, texture coordinates 2, then mode and edge 1 each. Vertex
// writes them in this order and Initialise describes them at offsets 0, 2, 6 and 8, so a change to
// one needs the others changed too.
constexpr int kFloatsPerVertex = 10;

// Where a ray from the rectangle's centre at an angle leaves the rectangle.
glm::vec2 EdgePoint(const Rect& r, float degrees) {
    const float radians = glm::radians(degrees);
    const glm::vec2 d{std::cos(radians), std::sin(radians)};
    const glm::vec2 half = r.Size() * 0.5f;
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return r.Center() + d * std::min(tx, ty);
}

} // namespace

glm::vec2 InterfaceRenderer::Frame::At(glm::vec2 local) const {
    // The point becomes a share of the width and height, then steps along the lower and left
    // edges: with x 10 and width 100, a local x of 60 is halfway. Rotated and scaled elements work
    // too, as the edges are taken from the screen corners. A side of zero length gives share 0
    // instead of a division by zero.
    const glm::vec2 t{rect.width != 0.0f ? (local.x - rect.x) / rect.width : 0.0f,
                      rect.height != 0.0f ? (local.y - rect.y) / rect.height : 0.0f};
    // Corners run lower left, upper left, upper right, lower right.
    return corners[0] + (corners[3] - corners[0]) * t.x + (corners[1] - corners[0]) * t.y;
}

float InterfaceRenderer::Frame::PixelsPerUnit() const {
    // Measured along the lower edge: 200 pixels for 100 units gives 2. Without a width there is
    // nothing to measure, and 1 is used.
    return rect.width > 0.0f ? glm::length(corners[3] - corners[0]) / rect.width : 1.0f;
}

InterfaceRenderer::InterfaceRenderer() = default;

InterfaceRenderer::~InterfaceRenderer() {
    // Each name is zero until Initialise creates it, so these deletes are skipped for a renderer
    // that was not initialised.
    if (m_AtlasTexture) glDeleteTextures(1, &m_AtlasTexture);
    if (m_Array) glDeleteVertexArrays(1, &m_Array);
    if (m_Buffer) glDeleteBuffers(1, &m_Buffer);
}

bool InterfaceRenderer::Initialise() {
    if (!m_Program.Build("interface", Shaders::InterfaceVertex, Shaders::InterfaceFragment)) return false;
    const auto font = GlyphAtlas::FindFont();
    // A missing font is not a failure: images are still drawn, and DrawText returns early when the
    // atlas has nothing to offer.
    if (font.empty() || !m_Atlas.Build(font)) Log::Warning("no font found under /usr/share/fonts: texts stay blank");
    // Blank until the texts drawn ask for their glyphs.
    m_AtlasTexture =
        TextureStore::Create(m_Atlas.Size(), m_Atlas.Pixels().empty() ? nullptr : m_Atlas.Pixels().data(), true);
    glGenVertexArrays(1, &m_Array);
    glGenBuffers(1, &m_Buffer);
    glBindVertexArray(m_Array);
    // Each glVertexAttribPointer below records the buffer bound at that moment in the bound vertex
    // array, so both have to be bound before them.
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    // Turns a count of floats into the byte offset OpenGL expects: the texture coordinates at 6
    // floats start at byte 24 of the 40.
    const auto offset = [](int floats) {
        return reinterpret_cast<void*>(static_cast<std::size_t>(floats) * sizeof(float));
    };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, offset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, offset(2));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, offset(6));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, offset(8));
    glBindVertexArray(0);
    return true;
}

void InterfaceRenderer::Use(unsigned texture) {
    // Counted in vertices, not floats: 60 floats stored so far make the next batch start at vertex
    // 6.
    const int first = static_cast<int>(m_Vertices.size() / kFloatsPerVertex);
    // Only the last batch can be extended. A texture that comes back after another one opens a new
    // batch, because merging it into the earlier one would change what is drawn on top.
    if (m_Batches.empty() || m_Batches.back().texture != texture) m_Batches.push_back({texture, first, 0});
}

void InterfaceRenderer::Vertex(glm::vec2 p, Color c, glm::vec2 uv, float mode, float edge) {
    m_Vertices.insert(m_Vertices.end(), {p.x, p.y, c.r, c.g, c.b, c.a, uv.x, uv.y, mode, edge});
    // The vertex is counted to the last batch, so Use has to be called before the first one.
    ++m_Batches.back().count;
}

void InterfaceRenderer::Quad(const Frame& frame, Rect area, Rect uv, Color c, unsigned texture, float mode,
                             float edge) {
    // Checked before Use, so that an empty area does not leave a batch without vertices behind.
    if (area.width <= 0.0f || area.height <= 0.0f) return;
    Use(texture);
    const glm::vec2 p[4] = {frame.At(area.Min()), frame.At({area.x + area.width, area.y}), frame.At(area.Max()),
                            frame.At({area.x, area.y + area.height})};
    const glm::vec2 t[4] = {uv.Min(), {uv.x + uv.width, uv.y}, uv.Max(), {uv.x, uv.y + uv.height}};
    // Two triangles that share the diagonal from the lower left corner to the upper right one.
    for (int i : {0, 1, 2, 0, 2, 3}) Vertex(p[i], c, t[i], mode, edge);
}

void InterfaceRenderer::Build(Runtime& runtime, const TextureStore& textures) {
    // This has to come first, as the fingerprint reads the placements that the update settles.
    Canvas::ForceUpdateCanvases();
    // Most frames the interface stands still: what it laid out last still holds.
    const std::uint64_t look = InterfaceLook::Of();
    // m_LaidOut covers the first call, when m_Look holds no real fingerprint yet. On this early
    // return the vertices, batches and items of the last layout stay in place for Submit and Keep.
    if (m_LaidOut && look == m_Look) return;
    m_LaidOut = true;
    m_Look = look;
    ++m_Layouts;
    m_Vertices.clear();
    m_Batches.clear();
    for (Canvas* canvas : Canvas::RootCanvasesInOrder()) {
        const Space space{canvas, canvas->Origin(), canvas->ScaleFactor()};
        Walk(canvas->GetGameObject(), nullptr, space, runtime, textures);
    }
    // m_NextTexts now holds just the texts met in this walk. They become the ones to reuse next
    // time, and clearing the other map drops the texts that were not met.
    std::swap(m_Texts, m_NextTexts);
    m_NextTexts.clear();
    LayOutItems();
    // Comes after the walk because laying out the texts is what asks for glyphs. The quads already
    // carry their atlas coordinates, so only the texture has to catch up.
    UploadNewGlyphs();
}

void InterfaceRenderer::UploadNewGlyphs() {
    const std::optional<glm::ivec2> rows = m_Atlas.BakeWanted();
    // No rows means nothing was baked, and the texture is left as it is.
    if (!rows) return;
    const int width = m_Atlas.Size().x;
    glBindTexture(GL_TEXTURE_2D, m_AtlasTexture);
    // The atlas has one byte per pixel and no padding between rows. With the default alignment of
    // 4, a width that is not a multiple of four would be read with skewed rows.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Only the rows from rows->x up to, but not including, rows->y are sent: for 8 and 20 that is
    // 12 rows, read from byte 8 * width on.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows->x, width, rows->y - rows->x, GL_RED, GL_UNSIGNED_BYTE,
                    m_Atlas.Pixels().data() + static_cast<std::size_t>(rows->x) * static_cast<std::size_t>(width));
    glBindTexture(GL_TEXTURE_2D, 0);
}

std::uint64_t InterfaceRenderer::Fingerprint() const {
    // The full name is needed because this method hides the class of the same name.
    engine::sdl::Fingerprint f;
    f.Add(m_Vertices.data(), m_Vertices.size() * sizeof(float));
    // A batch's first vertex is left out, as it follows from the counts before it. Texture and
    // count are needed, since equal vertices can be drawn with other textures.
    for (const Batch& batch : m_Batches) {
        f.Add(batch.texture);
        f.Add(batch.count);
    }
    return f.Value();
}

void InterfaceRenderer::LayOutItems() {
    m_Items.clear();
    // Three vertices of 10 floats make a triangle, so 600 floats give 20 items.
    m_Items.reserve(m_Vertices.size() / (3 * kFloatsPerVertex));
    for (const Batch& batch : m_Batches) {
        // Batches follow one another without gaps and hold whole triangles, as Quad adds 6
        // vertices and DrawRadial 3 at a time. So the item at index i is the triangle that starts
        // at vertex 3 * i, which SubmitWithin relies on.
        for (int first = batch.first; first + 3 <= batch.first + batch.count; first += 3) {
            const float* v = m_Vertices.data() + static_cast<std::size_t>(first) * kFloatsPerVertex;
            engine::sdl::Fingerprint look;
            look.Add(batch.texture);
            look.Add(v, 3 * kFloatsPerVertex * sizeof(float));
            // The bounds come from the corners' positions, the first two floats of each vertex: 0
            // and 1, 10 and 11, 20 and 21.
            glm::vec2 low{v[0], v[1]}, high = low;
            for (int corner = 1; corner < 3; ++corner) {
                const glm::vec2 p{v[corner * kFloatsPerVertex], v[corner * kFloatsPerVertex + 1]};
                low = glm::min(low, p);
                high = glm::max(high, p);
            }
            m_Items.push_back({look.Value(), PixelRect::Around(low, high)});
        }
    }
}

void InterfaceRenderer::BeginSubmit(glm::ivec2 drawableSize) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that it adds up as coverage: a half transparent quad over
    // a clear pixel leaves 0.5, and a second one 0.75. With the colour's factor the first would
    // leave only 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_Program.Use();
    m_Program.Set("uScreen", glm::vec2(drawableSize));
    m_Program.Set("uTexture", 0);
    glBindVertexArray(m_Array);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    // The whole store is replaced on each submission, so the driver need not wait for earlier
    // draws that still read the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(float)), m_Vertices.data(),
                 GL_STREAM_DRAW);
}

void InterfaceRenderer::EndSubmit() {
    // Depth testing and culling stay off after BeginSubmit, so a pass that needs them has to turn
    // them on itself.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void InterfaceRenderer::Submit(glm::ivec2 drawableSize, const std::vector<PixelRect>& areas) {
    if (m_Vertices.empty()) return;
    BeginSubmit(drawableSize);
    if (areas.empty()) {
        for (const Batch& batch : m_Batches) {
            if (batch.count == 0) continue;
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        }
    } else {
        glEnable(GL_SCISSOR_TEST);
        // Each area is drawn on its own, so they must not overlap: translucent pixels inside two
        // of them would be blended twice.
        for (const PixelRect& area : areas) {
            glScissor(area.min.x, area.min.y, area.max.x - area.min.x, area.max.y - area.min.y);
            SubmitWithin(area);
        }
    }
    EndSubmit();
}

void InterfaceRenderer::Keep(glm::ivec2 drawableSize, const std::vector<PixelRect>& bands, const PixelRegion& change,
                             bool whole) {
    std::vector<KeptBand> layout;
    int rows = 0;
    for (const PixelRect& band : bands) {
        const PixelRect r = band.Clipped(drawableSize);
        if (r.Empty()) continue;
        // The shift moves a band's first window row to the next free row of the picture. Bands 100
        // to 150 and 300 to 340 get shifts of -100 and -250, so window row 300 lands on picture
        // row 50.
        layout.push_back({r, rows - r.min.y});
        rows += r.max.y - r.min.y;
    }
    // Made anew only when it is too small, as large as the last time it was
    // kept grew to: an interface whose rows grow from frame to frame (a tray
    // filling) would otherwise have it made again for each few rows.
    m_KeptRows = std::max(m_KeptRows, rows);
    m_KeptUnused = 0;
    const glm::ivec2 kept = m_Kept.Size();
    // A picture of the right width that is tall enough keeps its height. Otherwise the rows are
    // rounded up to the next step and capped at the window's height: 90 rows become 153 / 64 * 64
    // = 128.
    const int height =
        kept.x == drawableSize.x && kept.y >= rows
            ? kept.y
            : std::min((std::max(rows, m_LastKeptRows) + KeptRowStep - 1) / KeptRowStep * KeptRowStep, drawableSize.y);
    const bool remade = m_Kept.Resize({drawableSize.x, height}, false);
    // From here on `layout` holds the bands of the previous call, which the search below compares
    // with the new ones.
    std::swap(layout, m_KeptBands);
    // The pointers go into m_KeptBands, which must not change until the drawing below is done.
    std::vector<std::pair<const KeptBand*, PixelRegion>> areas;
    for (const KeptBand& band : m_KeptBands) {
        // A band that holds other rows than before, or lies elsewhere in the picture, is drawn whole.
        PixelRegion area;
        // Bands compare by rows and shift, so when a band before this one grows, this one moves in
        // the picture and is drawn whole too.
        if (!remade && !whole && std::find(layout.begin(), layout.end(), band) != layout.end()) {
            for (const PixelRect& r : change.Rects())
                area.Add(PixelRect{glm::max(r.min, band.rows.min), glm::min(r.max, band.rows.max)});
        } else {
            area.Add(band.rows);
        }
        if (!area.Empty()) areas.emplace_back(&band, std::move(area));
    }
    // Nothing to redraw: the picture keeps its contents, and the framebuffer bound by the caller
    // stays bound.
    if (areas.empty()) return;
    m_Kept.Bind();
    // Drawn with the window's blending over a clear picture, each pixel ends
    // as the interface's colour premultiplied by its coverage, and its alpha
    // as that coverage: laid over a scene, it gives what drawing over it would.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    BeginSubmit(drawableSize);
    glEnable(GL_SCISSOR_TEST);
    for (const auto& [band, area] : areas) {
        // The window's rows of the band land on the picture's, `shift` rows away.
        glViewport(0, band->shift, drawableSize.x, drawableSize.y);
        for (const PixelRect& r : area.Rects()) {
            glScissor(r.min.x, r.min.y + band->shift, r.max.x - r.min.x, r.max.y - r.min.y);
            // The clear obeys the scissor box, so only this rectangle is wiped. Without it,
            // translucent elements would be blended over their own earlier drawing.
            glClear(GL_COLOR_BUFFER_BIT);
            // Passed in window rows, without the shift, because the items' bounds are window
            // pixels.
            SubmitWithin(r);
        }
    }
    EndSubmit();
}

void InterfaceRenderer::KeptUnused() {
    // Keep sets the count back to zero, so only frames in a row add up: the first 59 return here,
    // and the 60th lets the picture go.
    if (!m_Kept.Framebuffer() || ++m_KeptUnused < KeptUnusedFrames) return;
    // The tallest size reached is remembered, so that the next Keep makes the picture that tall at
    // once, and counting starts over.
    m_LastKeptRows = std::exchange(m_KeptRows, 0);
    m_Kept.Release();
    // With no bands recorded, the next Keep finds no match and draws each band whole.
    m_KeptBands.clear();
}

int InterfaceRenderer::KeptShift(const PixelRect& band) const {
    // The band has to lie within a single kept one. Only rows are compared, as the picture is as
    // wide as the window.
    for (const KeptBand& kept : m_KeptBands)
        if (kept.rows.min.y <= band.min.y && band.max.y <= kept.rows.max.y) return kept.shift;
    // Laid on from rows it does not hold, the interface would show another part of itself.
    Log::Error("the kept interface picture does not hold the rows asked of it");
    return 0;
}

void InterfaceRenderer::SubmitWithin(const PixelRect& area) {
    // Only the runs of triangles that reach into the area: the others would
    // be set up, and clipped away, for nothing.
    const auto touches = [&](int triangle) {
        const PixelRect& p = m_Items[static_cast<std::size_t>(triangle)].pixels;
        // Strict comparisons: a triangle that merely shares an edge with the area covers none of
        // its pixels and is left out.
        return p.min.x < area.max.x && p.max.x > area.min.x && p.min.y < area.max.y && p.max.y > area.min.y;
    };
    for (const Batch& batch : m_Batches) {
        // Batches count vertices and items count triangles: a batch from vertex 12 with 18
        // vertices covers items 4 to 9.
        const int first = batch.first / 3;
        const int end = first + batch.count / 3;
        bool bound = false;
        // Neighbouring triangles that touch go out in one call. If 5, 6 and 8 of items 4 to 9
        // touch, the draws are 6 vertices from 15 and 3 from 24. The scissor box set by the caller
        // cuts off what reaches beyond the area.
        for (int t = first; t < end;) {
            if (!touches(t)) {
                ++t;
                continue;
            }
            int last = t + 1;
            while (last < end && touches(last)) ++last;
            // The texture is bound at the batch's first run, so a batch that does not reach the
            // area costs no binding.
            if (!bound) glBindTexture(GL_TEXTURE_2D, batch.texture);
            bound = true;
            glDrawArrays(GL_TRIANGLES, t * 3, (last - t) * 3);
            t = last;
        }
    }
}

void InterfaceRenderer::Walk(const GameObject& object, const Rect* parentRect, const Space& space, Runtime& runtime,
                             const TextureStore& textures) {
    if (!object.ActiveSelf()) return;
    // Laid out already: each rectangle follows from its parent's, handed down
    // rather than asked for again up the tree.
    const RectTransform* rect = object.GetRectTransform();
    Rect own{};
    if (rect) {
        // Without a parent rectangle, at the root or below an object that has none, the element
        // works out its own.
        own = parentRect ? rect->LayoutIn(*parentRect) : rect->GetRect();
        const Frame frame{own, rect->ScreenCornersUnder(own, *space.canvas, space.origin, space.scale)};
        for (const auto& component : object.Components()) {
            const Component* c = component.get();
            // A component that is off hides only itself; the children are still walked below.
            if (!c->IsAlive() || !c->Enabled()) continue;
            const auto* graphic = dynamic_cast<const Graphic*>(c);
            if (!graphic) continue;
            if (const auto* image = dynamic_cast<const Image*>(graphic)) DrawImage(*image, frame, textures);
            if (const auto* raw = dynamic_cast<const RawImage*>(graphic)) DrawRawImage(*raw, frame, textures);
            if (const auto* text = dynamic_cast<const Text*>(graphic)) DrawText(*text, frame, runtime, textures);
        }
    }
    // Children come after the object's own graphics so that they are drawn above them. An object
    // without a RectTransform hands down null rather than an empty rectangle, which its children
    // would be laid out in.
    for (const auto& child : object.Children()) Walk(*child, rect ? &own : nullptr, space, runtime, textures);
}

void InterfaceRenderer::DrawImage(const Image& image, const Frame& frame, const TextureStore& textures) {
    const Color color = image.DrawColor();
    if (color.a <= 0.0f) return;
    const unsigned texture = textures.Resolve(image.sprite ? image.sprite->texture.get() : nullptr);
    // Without a sprite, the whole texture that Resolve gives for null is used.
    const Rect uv = image.sprite ? image.sprite->Uv() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    if (image.type == Image::Type::Filled && image.fillMethod == Image::FillMethod::Radial360) {
        DrawRadial(image, frame, image.DrawRect(), uv, color, texture);
    } else if (image.type == Image::Type::Sliced && image.sprite && image.sprite->border != glm::vec4(0.0f)) {
        DrawSliced(image, frame, image.DrawRect(), uv, color, texture);
    } else {
        // The other fills need no case of their own, as FilledRect and FilledUv give the part to
        // draw.
        Quad(frame, image.FilledRect(), image.FilledUv(), color, texture);
    }
}

void InterfaceRenderer::DrawSliced(const Image& image, const Frame& frame, Rect area, Rect uv, Color color,
                                   unsigned texture) {
    // Borders keep their size (one sprite pixel per canvas unit), shrunk
    // evenly when the rectangle is smaller than both borders.
    const glm::vec4 border = image.sprite->border; // left, bottom, right, top
    const glm::vec2 spriteSize = image.sprite->rect.Size();
    // Borders of 30 and 30 on a width of 40 shrink by 40 / 60 to 20 each, which leaves no middle.
    // The small minimum avoids dividing by zero when an axis has no borders.
    const float shrinkX = std::min(1.0f, area.width / std::max(border.x + border.z, 1e-3f));
    const float shrinkY = std::min(1.0f, area.height / std::max(border.y + border.w, 1e-3f));
    const float xs[4] = {area.x, area.x + border.x * shrinkX, area.x + area.width - border.z * shrinkX,
                         area.x + area.width};
    const float ys[4] = {area.y, area.y + border.y * shrinkY, area.y + area.height - border.w * shrinkY,
                         area.y + area.height};
    const glm::vec2 uvPerPixel = spriteSize.x > 0.0f && spriteSize.y > 0.0f ? uv.Size() / spriteSize : glm::vec2(0.0f);
    // The texture side uses the unshrunk borders, so a shrunk corner shows its whole art squeezed
    // rather than cut off. For a sprite 64 pixels wide that spans 0.25 of its texture, a border of
    // 16 ends 0.0625 in.
    const float us[4] = {uv.x, uv.x + border.x * uvPerPixel.x, uv.x + uv.width - border.z * uvPerPixel.x,
                         uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + border.y * uvPerPixel.y, uv.y + uv.height - border.w * uvPerPixel.y,
                         uv.y + uv.height};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            Quad(frame, Rect::MinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                 Rect::MinMax({us[column], vs[row]}, {us[column + 1], vs[row + 1]}), color, texture);
}

void InterfaceRenderer::DrawRadial(const Image& image, const Frame& frame, Rect area, Rect uv, Color color,
                                   unsigned texture) {
    const float start = image.RadialStartDegrees();
    const float sweep = image.RadialSweepDegrees();
    if (std::abs(sweep) <= 0.0f || area.width <= 0.0f || area.height <= 0.0f) return;
    // Split the wedge at the rectangle's corners so each piece meets one straight edge.
    std::vector<float> angles{0.0f, sweep};
    const glm::vec2 half = area.Size() * 0.5f;
    const float cornerAngle = glm::degrees(std::atan2(half.y, half.x));
    for (float corner : {cornerAngle, 180.0f - cornerAngle, 180.0f + cornerAngle, 360.0f - cornerAngle}) {
        // The wedge may run past 0 or 360 degrees, so each corner is also tried one turn back and
        // one turn on.
        for (float turn : {-360.0f, 0.0f, 360.0f}) {
            const float relative = corner + turn - start;
            if ((sweep > 0.0f && relative > 0.0f && relative < sweep) ||
                (sweep < 0.0f && relative < 0.0f && relative > sweep))
                angles.push_back(relative);
        }
    }
    // Sorted upwards for both directions, so neighbours in the list bound one piece; a negative
    // sweep is simply walked from its far end.
    std::sort(angles.begin(), angles.end());
    // The vertices are added directly rather than through Quad, so the batch has to be chosen
    // here.
    Use(texture);
    // Maps a point of the area linearly to the texture, so the image stays in place while the fill
    // uncovers it. The early return above rules out a division by zero.
    const auto uvAt = [&](glm::vec2 p) { return uv.Min() + (p - area.Min()) / area.Size() * uv.Size(); };
    const glm::vec2 centre = area.Center();
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const glm::vec2 a = EdgePoint(area, start + angles[i]);
        const glm::vec2 b = EdgePoint(area, start + angles[i + 1]);
        for (glm::vec2 p : {centre, a, b}) Vertex(frame.At(p), color, uvAt(p));
    }
}

void InterfaceRenderer::DrawRawImage(const RawImage& image, const Frame& frame, const TextureStore& textures) {
    const Color color = image.DrawColor();
    if (color.a <= 0.0f) return;
    Quad(frame, frame.rect, image.uvRect, color, textures.Resolve(image.texture.get()));
}

void InterfaceRenderer::DrawText(const Text& text, const Frame& frame, Runtime& runtime, const TextureStore& textures) {
    const Color color = text.DrawColor();
    if (color.a <= 0.0f || text.text.empty() || m_Atlas.BakeSize() <= 0.0f || m_Atlas.Empty()) return;
    TextBox box;
    box.size = frame.rect.Size();
    box.fontSize = text.fontSize;
    box.alignment = text.alignment;
    box.wrap = text.wrap;
    const TextLayoutResult& layout = LaidOut(text, box);
    // The field changes by this much per screen pixel; the edge is smoothed over about one pixel.
    const float bakePixelsPerScreenPixel = m_Atlas.BakeSize() / std::max(text.fontSize * frame.PixelsPerUnit(), 1e-3f);
    // With a bake size of 48, a text 48 pixels high on screen and a spread of 8, the edge is 127 /
    // 8 / 255 * 0.7, about 0.044. At half that height it doubles, until the clamp stops it at 0.5.
    const float edge = std::clamp(bakePixelsPerScreenPixel * 127.0f / m_Atlas.Spread() / 255.0f * 0.7f, 0.01f, 0.5f);
    const SpriteRegistry& sprites = runtime.Get<SpriteRegistry>();
    // Inline sprites keep their own colours and take only the alpha from the text, so they fade
    // along with it.
    const Color spriteColor = Color::White().WithAlpha(color.a);
    for (const TextQuad& quad : layout.quads) {
        // The layout is relative to the box's minimum corner, so the rectangle's is added to bring
        // it into the element's own space.
        const Rect area = Rect::MinMax(quad.min + frame.rect.Min(), quad.max + frame.rect.Min());
        if (!quad.sprite.empty()) {
            const auto sprite = sprites.FindSprite(quad.sprite);
            Quad(frame, area, sprite ? sprite->Uv() : Rect{0.0f, 0.0f, 1.0f, 1.0f}, spriteColor,
                 textures.Resolve(sprite ? sprite->texture.get() : nullptr));
            continue;
        }
        // Mode 1 and an edge width mark glyph quads for the shader; the other quads leave both at
        // 0.
        Quad(frame, area, Rect::MinMax(quad.uvMin, quad.uvMax), color, m_AtlasTexture, 1.0f, edge);
    }
}

const TextLayoutResult& InterfaceRenderer::LaidOut(const Text& text, const TextBox& box) {
    // References into an unordered_map survive later insertions, so the layout returned stays
    // valid for the rest of the walk.
    LaidText& next = m_NextTexts[&text];
    auto kept = m_Texts.find(&text);
    // The address alone is not enough, since another text may have taken it. Colour is not
    // compared: DrawText applies it to the quads, so a text that only fades keeps its layout.
    if (kept != m_Texts.end() && kept->second.text == text.text && kept->second.box == box)
        next = std::move(kept->second);
    else
        next = {text.text, box, TextLayout::Lay(m_Atlas, text.Runs(), box)};
    return next.layout;
}

} // namespace engine::sdl
