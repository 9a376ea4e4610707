/*
 * Build gathers the drawable mesh renderers, works out how long each has stood still, and sorts
 * them into settled, moving and transparent meshes and shadow casters. Each renderer's history
 * from the previous Build decides its set and where its shadow is cast from, so results depend on
 * Build running once per frame. Fingerprints are gathered along the way and finished at the end,
 * the casters' first because the settled one includes it. Local mesh boxes are kept between
 * frames, while the batches, bounds and counts start afresh.
 */
#include "platform/sdl/RenderList.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <glm/gtc/type_ptr.hpp>

#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Runtime.h"
#include "platform/sdl/Fingerprint.h"

namespace engine::sdl {

namespace {

constexpr float OpaqueAlpha = 0.999f;

MeshInstance MakeInstance(const glm::mat4& model, glm::vec4 color, const MeshRenderer& renderer,
                          const Material* material) {
    MeshInstance instance{};
    std::memcpy(instance.model, glm::value_ptr(model), sizeof(instance.model));
    std::memcpy(instance.color, glm::value_ptr(color), sizeof(instance.color));
    instance.flags[0] = renderer.receiveShadows ? 1.0f : 0.0f;
    instance.flags[1] = material && material->Shader() == "Unlit" ? 1.0f : 0.0f;
    return instance;
}

// A placement in the view, rounded so that the view's turn undone by a
// child's parent (a backdrop hung under the camera) leaves no last bits,
// nor a negative zero.
glm::mat4 Rounded(glm::mat4 placement) {
    // Entries snap to steps of 1/1024: 0.50001 becomes 512.01, rounds to 512 and gives 0.5. Adding
    // zero turns -0 into +0, so that equal placements also have equal bytes.
    constexpr float Steps = 1024.0f;
    for (int column = 0; column < 4; ++column)
        placement[column] = glm::round(placement[column] * Steps) / Steps + glm::vec4(0.0f);
    return placement;
}

} // namespace

glm::vec4 RenderList::MaterialColor(const MeshRenderer& renderer) {
    const Material* material = renderer.SharedMaterial().get();
    if (!material) return glm::vec4(1.0f);
    Color base = material->HasColor(Material::BaseColor) ? material->GetColor(Material::BaseColor)
                                                         : material->GetColor("_Color", Color::White());
    return {base.r, base.g, base.b, base.a * material->GetFloat("_Alpha", 1.0f)};
}

// Boxes are found by the mesh's address, which a new mesh may take over once the old one is gone;
// the expired weak pointer shows this and the box is measured again. The mesh must have at least
// one vertex.
const RenderList::LocalBounds& RenderList::BoundsOf(const std::shared_ptr<const Mesh>& mesh) {
    auto found = m_LocalBounds.find(mesh.get());
    if (found != m_LocalBounds.end() && !found->second.mesh.expired()) return found->second;
    LocalBounds bounds{mesh, mesh->vertices.front(), mesh->vertices.front()};
    for (const glm::vec3& v : mesh->vertices) {
        bounds.min = glm::min(bounds.min, v);
        bounds.max = glm::max(bounds.max, v);
    }
    return m_LocalBounds[mesh.get()] = bounds;
}

// Each bit of the corner number picks the low or high side of one axis: corner 5 (binary 101)
// takes max x, min y and max z. All eight are needed because a rotation can make any of them the
// outermost.
void RenderList::Encapsulate(const glm::mat4& model, const LocalBounds& local, bool& any, glm::vec3& min,
                             glm::vec3& max) {
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                          corner & 4 ? local.max.z : local.min.z};
        const glm::vec3 world = glm::vec3(model * glm::vec4(p, 1.0f));
        if (!any) {
            min = max = world;
            any = true;
        }
        min = glm::min(min, world);
        max = glm::max(max, world);
    }
}

void RenderList::WorldBox(const std::shared_ptr<const Mesh>& mesh, const glm::mat4& model, glm::vec3& min,
                          glm::vec3& max) {
    bool any = false;
    Encapsulate(model, BoundsOf(mesh), any, min, max);
}

