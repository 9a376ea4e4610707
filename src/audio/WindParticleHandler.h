#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace quillmere {

// Sits on one wind particle effect and tells its listeners each time the
// effect has stopped (its last particle gone).
class WindParticleHandler : public engine::Component {
public:
    // Authored: calls OnParticleStop of the scene's wind handler.
    std::vector<std::function<void(WindParticleHandler&)>> onParticleStop;

    // The particle effect on the same object, or null.
    engine::ParticleSystem* Particle();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnStopped();

    engine::Ref<engine::ParticleSystem> m_Particle;
    int m_Listener = 0;
};

} // namespace quillmere
