#pragma once
#include "engine/audio/AudioSource.h"
#include "game/Core/DragSC_V2.h"

// The garden path's lawn mower: the base tool's steps as they are.
class L3P_GrassMoverDrag : public DragSC_V2 {
public:
    // Configuration that no step reads.
    engine::Ref<engine::Animator> wheelAnimator;
    engine::Ref<engine::AudioSource> sound;

    static void Reflect(engine::TypeInfo<L3P_GrassMoverDrag>& t);
};
