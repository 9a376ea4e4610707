#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Particle.h"
#include "engine/Random.h"

namespace engine {

// A CPU particle effect stepped in game time. While playing it emits at
// emissionRate particles per second from its object's position (within
// shapeRadius), moving along its forward direction spread over a cone of
// spreadDegrees; a looping effect emits for ever, a one-shot one for
// duration seconds. Emit adds particles at once, also to a stopped effect.
//
// The effect is alive while it plays or has particles left. When it stops
// being alive (stopped, or a one-shot run is over, and the last particle has
// died) the stopped listeners run, from the effect's update. Deactivating its
// object clears it silently. Its own seeded generator keeps the game's random
// sequence independent of the effects on screen.
class ParticleSystem : public Component {
public:
    ParticleSystem();

    void Play();
    // Ends emission; the particles left live out their lifetime unless clear is set.
    void Stop(bool clear = false);
    void Clear() { m_Particles.clear(); }
    // Adds count particles now (up to maxParticles).
    void Emit(int count);

    // From Play until a stop or the end of a one-shot run with its last particle gone.
    bool IsPlaying() const { return m_Playing; }
    // Playing and still inside the emission time.
    bool IsEmitting() const;
    bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
    // Seconds since Play, wrapping with the duration when looping.
    float Time() const { return m_Time; }

    const std::vector<Particle>& Particles() const { return m_Particles; }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    // Returns an id for RemoveStoppedListener.
    int AddStoppedListener(std::function<void()> listener);
    void RemoveStoppedListener(int id);

    // Restarts the effect's own generator, so one seed gives one pattern.
    void SetRandomSeed(std::uint32_t seed) { m_Random.SetSeed(seed); }

    // Advances the particles by the frame time; called by the frame loop, or
    // directly with a step when simulating outside it.
    void Simulate(float deltaSeconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float emissionRate = 10.0f;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    int maxParticles = 1000;
    // Downward acceleration in world units per second squared.
    float gravity = 0.0f;
    float spreadDegrees = 25.0f;
    float shapeRadius = 0.0f;

private:
    void SpawnOne();
    void EmitOverTime(float emittingSeconds);
    void NotifyIfStopped();

    std::vector<Particle> m_Particles;
    std::map<int, std::function<void()>> m_StoppedListeners;
    int m_NextListener = 1;
    Random m_Random;
    float m_Time = 0.0f;
    float m_EmissionDebt = 0.0f;
    bool m_Playing = false;
    bool m_WasAlive = false;
};

} // namespace engine
