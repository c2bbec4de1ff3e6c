#pragma once
#include "engine/audio/AudioSource.h"
#include "game/Core/DragSC_V2.h"

// The garden path's leaf blower: its tip shows from a begun touch until the release.
class L3P_BlowerDrag : public DragSC_V2 {
public:
    // Configuration that no step reads.
    engine::Ref<engine::AudioSource> sound;

    void BeginDrag() override;
    void EndDrag() override;

    static void Reflect(engine::TypeInfo<L3P_BlowerDrag>& t);
};