// Reads the previous frame's record without changing it; Build stores the result after settling
// the shadow's placement.
RenderList::Stillness RenderList::Track(const MeshRenderer& renderer, const glm::mat4& model, std::uint64_t look,
                                        std::uint64_t viewLook, bool newcomers) const {
    // A renderer seen for the first time stands still, so a scene casts its
    // shadows and is kept as one picture from its first frame; one that
    // joins a standing scene is most often moving in (a laid tile's hexes
    // rising), and waits to cast and to join the picture until it stands.
    Stillness now{model, model, SettleFrames, look, viewLook, LayerSettleFrames};
    if (auto before = m_StillFrames.find(&renderer); before != m_StillFrames.end()) {
        now.cast = before->second.cast;
        // Any difference in the placement, however small, starts the count again; the cap keeps it
        // from growing without end.
        now.frames = before->second.model == model ? std::min(before->second.frames + 1, SettleFrames) : 0;
        // Either look staying the same is enough, so a still object survives a turning camera, and
        // one fixed to the camera survives its own movement through the world.
        const bool kept = before->second.look == look || before->second.viewLook == viewLook;
        now.steady = kept ? std::min(before->second.steady + 1, LayerSettleFrames) : 0;
    } else if (newcomers) {
        // With no placement to cast from and both counts at 0, it takes 20 further unchanged
        // frames to cast a shadow and join the settled set.
        now = {model, std::nullopt, 0, look, viewLook, 0};
    }
    return now;
}

std::optional<glm::mat4> RenderList::ShadowPlacement(const Stillness& still, const glm::mat4& model) {
    if (still.frames >= SettleFrames) return model;
    if (!still.cast) return std::nullopt;
    // Small moves (a hex rising by a step of relief) keep the shadow where it
    // was cast until the piece settles; larger ones hide it meanwhile.
    float drift = 0.0f;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 3; ++row)
            drift = std::max(drift, std::abs(model[column][row] - (*still.cast)[column][row]));
    // Drift is measured from where the shadow was cast, not from the last frame, so slow movement
    // adds up: at 0.04 a frame, the shadow holds at 0.04 and 0.08 and goes at 0.12. Once gone, it
    // returns only when the piece has settled.
    if (drift <= SmallMove) return still.cast;
    return std::nullopt;
}

