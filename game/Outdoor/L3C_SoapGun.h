#pragma once
#include "engine/audio/AudioSource.h"
#include "game/Core/DragSC_V2.h"

// The car's soap gun: its tip shows from a begun touch until the release.
class L3C_SoapGun : public DragSC_V2 {
public:
    // Configuration that no step reads.
    engine::Ref<engine::AudioSource> sound;

    void BeginDrag() override;
    void EndDrag() override;

    static void Reflect(engine::TypeInfo<L3C_SoapGun>& t);
};
