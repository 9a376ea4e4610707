/*
 * Steps a particle effect through time: Simulate ages and moves the living particles, drops the
 * expired, emits what the step owes, then checks whether the effect has just ended. Timed emission
 * and direct bursts both go through Emit, which holds the cap. m_WasAlive carries the last known
 * state between steps, so an ending is reported by the first step that finds it.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// Any unit vector at right angles to the given one.
glm::vec3 Perpendicular(glm::vec3 axis) {
    // A nearly vertical axis is paired with x instead, since the cross product of parallel vectors
    // is zero and cannot be normalised.
    glm::vec3 other = std::abs(axis.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    return glm::normalize(glm::cross(axis, other));
}

} // namespace

ParticleSystem::ParticleSystem() : m_Random(1) {}

void ParticleSystem::Play() {
    if (m_Playing) return;
    m_Playing = true;
    // Lets a Stop before the next step still count as an ending.
    m_WasAlive = true;
    m_Time = 0.0f;
    m_EmissionDebt = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
    m_Playing = false;
    if (clear) m_Particles.clear();
}

bool ParticleSystem::IsEmitting() const {
    return m_Playing && (looping || m_Time < duration);
}

void ParticleSystem::Emit(int count) {
    int room = std::max(0, maxParticles - ParticleCount());
    int spawn = std::min(count, room);
    for (int i = 0; i < spawn; ++i) SpawnOne();
    // A burst into a stopped effect must also end with the listeners being told.
    if (spawn > 0) m_WasAlive = true;
}

int ParticleSystem::AddStoppedListener(std::function<void()> listener) {
    int id = m_NextListener++;
    m_StoppedListeners.emplace(id, std::move(listener));
    return id;
}

void ParticleSystem::RemoveStoppedListener(int id) {
    m_StoppedListeners.erase(id);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    m_Playing = false;
    m_Particles.clear();
    // Without this the next step would see an ending and call the listeners.
    m_WasAlive = false;
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Simulate(float deltaSeconds) {
    glm::vec3 fall(0.0f, -gravity * deltaSeconds, 0.0f);
    for (Particle& particle : m_Particles) {
        particle.age += deltaSeconds;
        particle.velocity += fall;
        particle.position += particle.velocity * deltaSeconds;
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });

    // Emission follows ageing, so new particles keep age 0 and first move in the next step.
    if (m_Playing) {
        float before = m_Time;
        m_Time += deltaSeconds;
        if (looping) {
            EmitOverTime(deltaSeconds);
            if (duration > 0.0f) m_Time = std::fmod(m_Time, duration);
        } else {
            // Counts only the part of the step before the end: from 4.9 with a step of 0.3 and
            // duration 5, 0.1 seconds.
            EmitOverTime(std::max(0.0f, std::min(m_Time, duration) - before));
            if (m_Time >= duration && m_Particles.empty()) m_Playing = false;
        }
    }
    NotifyIfStopped();
}

void ParticleSystem::EmitOverTime(float emittingSeconds) {
    // The fraction carries over: at rate 10 and steps of 0.016 the debt grows by 0.16, so the
    // seventh step reaches 1.12, emits one and keeps 0.12.
    m_EmissionDebt += std::max(0.0f, emissionRate) * emittingSeconds;
    int due = static_cast<int>(m_EmissionDebt);
    m_EmissionDebt -= static_cast<float>(due);
    Emit(due);
}

void ParticleSystem::NotifyIfStopped() {
    bool alive = IsAlive();
    bool stoppedNow = m_WasAlive && !alive;
    // Stored before the calls, so a listener's Play can set it again.
    m_WasAlive = alive;
    if (!stoppedNow) return;
    // Listeners may add or remove listeners, or play the effect again.
    auto listeners = m_StoppedListeners;
    for (auto& [id, listener] : listeners)
        if (listener) listener();
}

void ParticleSystem::SpawnOne() {
    const Transform& transform = GetTransform();
    glm::vec3 axis = transform.Forward();
    float cosSpread = std::cos(glm::radians(std::clamp(spreadDegrees, 0.0f, 180.0f)));
    // Uniform over the cone's cap: cos(theta) uniform in [cosSpread, 1].
    float cosTheta = 1.0f - m_Random.Value() * (1.0f - cosSpread);
    float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    float phi = m_Random.Range(0.0f, glm::two_pi<float>());
    glm::vec3 side = Perpendicular(axis);
    glm::vec3 across = glm::cross(axis, side);
    glm::vec3 direction = axis * cosTheta + (side * std::cos(phi) + across * std::sin(phi)) * sinTheta;

    glm::vec3 offset(0.0f);
    if (shapeRadius > 0.0f) {
        glm::vec3 inCube(m_Random.Range(-1.0f, 1.0f), m_Random.Range(-1.0f, 1.0f), m_Random.Range(-1.0f, 1.0f));
        float length = glm::length(inCube);
        // Points in the cube's corners are pulled onto the ball's surface: (1, 1, 1) has length
        // 1.73 and is scaled to 1.
        if (length > 1.0f) inCube /= length;
        offset = inCube * shapeRadius;
    }

    Particle particle;
    particle.position = transform.Position() + offset;
    particle.velocity = direction * startSpeed;
    particle.lifetime = startLifetime;
    particle.size = startSize;
    particle.color = startColor;
    m_Particles.push_back(particle);
}

} // namespace engine