void RenderList::Build(Runtime& runtime, std::uint32_t layerMask, const glm::mat4& worldToView) {
    m_Settled.clear();
    m_Moving.clear();
    m_Casters.clear();
    m_Transparent.clear();
    m_HasBounds = false;
    m_HasCasterBounds = false;
    m_InstanceCount = 0;
    Fingerprint casters;
    Fingerprint settledPrint;
    Fingerprint movingPrint;
    // The indexes hold positions in the batch vectors rather than pointers, which would dangle
    // when a vector grows.
    std::map<std::tuple<const Mesh*, std::string, bool>, std::size_t> settledIndex;
    std::map<std::tuple<const Mesh*, std::string, bool>, std::size_t> movingIndex;
    std::map<const Mesh*, std::size_t> casterIndex;
    std::unordered_map<const MeshRenderer*, Stillness> still;

    std::vector<MeshRenderer*> renderers = runtime.FindObjectsOfType<MeshRenderer>();
    // Empty meshes must go before BoundsOf reads their first vertex. A layer outside 0 to 31 has
    // no bit in the mask and is let through.
    std::erase_if(renderers, [&](const MeshRenderer* renderer) {
        const auto& mesh = renderer->GetMesh();
        const int layer = renderer->GetGameObject().Layer();
        return !mesh || mesh->indices.empty() || mesh->vertices.empty() ||
               (layer >= 0 && layer < 32 && !(layerMask & (1u << layer)));
    });
    const auto unseen = std::count_if(renderers.begin(), renderers.end(),
                                      [&](const MeshRenderer* r) { return !m_StillFrames.contains(r); });
    // Of 100 renderers, 24 unseen ones count as newcomers (96 < 100) but 25 do not (100 < 100
    // fails), and then they start as settled.
    const bool newcomers =
        !m_StillFrames.empty() && unseen * NewcomerShare < static_cast<std::ptrdiff_t>(renderers.size());
    for (MeshRenderer* renderer : renderers) {
        const auto& mesh = renderer->GetMesh();
        const glm::mat4 model = renderer->GetTransform().LocalToWorldMatrix();
        const glm::vec4 color = MaterialColor(*renderer);
        const Material* material = renderer->SharedMaterial().get();
        const std::string texture = material ? material->Texture() : std::string();
        const MeshInstance instance = MakeInstance(model, color, *renderer, material);
        // A negative determinant means the placement flips handedness, as a scale of -1 on one
        // axis does; on two axes the flips cancel.
        const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
        const LocalBounds& local = BoundsOf(mesh);
        Encapsulate(model, local, m_HasBounds, m_BoundsMin, m_BoundsMax);
        ++m_InstanceCount;

        Fingerprint look;
        look.Add(mesh.get());
        look.Add(texture);
        look.Add(instance);
        Fingerprint viewLook;
        viewLook.Add(mesh.get());
        viewLook.Add(texture);
        viewLook.Add(MakeInstance(Rounded(worldToView * model), color, *renderer, material));
        Stillness now = Track(*renderer, model, look.Value(), viewLook.Value(), newcomers);

        // Transparent meshes enter neither opaque fingerprint as meshes, though those that cast a
        // shadow still reach the settled one through the casters.
        if (color.a < OpaqueAlpha) {
            m_Transparent.push_back({mesh, texture, mirrored, instance, glm::vec3(model[3])});
        } else {
            const bool settled = now.steady >= LayerSettleFrames;
            auto& batches = settled ? m_Settled : m_Moving;
            auto& index = settled ? settledIndex : movingIndex;
            // The emplace keeps an existing entry, so the size passed in matters only for a new
            // key, where it is the position the new batch is about to take.
            auto [slot, added] = index.emplace(std::make_tuple(mesh.get(), texture, mirrored), batches.size());
            if (added) batches.push_back({mesh, texture, mirrored, {}});
            batches[slot->second].instances.push_back(instance);
            (settled ? settledPrint : movingPrint).Add(look.Value());
        }
        // A piece on the move (a tile being dragged, a hex rising) casts its
        // shadow again once it has stood still for a moment, so the sun's map
        // is not drawn anew every frame while it moves.
        const std::optional<glm::mat4> cast = ShadowPlacement(now, model);
        // The placement is recorded even for a renderer that casts nothing, because the next
        // frame's drift is measured from it.
        now.cast = cast;
        still[renderer] = now;
        // Alpha from 0.5 up to just under 0.999 is drawn as transparent yet still casts a full
        // shadow.
        if (renderer->castShadows && color.a >= 0.5f && cast) {
            // Casters are grouped by mesh alone, so one batch can mix textures and mirrored
            // placements; its texture stays empty and its mirrored flag false.
            auto [slot, added] = casterIndex.emplace(mesh.get(), m_Casters.size());
            if (added) m_Casters.push_back({mesh, {}, false, {}});
            Encapsulate(*cast, local, m_HasCasterBounds, m_CasterMin, m_CasterMax);
            const MeshInstance caster = MakeInstance(*cast, color, *renderer, material);
            m_Casters[slot->second].instances.push_back(caster);
            // The fingerprint takes the placement the shadow is cast from, so small moves that
            // keep the old shadow leave it unchanged, as do changes of colour.
            casters.Add(mesh.get());
            casters.Add(caster.model);
        }
    }
    // Replaced only after the loop, since Track reads the old records throughout. Renderers absent
    // this frame drop out and count as unseen if they return.
    m_StillFrames = std::move(still);
    m_CasterHash = casters.Value();
    settledPrint.Add(m_CasterHash);
    m_SettledHash = settledPrint.Value();
    m_MovingHash = movingPrint.Value();
}

// Casters count here too, through the settled fingerprint.
std::uint64_t RenderList::OpaqueHash() const {
    Fingerprint opaque;
    opaque.Add(m_SettledHash);
    opaque.Add(m_MovingHash);
    return opaque.Value();
}

} // namespace engine::sdl
