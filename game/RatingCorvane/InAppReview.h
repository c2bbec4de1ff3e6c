#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// The store's in-app review request. This platform has no review sheet: the
// request is written to the log and ends on the next frame.
class InAppReview : public engine::Component {
public:
    static inline engine::Ref<InAppReview> Instance;

    void Awake() override;

    void StartRequestReview();
    engine::Routine RequestReview();

    static void Reflect(engine::TypeInfo<InAppReview>& t);
};
