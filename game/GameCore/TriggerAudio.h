#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// Lets scene data (animation events, callback lists) play a clip through the sound service.
class TriggerAudio : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> audioClip;   // kept for the scene data; not read

    void TriggerAudioClip(std::shared_ptr<engine::AudioClip> audio);

    static void Reflect(engine::TypeInfo<TriggerAudio>& t);
};
