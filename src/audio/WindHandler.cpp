/*
 * Runs one endless loop for each wind effect without an update method: a PlayDelayed coroutine
 * pauses, moves the effect and emits a particle, and OnParticleStop starts the next coroutine.
 * Start places the effects and launches the first round. The loops share the corners, the delays
 * and randomPos, which holds just the last point drawn.
 */
#include "audio/WindHandler.h"

#include "audio/WindParticleHandler.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace quillmere {

const std::vector<engine::Ref<engine::ParticleSystem>>& WindHandler::Particles() {
    if (!m_ParticlesFound) {
        // Set before the search, so an object without effects is not searched again at each call;
        // effects added later are not picked up.
        m_ParticlesFound = true;
        for (engine::ParticleSystem* particle : GetGameObject().GetComponentsInChildren<engine::ParticleSystem>())
            m_Particles.emplace_back(particle);
    }
    return m_Particles;
}

void WindHandler::Start() {
    for (const auto& particle : Particles()) {
        if (!particle) continue;
        auto* handler = particle->GetGameObject().GetComponent<WindParticleHandler>();
        if (!handler) continue;
        RandomizePosition(handler->GetTransform());
        StartCoroutine(PlayDelayed(engine::Ref<WindParticleHandler>(handler)));
    }
}

void WindHandler::RandomizePosition(engine::Transform& target) {
    const engine::GameObject* low = botLeft.Get();
    const engine::GameObject* high = topRight.Get();
    if (!low || !high) return;
    engine::Random& random = engine::Runtime::Current().GetRandom();
    const glm::vec3 a = low->GetTransform().Position();
    const glm::vec3 b = high->GetTransform().Position();
    randomPos = {random.Range(a.x, b.x), target.Position().y, random.Range(a.z, b.z)};
    target.SetPosition(randomPos);
}

void WindHandler::OnParticleStop(WindParticleHandler& particleHandler) {
    StartCoroutine(PlayDelayed(engine::Ref<WindParticleHandler>(&particleHandler)));
}

engine::Routine WindHandler::PlayDelayed(engine::Ref<WindParticleHandler> handler) {
    const float pause = engine::Runtime::Current().GetRandom().Range(minDelay, maxDelay);
    co_await engine::WaitForSecondsRealtime{pause};
    // The reference is read only after the pause, since the effect may have gone meanwhile; a null
    // ends its loop.
    WindParticleHandler* target = handler.Get();
    if (!target) co_return;
    RandomizePosition(target->GetTransform());
    if (engine::ParticleSystem* particle = target->Particle()) particle->Emit(1);
}

} // namespace quillmere
