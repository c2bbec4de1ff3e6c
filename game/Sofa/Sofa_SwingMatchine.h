#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Core/Tool.h"

class Sofa_Cut;

// The sewing machine: a seam accepts a stroke only when it has one, and
// hides it once sewn. Sewing a seam plays the seam's animation on it.
class Sofa_SwingMatchine : public Tool {
public:
    engine::Ref<engine::Animator> _animator;
    std::shared_ptr<engine::AudioClip> _audioClip;
    float moveSpeed = 10.0f;
    engine::Event<> HideHint;
    engine::Event<> OnProgress;
    bool isRunning = false;

    void Start() override;
    void Disable() override;

    void ScrapStain(engine::Ref<Sofa_Cut> cut);
    void StopMatchine();

    static void Reflect(engine::TypeInfo<Sofa_SwingMatchine>& t);
};
