#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace quillmere {

class WindParticleHandler;

// Scatters small wind effects over an area: after a random pause in real
// time each effect moves to a random point between the two corners and puffs
// once; every time it has finished, the same happens again.
class WindHandler : public engine::Component {
public:
    // Authored: opposite corners of the area (only x and z count).
    engine::Ref<engine::GameObject> botLeft;
    engine::Ref<engine::GameObject> topRight;
    // Seconds of real time, unaffected by the game's time scale.
    float minDelay = 2.0f;
    float maxDelay = 6.0f;

    glm::vec3 randomPos{0.0f};

    // The active particle effects on this object and below it, collected at first use.
    const std::vector<engine::Ref<engine::ParticleSystem>>& Particles();

    // Bound to each wind effect's stop callback.
    void OnParticleStop(WindParticleHandler& particleHandler);
    // x and z drawn between the corners' (both ends included); y stays the target's own.
    void RandomizePosition(engine::Transform& target);

    void Start() override;

private:
    engine::Routine PlayDelayed(engine::Ref<WindParticleHandler> handler);

    std::vector<engine::Ref<engine::ParticleSystem>> m_Particles;
    bool m_ParticlesFound = false;
};

} // namespace quillmere
