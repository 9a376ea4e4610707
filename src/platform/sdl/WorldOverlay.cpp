/*
 * Gathers lines, sprites and particles into batches of world-space triangles, each batch with one
 * texture. Build starts from an empty list and adds the three kinds in that order, and the order
 * of batches and vertices is the order things are meant to be drawn in. The helpers all append
 * through BatchFor, so a change of texture opens a new batch even if an earlier one used the same
 * texture. The camera's position turns lines towards it and sorts what blends.
 */
#include "platform/sdl/WorldOverlay.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Runtime.h"
#include "engine/SpriteRegistry.h"
#include "engine/SpriteRenderer.h"
#include "platform/sdl/TextureStore.h"

namespace engine::sdl {

namespace {

bool OnMask(const Component& component, std::uint32_t mask) {
    const int layer = component.GetGameObject().Layer();
    // Layers outside 0 to 31 have no bit in the mask and count as visible; testing them first also
    // avoids a shift too wide for 32 bits. Layer 5 tests bit value 32.
    return layer < 0 || layer >= 32 || (mask & (1u << layer));
}

// Nine floats a vertex: position, colour, then texture coordinates. Whatever reads the batches has
// to use the same order and stride.
void Vertex(OverlayBatch& batch, glm::vec3 p, const Color& c, glm::vec2 uv) {
    batch.vertices.insert(batch.vertices.end(), {p.x, p.y, p.z, c.r, c.g, c.b, c.a, uv.x, uv.y});
}

// Two triangles over the corners, given counter-clockwise from the lower left.
void Quad(OverlayBatch& batch, const glm::vec3 (&p)[4], const Color& c, glm::vec2 uvMin, glm::vec2 uvMax) {
    const glm::vec2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    // The triangles share the diagonal from corner 0 to corner 2, so a quad adds 6 vertices, or 54
    // floats.
    for (int i : {0, 1, 2, 0, 2, 3}) Vertex(batch, p[i], c, uv[i]);
}

} // namespace

// The reference holds only until the next call, since adding a batch may move the others.
OverlayBatch& WorldOverlay::BatchFor(unsigned texture) {
    // Consecutive things with one texture share a batch; order is kept.
    if (m_Batches.empty() || m_Batches.back().texture != texture) m_Batches.push_back({texture, {}});
    return m_Batches.back();
}

void WorldOverlay::Build(Runtime& runtime, const TextureStore& textures, glm::vec3 cameraPosition,
                         glm::vec3 cameraRight, glm::vec3 cameraUp, std::uint32_t layerMask) {
    m_Batches.clear();
    AddLines(runtime, textures, cameraPosition, layerMask);
    AddSprites(runtime, textures, cameraPosition, layerMask);
    AddParticles(runtime, textures, cameraPosition, cameraRight, cameraUp, layerMask);
}

void WorldOverlay::AddLines(Runtime& runtime, const TextureStore& textures, glm::vec3 cameraPosition,
                            std::uint32_t layerMask) {
    for (LineRenderer* line : runtime.FindObjectsOfType<LineRenderer>()) {
        // At least two points are needed for a segment, and the division by count - 1 below relies
        // on it.
        if (!OnMask(*line, layerMask) || line->positions.size() < 2) continue;
        std::vector<glm::vec3> points = line->positions;
        if (!line->useWorldSpace) {
            const glm::mat4 model = line->GetTransform().LocalToWorldMatrix();
            for (glm::vec3& p : points) p = glm::vec3(model * glm::vec4(p, 1.0f));
        }
        // Repeating the first point closes the loop with an ordinary segment.
        if (line->loop) points.push_back(points.front());
        const std::size_t count = points.size();
        // A side vector per point, across the line and facing the camera.
        std::vector<glm::vec3> sides(count);
        for (std::size_t i = 0; i < count; ++i) {
            const glm::vec3 before = points[i > 0 ? i - 1 : i];
            const glm::vec3 after = points[i + 1 < count ? i + 1 : i];
            // Taken across both neighbours, so the side at a bend lies between those of its two
            // segments; an end point uses its one segment.
            glm::vec3 direction = after - before;
            glm::vec3 side = glm::cross(direction, cameraPosition - points[i]);
            const float length = glm::length(side);
            // The cross product vanishes where the line runs straight at the camera or the
            // neighbours coincide; a fixed side avoids dividing by zero.
            side = length > 1e-6f ? side / length : glm::vec3(1.0f, 0.0f, 0.0f);
            const float t = static_cast<float>(i) / static_cast<float>(count - 1);
            // Half the width goes to each side: from 0.2 to 0.1 over three points, the middle one
            // has t = 0.5, a width of 0.15 and a side of 0.075.
            sides[i] = side * (line->startWidth + (line->endWidth - line->startWidth) * t) * 0.5f;
        }
        OverlayBatch& batch = BatchFor(textures.White());
        for (std::size_t i = 0; i + 1 < count; ++i) {
            // Neighbouring segments use the same two corners at their shared point, so the ribbon
            // has no gaps at bends.
            const glm::vec3 quad[4] = {points[i] - sides[i], points[i + 1] - sides[i + 1], points[i + 1] + sides[i + 1],
                                       points[i] + sides[i]};
            Quad(batch, quad, line->color, {0.0f, 0.0f}, {1.0f, 1.0f});
        }
    }
}

void WorldOverlay::AddSprites(Runtime& runtime, const TextureStore& textures, glm::vec3 cameraPosition,
                              std::uint32_t layerMask) {
    auto sprites = runtime.FindObjectsOfType<SpriteRenderer>();
    std::erase_if(sprites, [&](SpriteRenderer* s) { return !s->IsVisible() || !OnMask(*s, layerMask); });
    // Sorting order first, then far to near so blending stacks right.
    std::vector<std::pair<SpriteRenderer*, float>> ordered;
    for (SpriteRenderer* sprite : sprites)
        ordered.emplace_back(sprite, glm::distance(sprite->GetTransform().Position(), cameraPosition));
    // A higher sorting order is drawn later even when it is farther away. The stable sort leaves
    // full ties in the order they were found.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        if (a.first->sortingOrder != b.first->sortingOrder) return a.first->sortingOrder < b.first->sortingOrder;
        return a.second > b.second;
    });
    const SpriteRegistry& registry = runtime.Get<SpriteRegistry>();
    for (const auto& [renderer, distance] : ordered) {
        const auto sprite = registry.FindSprite(renderer->sprite);
        // A renderer whose sprite is not found still shows, as a rectangle in its colour on the
        // white texture with the pivot in the middle.
        const Rect uv = sprite ? sprite->Uv() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
        glm::vec2 uvMin = uv.Min(), uvMax = uv.Max();
        // Flipping swaps texture coordinates only, so the rectangle keeps its place and its corner
        // order.
        if (renderer->flipX) std::swap(uvMin.x, uvMax.x);
        if (renderer->flipY) std::swap(uvMin.y, uvMax.y);
        const glm::vec2 pivot = sprite ? sprite->pivot : glm::vec2(0.5f);
        // The pivot is a fraction of the size and lands on the object's origin: pivot (0.5, 0)
        // with size (2, 4) spans (-1, 0) to (1, 4).
        const glm::vec2 lo = -pivot * renderer->size;
        const glm::vec2 hi = lo + renderer->size;
        const glm::mat4 model = renderer->GetTransform().LocalToWorldMatrix();
        auto at = [&](float x, float y) { return glm::vec3(model * glm::vec4(x, y, 0.0f, 1.0f)); };
        const glm::vec3 quad[4] = {at(lo.x, lo.y), at(hi.x, lo.y), at(hi.x, hi.y), at(lo.x, hi.y)};
        Quad(BatchFor(textures.Resolve(sprite ? sprite->texture.get() : nullptr)), quad, renderer->color, uvMin, uvMax);
    }
}

void WorldOverlay::AddParticles(Runtime& runtime, const TextureStore& textures, glm::vec3 cameraPosition,
                                glm::vec3 right, glm::vec3 up, std::uint32_t layerMask) {
    for (ParticleSystem* system : runtime.FindObjectsOfType<ParticleSystem>()) {
        if (!OnMask(*system, layerMask) || system->Particles().empty()) continue;
        std::vector<const Particle*> particles;
        for (const Particle& particle : system->Particles()) particles.push_back(&particle);
        // Farthest first within one system; the systems themselves follow in the order they were
        // found and are not sorted against each other. Sorting pointers leaves the system's own
        // list as it was.
        std::sort(particles.begin(), particles.end(), [&](const Particle* a, const Particle* b) {
            return glm::distance(a->position, cameraPosition) > glm::distance(b->position, cameraPosition);
        });
        OverlayBatch& batch = BatchFor(textures.Disc());
        for (const Particle* particle : particles) {
            const glm::vec3 r = right * particle->size * 0.5f;
            const glm::vec3 u = up * particle->size * 0.5f;
            const glm::vec3 p = particle->position;
            // Built from the camera's right and up, so the disc lies parallel to the view whatever
            // the system's own rotation.
            const glm::vec3 quad[4] = {p - r - u, p + r - u, p + r + u, p - r + u};
            Quad(batch, quad, particle->color, {0.0f, 0.0f}, {1.0f, 1.0f});
        }
    }
}

} // namespace engine::sdl
