#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Process/ProcessStepUI.h"

class DragItem;

// The step of pulling things off the cat: joins its pieces 0.3 s after its
// first frame and completes when every piece has been pulled off.
class ItemsDragAbleControler : public engine::Component {
public:
    std::vector<engine::Ref<DragItem>> DragAbleObjects;
    engine::Ref<engine::AudioSource> DragSound;
    engine::CallbackList OnComplete;
    engine::Ref<ProcessStepUI> processUI;
    int TotalCount = 0;
    int count = 0;

    void Start() override;
    void SetDragAbleObject();
    // One piece pulled off.
    void Complete();

    static void Reflect(engine::TypeInfo<ItemsDragAbleControler>& t);
};
