#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/sdl/MeshCache.h"

namespace engine {
class Runtime;
class MeshRenderer;
struct Mesh;
} // namespace engine

namespace engine::sdl {

// Instances of one mesh drawn with one texture. Mirrored instances (a
// negative scale) turn their triangles the other way and are kept apart.
struct MeshBatch {
    std::shared_ptr<const Mesh> mesh;
    std::string texture;
    bool mirrored = false;
    std::vector<MeshInstance> instances;
};

// One see-through mesh, drawn alone, far to near.
struct TransparentMesh {
    std::shared_ptr<const Mesh> mesh;
    std::string texture;
    bool mirrored = false;
    MeshInstance instance;
    glm::vec3 centre{0.0f};
};

// What the mesh renderers of the loaded scenes hold this frame, grouped for
// instanced drawing, with fingerprints that tell whether the shadow casters
// or the opaque picture changed since an earlier frame. The opaque meshes come
// in two sets: those that have looked the same for a while (the board, which
// a renderer keeps in a cached picture) and those that changed lately (a
// dragged tile, a rising hex, a walking pawn), drawn over that picture. No GL
// here: it is plain data, built the same way with or without a window.
class RenderList {
public:
    // Reads every live, enabled mesh renderer with a drawable mesh, on the
    // layers of the mask. `worldToView` is the camera's: a renderer that keeps
    // its look in the view (a backdrop hung under the camera) stands still in
    // the picture while the view turns, as one that keeps it in the world does.
    void Build(Runtime& runtime, std::uint32_t layerMask = 0xFFFFFFFFu, const glm::mat4& worldToView = glm::mat4(1.0f));

    const std::vector<MeshBatch>& Settled() const { return m_Settled; }
    const std::vector<MeshBatch>& Moving() const { return m_Moving; }
    const std::vector<MeshBatch>& Casters() const { return m_Casters; }
    std::vector<TransparentMesh>& Transparent() { return m_Transparent; }
    const std::vector<TransparentMesh>& Transparent() const { return m_Transparent; }

    // Frames a renderer must stand still before it casts a shadow again.
    static constexpr int SettleFrames = 20;
    // Moves up to this far (in any entry of the placement) keep the shadow where it was cast meanwhile.
    static constexpr float SmallMove = 0.1f;
    // Frames an opaque renderer must look the same before it joins the settled
    // set: long enough that a tile held still for a moment mid-drag, or a hex
    // between two steps of its animation, does not cost a full redraw twice;
    // as long as a piece waits to cast its shadow again, so a piece that
    // stopped casts and joins in one redraw of the scene rather than two.
    static constexpr int LayerSettleFrames = SettleFrames;
    // Pieces that appear in a scene already drawn, fewer than one in so many
    // of its renderers (a tile laid, its hexes rising), start as if they had
    // just moved: drawn over the kept picture, casting once they stand still.
    // A scene that appears whole is kept as one picture, casting, at once.
    static constexpr int NewcomerShare = 4;

    // Changes when a shadow caster moves, turns, scales, appears, disappears or changes mesh.
    std::uint64_t CasterHash() const { return m_CasterHash; }
    // Change with any change of the settled, or the moving, opaque meshes:
    // placement, mesh, colour, flags, texture, or a mesh joining or leaving
    // the set. The settled one also changes with the casters, whose shadows fall on it.
    std::uint64_t SettledHash() const { return m_SettledHash; }
    std::uint64_t MovingHash() const { return m_MovingHash; }
    // Changes with any change of the opaque meshes, in either set.
    std::uint64_t OpaqueHash() const;
    // World box of every opaque and transparent mesh (empty when there are none).
    bool HasBounds() const { return m_HasBounds; }
    glm::vec3 BoundsMin() const { return m_BoundsMin; }
    glm::vec3 BoundsMax() const { return m_BoundsMax; }
    // World box of the shadow casters alone, which is all the sun's map has to cover.
    glm::vec3 CasterBoundsMin() const { return m_CasterMin; }
    glm::vec3 CasterBoundsMax() const { return m_CasterMax; }
    int InstanceCount() const { return m_InstanceCount; }

    // The world box of a mesh placed by a model matrix.
    void WorldBox(const std::shared_ptr<const Mesh>& mesh, const glm::mat4& model, glm::vec3& min, glm::vec3& max);

    // The colour a material gives: "_BaseColor" (or "_Color") with its alpha times "_Alpha".
    static glm::vec4 MaterialColor(const MeshRenderer& renderer);

private:
    struct LocalBounds {
        std::weak_ptr<const Mesh> mesh;
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
    };
    struct Stillness {
        glm::mat4 model{1.0f};
        // Where its shadow was cast last, if it casts one now.
        std::optional<glm::mat4> cast;
        // Frames it has stood where it is.
        int frames = 0;
        // Its whole look (mesh, texture, placement, colour, flags), the same
        // with its placement in the view, and the frames it has kept either.
        std::uint64_t look = 0;
        std::uint64_t viewLook = 0;
        int steady = 0;
    };
    // How the renderer has stood and looked up to this frame; a newcomer, seen
    // for the first time in a standing scene, has only just moved.
    Stillness Track(const MeshRenderer& renderer, const glm::mat4& model, std::uint64_t look, std::uint64_t viewLook,
                    bool newcomers) const;
    // Where the renderer casts its shadow from, or nothing while it moves too far to keep the old one.
    static std::optional<glm::mat4> ShadowPlacement(const Stillness& still, const glm::mat4& model);
    const LocalBounds& BoundsOf(const std::shared_ptr<const Mesh>& mesh);
    // Grows the box by the mesh's box placed by the model; `any` tells whether the box holds anything yet.
    static void Encapsulate(const glm::mat4& model, const LocalBounds& local, bool& any, glm::vec3& min,
                            glm::vec3& max);

    std::vector<MeshBatch> m_Settled;
    std::vector<MeshBatch> m_Moving;
    std::vector<MeshBatch> m_Casters;
    std::vector<TransparentMesh> m_Transparent;
    std::unordered_map<const Mesh*, LocalBounds> m_LocalBounds;
    std::unordered_map<const MeshRenderer*, Stillness> m_StillFrames;
    std::uint64_t m_CasterHash = 0;
    std::uint64_t m_SettledHash = 0;
    std::uint64_t m_MovingHash = 0;
    bool m_HasBounds = false;
    glm::vec3 m_BoundsMin{0.0f};
    glm::vec3 m_BoundsMax{0.0f};
    bool m_HasCasterBounds = false;
    glm::vec3 m_CasterMin{0.0f};
    glm::vec3 m_CasterMax{0.0f};
    int m_InstanceCount = 0;
};

} // namespace engine::sdl
