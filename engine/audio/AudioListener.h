#pragma once
// The ears of the scene: one volume and one pause over every source.
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace engine {

class AudioListener : public Component {
public:
    static float volume();
    static void SetVolume(float v);   // clamped to 0…1
    static bool pause();
    static void SetPause(bool p);     // paused sources neither sound nor advance

    static void Reflect(TypeInfo<AudioListener>& t);
};

}  // namespace engine
