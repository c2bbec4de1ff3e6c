#pragma once
// A simple particle emitter: particles with a position, velocity, age,
// size and colour, emitted at a rate and in bursts over a cycle of
// `duration` seconds and moved by their velocity and gravity. It draws
// nothing itself: a drawing backend walks particles() each frame.
//
// Play is idempotent while playing and resumes a paused system. Stop ends
// emission at once (isStopped true, isPlaying false) while the particles
// already out live on; a non-looping system stops by itself once its cycle
// is over and its last particle has died.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace engine {

// A constant or a uniform range; in data a number or [min, max].
struct FloatRange {
    float min = 0.0f, max = 0.0f;
    constexpr FloatRange() = default;
    constexpr FloatRange(float v) : min(v), max(v) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

template <>
struct FieldCodec<FloatRange> {
    static void Read(FloatRange& out, const Json& v, ReadContext& ctx);
    static Json Write(const FloatRange& v, WriteContext&) {
        return v.min == v.max ? Json(v.min) : Json::array({v.min, v.max});
    }
};

struct ParticleBurst {
    float time = 0.0f;   // seconds into the cycle
    int count = 10;

    static void Reflect(TypeInfo<ParticleBurst>& t);
};

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

struct Particle {
    Vector3 position;   // in the simulation space
    Vector3 velocity;   // units per second, same space
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;   // degrees about z
    Color color;
};

class ParticleSystem : public Component {
public:
    bool playOnAwake = true;
    bool loop = true;
    float duration = 5.0f;
    float startDelay = 0.0f;
    FloatRange startLifetime{5.0f};
    FloatRange startSpeed{5.0f};
    FloatRange startSize{1.0f};
    FloatRange startRotation{0.0f};
    Color startColor = Color::white();
    float emissionRate = 10.0f;          // particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    float gravityModifier = 0.0f;        // × 9.81 units/s² down the space's y
    float shapeRadius = 0.0f;            // emitted from inside a circle of this radius
    float shapeAngle = 25.0f;            // degrees either side of the object's up
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool useUnscaledTime = false;
    bool fadeOut = false;                // alpha falls to 0 over each particle's life
    uint32_t randomSeed = 0;             // 0: one derived from the instance
    int sortingOrder = 0;

    // withChildren: also the particle systems of child objects.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits count particles now, playing or not.
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }   // seconds into the current cycle

    // For drawing: the live particles, where they are in the world and
    // their colour now.
    const std::vector<Particle>& particles() const { return particles_; }
    Vector3 WorldPosition(const Particle& p) const;
    Color CurrentColor(const Particle& p) const;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeInfo<ParticleSystem>& t);

private:
    enum class State { Stopped, Playing, Paused };
    // Bindable forms for scene-wired calls.
    void PlayFromScene() { Play(); }
    void StopFromScene() { Stop(); }
    void PauseFromScene() { Pause(); }
    void ClearFromScene() { Clear(); }
    void PlaySelf();
    void EmitOne();
    float Sample(const FloatRange& r);
    float NextUnit();   // 0…1
    void Simulate(float dt);

    State state_ = State::Stopped;
    bool emitting_ = false;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emitCarry_ = 0.0f;
    bool cycleStart_ = true;   // bursts at the cycle's first instant are due
    int startedFrame_ = -1;
    uint32_t rng_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine
