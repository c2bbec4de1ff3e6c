/*
 * Runs a particle emitter in two halves each frame: particles already out are aged, moved and
 * culled first, then the frame's time is walked through the emission cycle to release bursts and
 * the steady rate. New particles go through EmitOne, which draws their starting values from the
 * system's own random generator. The playing state and the emitting flag are separate, so a system
 * whose cycle is over stays playing until its last particle dies. Pausing freezes both halves,
 * while a stopped system still moves what is left.
 */
#include "engine/anim/ParticleSystem.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

void FieldCodec<FloatRange>::Read(FloatRange& out, const Json& v, ReadContext& ctx) {
    if (v.is_number()) {
        out = FloatRange(v.get<float>());
        return;
    }
    // The two numbers are taken in the order given, without sorting. Any other shape leaves out
    // untouched and is reported through ctx.
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
        out = FloatRange(v[0].get<float>(), v[1].get<float>());
        return;
    }
    detail::WrongKind(ctx, "a number or [min, max]", v);
}

void ParticleBurst::Reflect(TypeInfo<ParticleBurst>& t) {
    t.Field("time", &ParticleBurst::time);
    t.Field("count", &ParticleBurst::count);
}

float ParticleSystem::NextUnit() {
    // Seeded on the first draw, so a randomSeed set later has no effect. Zero can mark "not
    // seeded" because xorshift never reaches it from a non-zero state.
    if (rng_ == 0) rng_ = randomSeed != 0 ? randomSeed : 0x9E3779B9u ^ static_cast<uint32_t>(GetInstanceID() * 2654435761u);
    // xorshift32: cheap, and independent of the game's own random sequence.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The upper 24 bits fit a float exactly, and 16777215 is the largest 24-bit value, so both 0
    // and 1 can come up.
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777215.0f);
}

float ParticleSystem::Sample(const FloatRange& r) {
    // Equal ends draw no random number, so turning a constant into a range shifts every later
    // value of a seeded system.
    return r.min == r.max ? r.min : r.min + (r.max - r.min) * NextUnit();
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    // Maps 0…1 to -1…1 before scaling: a draw of 0.75 with shapeAngle 25 gives 12.5 degrees,
    // tilted from +y towards -x.
    float a = (NextUnit() * 2.0f - 1.0f) * shapeAngle * Mathf::Deg2Rad;
    Vector3 dir{-std::sin(a), std::cos(a), 0.0f};
    Vector3 pos{};
    if (shapeRadius > 0.0f) {
        // The square root spreads points evenly over the disc: a quarter of the draws fall within
        // half the radius, which holds a quarter of the area.
        float r = shapeRadius * std::sqrt(NextUnit());
        float t = NextUnit() * 2.0f * Mathf::PI;
        pos = {r * std::cos(t), r * std::sin(t), 0.0f};
    }
    float speed = Sample(startSpeed);
    // World particles are converted once, at birth, and then no longer follow the object. Local
    // ones stay in its space and are converted in WorldPosition.
    if (simulationSpace == ParticleSystemSimulationSpace::World) {
        pos = transform().TransformPoint(pos);
        dir = transform().TransformDirection(dir);
    }
    p.position = pos;
    p.velocity = dir * speed;
    p.lifetime = Sample(startLifetime);
    p.size = Sample(startSize);
    p.rotation = Sample(startRotation);
    p.color = startColor;
    if (p.lifetime > 0.0f) particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == ParticleSystemSimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    Color c = p.color;
    if (fadeOut && p.lifetime > 0.0f) c.a *= Mathf::Clamp01(1.0f - p.age / p.lifetime);
    return c;
}

// Resuming keeps the cycle time, remaining delay and carry; a start from Stopped resets them.
// Neither clears living particles nor reseeds the generator.
void ParticleSystem::PlaySelf() {
    if (state_ == State::Playing) return;
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    state_ = State::Playing;
    emitting_ = true;
    time_ = 0.0f;
    delayLeft_ = startDelay;
    emitCarry_ = 0.0f;
    cycleStart_ = true;
    startedFrame_ = Time::frameCount();
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) return PlaySelf();
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) p->PlaySelf();
}

void ParticleSystem::Pause(bool withChildren) {
    auto pause = [](ParticleSystem& p) {
        if (p.state_ == State::Playing) p.state_ = State::Paused;
    };
    if (!withChildren) return pause(*this);
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) pause(*p);
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    auto stop = [behavior](ParticleSystem& p) {
        p.state_ = State::Stopped;
        p.emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.particles_.clear();
    };
    if (!withChildren) return stop(*this);
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) stop(*p);
}

void ParticleSystem::Clear(bool withChildren) {
    if (!withChildren) {
        particles_.clear();
        return;
    }
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) p->particles_.clear();
}

