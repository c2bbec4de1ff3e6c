#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Scene animation callbacks (effects template): holds its scene data; every operation does nothing.
class Scene_AnimationCallbacks : public engine::Component {
public:
    engine::Ref<engine::AudioSource> dropAudioSource;
    std::vector<std::shared_ptr<engine::AudioClip>> dropClips;

    void SwitchDropClip();

    static void Reflect(engine::TypeInfo<Scene_AnimationCallbacks>& t);
};
