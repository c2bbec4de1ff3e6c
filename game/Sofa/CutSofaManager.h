#pragma once
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Process/ProcessStepUI.h"

class Sofa_Cut;

// The seam step's tally: counts sewn seams on the bar and completes the
// step once every seam of `cuts` is sewn.
class CutSofaManager : public engine::Component {
public:
    std::vector<engine::Ref<Sofa_Cut>> cuts;
    engine::Ref<ProcessStepUI> processUI;
    engine::CallbackList onCompleteEvent;
    int totalSwingedCut = 0;

    void EnterStep();
    // One seam sewn.
    void onSwing();

    static void Reflect(engine::TypeInfo<CutSofaManager>& t);
};