void ParticleSystem::Simulate(float dt) {
    const float g = -9.81f * gravityModifier * dt;
    size_t n = particles_.size();
    Particle* ps = particles_.data();
    for (size_t i = 0; i < n; ++i) {
        Particle& p = ps[i];
        p.age += dt;
        // Velocity changes before position, so this step's gravity already counts in this step's
        // movement.
        p.velocity.y += g;
        p.position = p.position + p.velocity * dt;
    }
    // Dead ones out, keeping the order of the living (drawing order).
    size_t keep = 0;
    for (size_t i = 0; i < n; ++i)
        if (ps[i].age < ps[i].lifetime) ps[keep++] = ps[i];
    particles_.resize(keep);
}

void ParticleSystem::Update() {
    if (state_ == State::Paused) return;
    if (startedFrame_ == Time::frameCount()) return;   // the first step comes next frame
    float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (dt <= 0.0f) return;
    if (!particles_.empty()) Simulate(dt);
    if (state_ != State::Playing) return;
    if (emitting_) {
        float run = dt;
        if (delayLeft_ > 0.0f) {
            float used = delayLeft_ < run ? delayLeft_ : run;
            delayLeft_ -= used;
            run -= used;
        }
        // Walk the frame's time through the cycle, wrapping when it loops.
        int laps = 0;
        // Each pass covers the time up to the cycle's end at most. With duration 5, time_ 4.9 and
        // 0.3 s to run, the first pass takes 0.1 and the second 0.2 of the next cycle. The limit
        // of 64 passes bounds the work when the duration is tiny; time left over is dropped.
        while (run > 0.0f && emitting_ && laps++ < 64) {
            float span = duration > 0.0f ? duration - time_ : 0.0f;
            float step = run < span ? run : span;
            float from = time_, to = time_ + step;
            // The span excludes its start and includes its end, so a burst exactly on a frame
            // boundary fires once. cycleStart_ lets in bursts at time 0, which the open start
            // would otherwise miss.
            for (auto& b : bursts)
                if ((b.time > from || (cycleStart_ && b.time == from)) && b.time <= to && b.time <= duration) Emit(b.count);
            cycleStart_ = false;
            // The fraction is carried over: at 10 per second and 0.016 s steps, 0.16 is added each
            // time, and the seventh step reaches 1.12, emits one and keeps 0.12.
            emitCarry_ += emissionRate * step;
            int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
            time_ = to;
            run -= step;
            if (time_ >= duration) {
                if (loop && duration > 0.0f) {
                    time_ = 0.0f;
                    cycleStart_ = true;
                } else {
                    emitting_ = false;
                }
            }
        }
    }
    if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlaySelf();
}

// Going to Stopped, even from Paused, makes the next PlaySelf a full start and not a resume.
void ParticleSystem::OnDisable() {
    state_ = State::Stopped;
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::Reflect(TypeInfo<ParticleSystem>& t) {
    t.Base<Component>();
    t.Field("playOnAwake", &ParticleSystem::playOnAwake);
    t.Field("loop", &ParticleSystem::loop);
    t.Field("duration", &ParticleSystem::duration);
    t.Field("startDelay", &ParticleSystem::startDelay);
    t.Field("startLifetime", &ParticleSystem::startLifetime);
    t.Field("startSpeed", &ParticleSystem::startSpeed);
    t.Field("startSize", &ParticleSystem::startSize);
    t.Field("startRotation", &ParticleSystem::startRotation);
    t.Field("startColor", &ParticleSystem::startColor);
    t.Field("emissionRate", &ParticleSystem::emissionRate);
    t.Field("bursts", &ParticleSystem::bursts);
    t.Field("maxParticles", &ParticleSystem::maxParticles);
    t.Field("gravityModifier", &ParticleSystem::gravityModifier);
    t.Field("shapeRadius", &ParticleSystem::shapeRadius);
    t.Field("shapeAngle", &ParticleSystem::shapeAngle);
    t.Field("simulationSpace", &ParticleSystem::simulationSpace);
    t.Field("useUnscaledTime", &ParticleSystem::useUnscaledTime);
    t.Field("fadeOut", &ParticleSystem::fadeOut);
    t.Field("randomSeed", &ParticleSystem::randomSeed);
    t.Field("sortingOrder", &ParticleSystem::sortingOrder);
    // The names bind to the wrappers without arguments, which apply the default parameters and so
    // include child systems.
    t.Method("Play", &ParticleSystem::PlayFromScene);
    t.Method("Stop", &ParticleSystem::StopFromScene);
    t.Method("Pause", &ParticleSystem::PauseFromScene);
    t.Method("Clear", &ParticleSystem::ClearFromScene);
}

ENGINE_REGISTER_TYPE(ParticleBurst, "ParticleBurst")
ENGINE_REGISTER_TYPE(ParticleSystem, "ParticleSystem")
ENGINE_REGISTER_ENUM(ParticleSystemSimulationSpace, {{"Local", 0}, {"World", 1}})
ENGINE_REGISTER_ENUM(ParticleSystemStopBehavior, {{"StopEmittingAndClear", 0}, {"StopEmitting", 1}})

}  // namespace engine
