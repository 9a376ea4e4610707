/*
 * Draws placed triangle meshes into an image on the CPU with a depth buffer. MakeCamera turns the
 * two angles into three view axes, and a first pass over the vertices finds their extent along
 * right and up. That pass has to finish before toScreen can be used, since scale and middle come
 * from it. The triangles are then culled, filled and lit through Shade into buffers finer than the
 * image, and a last pass averages those samples down over the background.
 */
#include "art/MeshPreview.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "art/HexMetrics.h"

namespace quillmere::art {

namespace {

// Samples per pixel along each axis, so 3 gives nine samples a pixel; the buffers and the fill
// work grow with its square.
constexpr int kSupersample = 3;

struct Camera {
    glm::vec3 right, up, forward;
};

Camera MakeCamera(float yawDegrees, float pitchDegrees) {
    const float pitch = glm::radians(pitchDegrees);
    // The camera sits at the yaw's direction, above the horizon, looking back at the centre.
    const glm::vec3 toCamera = HexMetrics::Direction(yawDegrees) * std::cos(pitch) + glm::vec3(0, std::sin(pitch), 0);
    // The pitch has to stay off 90 degrees either way: there forward is parallel to +y, and the
    // cross product below has no length to normalise.
    const glm::vec3 forward = -glm::normalize(toCamera);
    const glm::vec3 right = glm::normalize(glm::cross(forward, glm::vec3(0, 1, 0)));
    const glm::vec3 up = glm::cross(right, forward);
    return {right, up, forward};
}

glm::vec3 Shade(glm::vec3 normal, glm::vec3 color) {
    const glm::vec3 sun = glm::normalize(glm::vec3(-0.45f, 0.8f, -0.35f));
    const glm::vec3 sunColor(0.78f, 0.72f, 0.62f), sky(0.62f, 0.66f, 0.74f), ground(0.42f, 0.38f, 0.34f);
    const float direct = std::max(glm::dot(normal, sun), 0.0f);
    // Maps normal.y from [-1, 1] to [0, 1], so a face looking up takes the sky colour, one looking
    // down the ground colour, and a vertical wall the even mix (0.52, 0.52, 0.54).
    const glm::vec3 ambient = glm::mix(ground, sky, normal.y * 0.5f + 0.5f);
    return glm::clamp(color * (ambient + sunColor * direct), 0.0f, 1.0f);
}

} // namespace

Image MeshPreview::Render(const std::vector<Item>& items, glm::ivec2 size, float yawDegrees, float pitchDegrees,
                          engine::Color background) {
    const Camera camera = MakeCamera(yawDegrees, pitchDegrees);
    // Starting inside out lets the first vertex set both corners. With no vertices at all, lo
    // stays above hi, which the early return below tests for.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Item& item : items)
        for (const glm::vec3& v : item.mesh->vertices) {
            const glm::vec3 w = glm::vec3(item.model * glm::vec4(v, 1.0f));
            const glm::vec2 s{glm::dot(w, camera.right), glm::dot(w, camera.up)};
            lo = glm::min(lo, s);
            hi = glm::max(hi, s);
        }
    const int width = size.x * kSupersample, height = size.y * kSupersample;
    std::vector<glm::vec4> colour(static_cast<std::size_t>(width * height), glm::vec4(0.0f));
    std::vector<float> depth(colour.size(), std::numeric_limits<float>::max());
    if (lo.x > hi.x) return Image(size.x, size.y, background);
    // The floor keeps the division finite when everything lies in one point or is seen edge-on.
    const glm::vec2 extent = glm::max(hi - lo, glm::vec2(1e-3f));
    // The smaller ratio makes both axes fit, and 0.9 leaves a margin. An extent of 2 by 1 in a 100
    // by 100 image has 300 by 300 samples: 0.9 * min(150, 300) = 135 samples a unit, so 270 of the
    // 300 columns are used.
    const float scale = 0.9f * std::min(static_cast<float>(width) / extent.x, static_cast<float>(height) / extent.y);
    const glm::vec2 middle = (lo + hi) * 0.5f;
    // Flips y, because image rows run downward. z stays in world units along forward, so a smaller
    // value is nearer.
    auto toScreen = [&](glm::vec3 w) {
        const glm::vec2 s{glm::dot(w, camera.right), glm::dot(w, camera.up)};
        return glm::vec3((s.x - middle.x) * scale + static_cast<float>(width) * 0.5f,
                         static_cast<float>(height) * 0.5f - (s.y - middle.y) * scale, glm::dot(w, camera.forward));
    };
    for (const Item& item : items) {
        const engine::Mesh& mesh = *item.mesh;
        // The inverse transpose keeps normals perpendicular to their faces under uneven scales, so
        // the model matrix must be invertible.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            glm::vec3 p[3], c[3];
            for (int k = 0; k < 3; ++k) {
                const auto index = mesh.indices[t + static_cast<std::size_t>(k)];
                p[k] = toScreen(glm::vec3(item.model * glm::vec4(mesh.vertices[index], 1.0f)));
                const engine::Color vc = mesh.colors.empty() ? engine::Color::White() : mesh.colors[index];
                c[k] = glm::vec3(vc.r * item.tint.r, vc.g * item.tint.g, vc.b * item.tint.b);
            }
            const glm::vec3 normal = glm::normalize(normalMatrix * mesh.normals[mesh.indices[t]]);
            // One view direction serves all faces because the view is orthographic. The test reads
            // the first corner's stored normal, not the winding on screen.
            if (glm::dot(normal, camera.forward) >= 0.0f) continue;
            // Twice the signed area. Either sign works, since the weights below are divided by it
            // and come out positive inside the triangle for both windings.
            const float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
            if (std::abs(area) < 1e-9f) continue;
            const int x0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
            const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
            const int y0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
            const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                    const float w0 = ((p[1].x - px) * (p[2].y - py) - (p[2].x - px) * (p[1].y - py)) / area;
                    const float w1 = ((p[2].x - px) * (p[0].y - py) - (p[0].x - px) * (p[2].y - py)) / area;
                    const float w2 = 1.0f - w0 - w1;
                    if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
                    // Plain linear weights are exact here, as an orthographic view has no
                    // perspective divide.
                    const float z = w0 * p[0].z + w1 * p[1].z + w2 * p[2].z;
                    const std::size_t i = static_cast<std::size_t>(y * width + x);
                    // On equal depth the triangle drawn first stays.
                    if (z >= depth[i]) continue;
                    depth[i] = z;
                    colour[i] = glm::vec4(Shade(normal, w0 * c[0] + w1 * c[1] + w2 * c[2]), 1.0f);
                }
        }
    }
    Image image(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            glm::vec4 sum(0.0f);
            for (int sy = 0; sy < kSupersample; ++sy)
                for (int sx = 0; sx < kSupersample; ++sx)
                    sum += colour[static_cast<std::size_t>((y * kSupersample + sy) * width + x * kSupersample + sx)];
            sum /= static_cast<float>(kSupersample * kSupersample);
            // Empty samples add zeros, so dividing by the covered share removes their darkening.
            // Three pure red samples of nine give a sum of (1/3, 0, 0, 1/3), which becomes red (1,
            // 0, 0) blended at 1/3.
            const glm::vec3 rgb = sum.a > 0.0f ? glm::vec3(sum) / sum.a : glm::vec3(0.0f);
            image.Set(x, y, background);
            image.Blend(x, y, {rgb.r, rgb.g, rgb.b, 1.0f}, sum.a);
        }
    return image;
}

} // namespace quillmere::art
