#pragma once

#include <cstdint>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "platform/sdl/ChangedArea.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/GlyphAtlas.h"
#include "platform/sdl/RenderTarget.h"
#include "platform/sdl/TextLayout.h"

namespace engine {
class Canvas;
class Runtime;
class GameObject;
class Image;
class RawImage;
class Text;
class RectTransform;
} // namespace engine

namespace engine::sdl {

class TextureStore;

// Draws the root canvases, lowest sorting order first, each element in
// hierarchy order (later siblings above earlier ones), in screen pixels from
// the elements' corners, so the canvas's scaling, rotations and scales all
// apply. Images (simple, sliced, strip and radial fills), raw images and texts
// with inline sprites, each with the alpha of the canvas groups above it.
class InterfaceRenderer {
public:
    InterfaceRenderer();
    ~InterfaceRenderer();
    InterfaceRenderer(const InterfaceRenderer&) = delete;
    InterfaceRenderer& operator=(const InterfaceRenderer&) = delete;

    bool Initialise();
    // Lays out this frame's quads on the CPU, unless nothing they show changed
    // since the last time; nothing is drawn yet.
    void Build(Runtime& runtime, const TextureStore& textures);
    // How many times Build laid the quads out anew.
    int Layouts() const { return m_Layouts; }
    // Draws what Build laid out into the bound framebuffer: all of it, or
    // only within the areas (in window pixels) when there are any.
    void Submit(glm::ivec2 drawableSize, const std::vector<PixelRect>& areas = {});
    void Draw(Runtime& runtime, glm::ivec2 drawableSize, const TextureStore& textures) {
        Build(runtime, textures);
        Submit(drawableSize);
    }
    // Draws what Build laid out into a picture of its own, cleared to nothing
    // and with colours premultiplied by their alpha, to be laid over a scene
    // in one pass. The picture holds only the bands of the window's rows
    // given, one above the other, as wide as the window: again where `change`
    // says, or all of it when `whole` (or a band moved in the picture).
    void Keep(glm::ivec2 drawableSize, const std::vector<PixelRect>& bands, const PixelRegion& change, bool whole);
    const RenderTarget& Kept() const { return m_Kept; }
    // Told of each frame that does without the kept picture: after a second of them it is let go.
    void KeptUnused();
    // What to add to a window row of the band given to the last Keep to find its row in the kept picture.
    int KeptShift(const PixelRect& band) const;
    // Changes whenever what Build laid out would draw differently.
    std::uint64_t Fingerprint() const;
    // Every triangle laid out, in drawing order, with its look and the window pixels it covers.
    const std::vector<ChangedArea::Item>& Items() const { return m_Items; }
    const GlyphAtlas& Atlas() const { return m_Atlas; }

private:
    // Maps points of an element's own rectangle to screen pixels.
    struct Frame {
        Rect rect;
        std::array<glm::vec2, 4> corners;
        glm::vec2 At(glm::vec2 local) const;
        float PixelsPerUnit() const;
    };
    struct Batch {
        unsigned texture = 0;
        int first = 0;
        int count = 0;
    };

    // The root canvas a walk is under, and how its units map to pixels.
    struct Space {
        const Canvas* canvas = nullptr;
        glm::vec2 origin{0.0f};
        float scale = 1.0f;
    };

    void Walk(const GameObject& object, const Rect* parentRect, const Space& space, Runtime& runtime,
              const TextureStore& textures);
    void DrawImage(const Image& image, const Frame& frame, const TextureStore& textures);
    void DrawRawImage(const RawImage& image, const Frame& frame, const TextureStore& textures);
    void DrawText(const Text& text, const Frame& frame, Runtime& runtime, const TextureStore& textures);
    const TextLayoutResult& LaidOut(const Text& text, const TextBox& box);
    void DrawSliced(const Image& image, const Frame& frame, Rect area, Rect uv, Color color, unsigned texture);
    void DrawRadial(const Image& image, const Frame& frame, Rect area, Rect uv, Color color, unsigned texture);

    void Vertex(glm::vec2 p, Color c, glm::vec2 uv, float mode = 0.0f, float edge = 0.0f);
    void Quad(const Frame& frame, Rect area, Rect uv, Color c, unsigned texture, float mode = 0.0f, float edge = 0.0f);
    void Use(unsigned texture);
    void LayOutItems();
    // Bakes the glyphs the texts just laid out asked for and puts them in the atlas's texture.
    void UploadNewGlyphs();
    // Sets up the drawing of what Build laid out, and ends it.
    void BeginSubmit(glm::ivec2 drawableSize);
    static void EndSubmit();
    void SubmitWithin(const PixelRect& area);

    GlProgram m_Program;
    GlyphAtlas m_Atlas;
    unsigned m_AtlasTexture = 0;
    unsigned m_Array = 0;
    unsigned m_Buffer = 0;
    std::vector<float> m_Vertices;
    std::vector<Batch> m_Batches;
    std::vector<ChangedArea::Item> m_Items;
    RenderTarget m_Kept;
    // The bands of window rows the kept picture holds, each with the rows
    // from the window's to the picture's.
    struct KeptBand {
        PixelRect rows;
        int shift = 0;
        bool operator==(const KeptBand&) const = default;
    };
    std::vector<KeptBand> m_KeptBands;
    static constexpr int KeptRowStep = 64;
    // The most rows the kept picture held since it was made, and the last time it was kept.
    int m_KeptRows = 0;
    int m_LastKeptRows = 0;
    static constexpr int KeptUnusedFrames = 60;
    int m_KeptUnused = 0;
    // Each text's layout as the last one laid out it, kept for the next one
    // while its string and box stay the same: only texts that show it again are kept.
    struct LaidText {
        std::string text;
        TextBox box;
        TextLayoutResult layout;
    };
    std::unordered_map<const Text*, LaidText> m_Texts;
    std::unordered_map<const Text*, LaidText> m_NextTexts;
    bool m_LaidOut = false;
    std::uint64_t m_Look = 0;
    int m_Layouts = 0;
};

} // namespace engine::sdl
