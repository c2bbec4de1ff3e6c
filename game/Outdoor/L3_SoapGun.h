#pragma once
#include "engine/audio/AudioSource.h"
#include "game/Core/DragSC_V2.h"

// The house front's soap gun: its tip shows from a begun touch until the release.
class L3_SoapGun : public DragSC_V2 {
public:
    // Configuration that no step reads.
    engine::Ref<engine::AudioSource> soapStartSound;

    void BeginDrag() override;
    void EndDrag() override;

    static void Reflect(engine::TypeInfo<L3_SoapGun>& t);
};
