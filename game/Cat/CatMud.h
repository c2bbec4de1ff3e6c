#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Cat/WaterGun.h"
#include "game/Core/ScratchCard/EraseProgress.h"
#include "game/Core/ScratchCard/ScratchCard.h"
#include "game/Process/ProcessStepUI.h"

// The rinse step around the water gun: brings the gun in, shows the washed
// share of the mud card on the bar and ends the rinse at progressValue.
class CatMud : public engine::Component {
public:
    engine::Ref<Vantrel::ScratchCard> _ScratchCard;   // kept for the scene data; unused
    engine::Ref<Vantrel::EraseProgress> _EraseProgress;
    float progressValue = 0.7f;
    engine::Ref<WaterGun> DragObj;
    engine::Ref<engine::GameObject> Tool;   // shown at the start
    engine::Ref<engine::Transform> PosIn;
    engine::Ref<engine::Transform> PosOut;
    engine::Ref<engine::SpriteRenderer> SwellRust;
    std::shared_ptr<engine::AudioClip> BubbleSound;   // unused
    engine::CallbackList OnComplete;
    engine::Ref<ProcessStepUI> processUI;
    bool _isCompleted = false;
    bool _isRubPlaying = false;   // unused

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void MaskProgress(float p);
    void OnScratchCompleted(float p);
    void Complete();

    static void Reflect(engine::TypeInfo<CatMud>& t);
};
