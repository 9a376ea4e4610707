#include "engine/Physics.h"

#include <algorithm>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

namespace {

// A collider's world solid, worked out at most once per contact pass.
struct SolidCache {
    bool computed = false;
    std::optional<Collider::Hull> hull;
    Bounds bounds;
};

const SolidCache& Solid(std::vector<SolidCache>& cache, std::size_t index, const Collider& collider) {
    SolidCache& entry = cache[index];
    if (!entry.computed) {
        entry.computed = true;
        entry.hull = collider.WorldHull();
        if (entry.hull) entry.bounds = collider.GetBounds();
    }
    return entry;
}

void SendEnter(GameObject& receiver, Collider& other) {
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
        if (!Eligible(*collider, mask, hitTriggers)) continue;
        float limit = nearest ? std::min(maxDistance, nearest->distance) : maxDistance;
        std::optional<RaycastHit> hit = collider->Raycast(ray, limit);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, LayerMask mask, float maxDistance, bool hitTriggers) const {
    std::vector<RaycastHit> hits;
    for (const Collider* collider : m_Colliders) {
        if (!Eligible(*collider, mask, hitTriggers)) continue;
        if (std::optional<RaycastHit> hit = collider->Raycast(ray, maxDistance)) hits.push_back(*hit);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

void Physics::Register(Collider& collider) {
    if (collider.m_PhysicsId != 0 && std::find(m_Colliders.begin(), m_Colliders.end(), &collider) != m_Colliders.end())
        return;
    collider.m_PhysicsId = m_NextId++;
    m_Colliders.push_back(&collider);
}

void Physics::Unregister(Collider& collider) {
    std::erase(m_Colliders, &collider);
    std::uint64_t id = collider.m_PhysicsId;
    std::erase_if(m_Contacts, [id](const PairKey& key) { return key.first == id || key.second == id; });
    collider.m_PhysicsId = 0;
}

void Physics::BeforeUpdate(Runtime& /*runtime*/) {
    std::vector<Collider*> colliders = m_Colliders;
    std::vector<SolidCache> cache(colliders.size());
    std::set<PairKey> contacts;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            Collider& a = *colliders[i];
            Collider& b = *colliders[j];
            if (!a.IsTrigger() && !b.IsTrigger()) continue;
            const SolidCache& solidA = Solid(cache, i, a);
            if (!solidA.hull) break;
            const SolidCache& solidB = Solid(cache, j, b);
            if (!solidB.hull || !solidA.bounds.Intersects(solidB.bounds)) continue;
            if (!Collider::HullsOverlap(*solidA.hull, *solidB.hull)) continue;
            PairKey key = std::minmax(a.m_PhysicsId, b.m_PhysicsId);
            contacts.insert(key);
            if (!m_Contacts.count(key)) entered.emplace_back(&a, &b);
        }
    }
    m_Contacts = std::move(contacts);
    for (auto& [first, second] : entered) {
        if (!first || !second) continue;
        SendEnter(first->GetGameObject(), *second);
        if (!first || !second) continue;
        SendEnter(second->GetGameObject(), *first);
    }
}

} // namespace engine
