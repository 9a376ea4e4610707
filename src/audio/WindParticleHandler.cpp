#include "audio/WindParticleHandler.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

namespace quillmere {

engine::ParticleSystem* WindParticleHandler::Particle() {
    if (!m_Particle) m_Particle = GetGameObject().GetComponent<engine::ParticleSystem>();
    return m_Particle.Get();
}

void WindParticleHandler::Awake() {
    if (engine::ParticleSystem* particle = Particle())
        m_Listener = particle->AddStoppedListener([this] { OnStopped(); });
}

void WindParticleHandler::OnDestroy() {
    if (engine::ParticleSystem* particle = m_Particle.Get()) particle->RemoveStoppedListener(m_Listener);
}

void WindParticleHandler::OnStopped() {
    // A listener may change the list; run the one held when the effect stopped.
    const auto listeners = onParticleStop;
    for (const auto& listener : listeners)
        if (listener) listener(*this);
}

} // namespace quillmere
