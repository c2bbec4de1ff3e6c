#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Core/Tool.h"

// The board hammer: touching a board's hit marker makes the hammer take the
// marker's swing pose and strike twice; the board then drops away. Done
// when no board is left.
class Window_FramHammer : public Tool {
public:
    engine::Ref<engine::Transform> pointer;
    engine::Ref<engine::GameObject> _renderer;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    int shakePower = 10;
    float moveSpeed = 10.0f;
    std::shared_ptr<engine::AudioClip> hitClip;
    // The boards still to knock off. A board's child 0 is its hit marker
    // (tagged "hitPoint"), whose child 0 is the swing anchor.
    std::vector<engine::Ref<engine::Transform>> targetPoints;
    int totalPoints = 0;
    int clearedPoints = 0;
    engine::Event<> OnProgress;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Also frees the hammer at once.
    void ResetTool(std::function<void()> onReset) override;

    void HitAtPoint(engine::Transform* point);
    void CheckComplete();

    static void Reflect(engine::TypeInfo<Window_FramHammer>& t);

private:
    void Strike(engine::Ref<engine::Transform> board, engine::Vector3 anchorAngles);
    void Release();
};
