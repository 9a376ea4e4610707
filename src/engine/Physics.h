#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/LayerMask.h"
#include "engine/Ray.h"
#include "engine/RaycastHit.h"
#include "engine/RuntimeSystem.h"

namespace engine {

class Collider;

// The physics world of one runtime: the colliders now enabled on active
// objects, ray casts against them, and trigger contacts.
//
// Trigger contacts are found once per frame, before the updates: every pair
// of colliders of which at least one is a trigger and whose solids share
// volume is a contact; when a contact begins, every component of both objects
// gets OnTriggerEnter with the other collider (disabled components too, so one
// may wake up on it). A contact that ends, or whose collider is disabled,
// is forgotten, so the next touch enters again. All layers meet all layers.
class Physics : public RuntimeSystem {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The current runtime's physics world.
    static Physics& Current();

    // The nearest hit among the colliders on layers in the mask, within
    // maxDistance of the origin; triggers count only when hitTriggers. Equal
    // distances go to the collider enabled first.
    std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask mask = LayerMask::All(), float maxDistance = kInfinity,
                                      bool hitTriggers = true) const;
    // Every such hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, LayerMask mask = LayerMask::All(), float maxDistance = kInfinity,
                                       bool hitTriggers = true) const;

    // In the order they were enabled.
    std::vector<Collider*> Colliders() const;
    std::size_t ContactCount() const { return m_Contacts.size(); }

    void BeforeUpdate(Runtime& runtime) override;

private:
    friend class Collider;
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    bool Eligible(const Collider& collider, LayerMask mask, bool hitTriggers) const;

    // A board tears down thousands of colliders in the order they came, so
    // one that goes leaves a gap, found by its id, and the gaps are closed
    // once they are half the list.
    void Compact();

    // In the order enabled, which is the order of their ids; null where one
    // has gone since the last compaction.
    std::vector<Collider*> m_Colliders;
    std::vector<std::uint64_t> m_Ids;
    std::size_t m_Gone = 0;
    std::set<PairKey> m_Contacts;
    std::uint64_t m_NextId = 1;
};

} // namespace engine
