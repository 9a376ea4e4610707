/*
 * Keeps the list of registered colliders, answers ray casts by testing the eligible ones, and once
 * a frame finds which pairs with a trigger overlap. Ids rise with registration and are stored
 * beside the pointers, so removal can search by id and leave a null that walks over the list skip.
 * The contact pass compares its result with the previous set, stores the new one and only then
 * calls handlers, which may destroy objects or unregister colliders.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <iterator>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

namespace {

// A collider's world solid, worked out at most once per contact pass: first
// a sphere that holds it, then, only for pairs whose spheres meet, the solid.
struct SolidCache {
    std::optional<Collider::Sphere> sphere;
    // Tells a hull not yet asked for from one the collider does not have; both leave hull empty.
    bool hullKnown = false;
    std::optional<Collider::Hull> hull;
    Bounds bounds;
};

const Collider::Sphere& EnsureSphere(SolidCache& entry, const Collider& collider) {
    if (!entry.sphere) entry.sphere = collider.BoundingSphere();
    return *entry.sphere;
}

bool EnsureHull(SolidCache& entry, const Collider& collider) {
    if (!entry.hullKnown) {
        entry.hullKnown = true;
        entry.hull = collider.WorldHull();
        if (entry.hull) entry.bounds = entry.hull->CornerBounds();
    }
    return entry.hull.has_value();
}

void SendEnter(GameObject& receiver, Collider& other) {
    // Handlers may change the component list, so the walk runs over a copy made of references,
    // each looked up again before its call.
    std::vector<Ref<Component>> components;
    for (const auto& component : receiver.Components()) components.emplace_back(component.get());
    Ref<Collider> otherRef(&other);
    for (auto& ref : components) {
        // A handler may destroy either side at once; stop talking about the dead.
        if (!otherRef) return;
        if (Component* component = ref.Get()) component->OnTriggerEnter(other);
    }
}

} // namespace

Physics& Physics::Current() {
    return Runtime::Current().Get<Physics>();
}

bool Physics::Eligible(const Collider& collider, LayerMask mask, bool hitTriggers) const {
    if (!collider.IsAlive() || !collider.IsActiveAndEnabled()) return false;
    if (!hitTriggers && collider.IsTrigger()) return false;
    return mask.Contains(collider.Layer());
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, LayerMask mask, float maxDistance, bool hitTriggers) const {
    std::optional<RaycastHit> nearest;
    for (const Collider* collider : m_Colliders) {
        if (!collider || !Eligible(*collider, mask, hitTriggers)) continue;
        // Each nearer hit shortens the reach for the rest; the strict comparison below keeps the
        // earlier collider on a tie.
        float limit = nearest ? std::min(maxDistance, nearest->distance) : maxDistance;
        std::optional<RaycastHit> hit = collider->Raycast(ray, limit);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, LayerMask mask, float maxDistance, bool hitTriggers) const {
    std::vector<RaycastHit> hits;
    for (const Collider* collider : m_Colliders) {
        if (!collider || !Eligible(*collider, mask, hitTriggers)) continue;
        if (std::optional<RaycastHit> hit = collider->Raycast(ray, maxDistance)) hits.push_back(*hit);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> Physics::Colliders() const {
    std::vector<Collider*> colliders;
    std::copy_if(m_Colliders.begin(), m_Colliders.end(), std::back_inserter(colliders),
                 [](const Collider* collider) { return collider != nullptr; });
    return colliders;
}

void Physics::Register(Collider& collider) {
    // The ids stay sorted because new ones are larger and go at the end; 0 means not registered.
    // The pointer is compared too, so a matching id alone does not count.
    const auto at = std::lower_bound(m_Ids.begin(), m_Ids.end(), collider.m_PhysicsId);
    if (collider.m_PhysicsId != 0 && at != m_Ids.end() && *at == collider.m_PhysicsId &&
        m_Colliders[static_cast<std::size_t>(at - m_Ids.begin())] == &collider)
        return;
    collider.m_PhysicsId = m_NextId++;
    m_Colliders.push_back(&collider);
    m_Ids.push_back(collider.m_PhysicsId);
}

void Physics::Unregister(Collider& collider) {
    const std::uint64_t id = collider.m_PhysicsId;
    const auto at = std::lower_bound(m_Ids.begin(), m_Ids.end(), id);
    const std::size_t index = static_cast<std::size_t>(at - m_Ids.begin());
    if (id != 0 && at != m_Ids.end() && *at == id && m_Colliders[index] == &collider) {
        m_Colliders[index] = nullptr;
        // Closes the gaps once they exceed half: of 4 slots, 2 gone gives 4 > 4 and waits, the
        // third gives 6 > 4 and compacts.
        if (++m_Gone * 2 > m_Colliders.size()) Compact();
    }
    std::erase_if(m_Contacts, [id](const PairKey& key) { return key.first == id || key.second == id; });
    // Back to 0, so a later Register gives a new id at the end of the order.
    collider.m_PhysicsId = 0;
}

void Physics::Compact() {
    std::size_t kept = 0;
    // Moves pointers and ids down together, so both lists keep matching indices and the ids stay
    // sorted for the searches.
    for (std::size_t i = 0; i < m_Colliders.size(); ++i) {
        if (!m_Colliders[i]) continue;
        m_Colliders[kept] = m_Colliders[i];
        m_Ids[kept++] = m_Ids[i];
    }
    m_Colliders.resize(kept);
    m_Ids.resize(kept);
    m_Gone = 0;
}

void Physics::BeforeUpdate(Runtime& /*runtime*/) {
    std::vector<Collider*> colliders = Colliders();
    // Sized once, so the references into it below stay valid through the pass.
    std::vector<SolidCache> cache(colliders.size());
    std::set<PairKey> contacts;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Collider& trigger = *colliders[i];
        if (!trigger.IsTrigger()) continue;
        SolidCache& solid = cache[i];
        const Collider::Sphere& sphere = EnsureSphere(solid, trigger);
        for (std::size_t j = 0; j < colliders.size(); ++j) {
            Collider& other = *colliders[j];
            // A pair of triggers is met once, from the earlier one.
            if (j == i || (other.IsTrigger() && j < i)) continue;
            SolidCache& otherSolid = cache[j];
            const Collider::Sphere& otherSphere = EnsureSphere(otherSolid, other);
            float reach = sphere.radius + otherSphere.radius;
            glm::vec3 apart = otherSphere.centre - sphere.centre;
            // Squared lengths avoid a root: radii 1 and 2 with centres 4 apart give 16 > 9, so the
            // pair is skipped.
            if (glm::dot(apart, apart) > reach * reach) continue;
            // With no solid of its own the trigger can touch nothing, so its remaining pairs are
            // dropped.
            if (!EnsureHull(solid, trigger)) break;
            if (!EnsureHull(otherSolid, other) || !solid.bounds.Intersects(otherSolid.bounds)) continue;
            if (!Collider::HullsOverlap(*solid.hull, *otherSolid.hull)) continue;
            // The smaller id goes first, so ids 7 and 3 give (3, 7) whichever collider is the
            // trigger.
            PairKey key = std::minmax(trigger.m_PhysicsId, other.m_PhysicsId);
            contacts.insert(key);
            if (!m_Contacts.count(key)) entered.emplace_back(&trigger, &other);
        }
    }
    // Stored before the handlers run, so an Unregister from one of them removes its contacts from
    // the new set.
    m_Contacts = std::move(contacts);
    for (auto& [first, second] : entered) {
        if (!first || !second) continue;
        SendEnter(first->GetGameObject(), *second);
        if (!first || !second) continue;
        SendEnter(second->GetGameObject(), *first);
    }
}

} // namespace engine
