#pragma once
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/Process/ProcessStepUI.h"

// The wall's paper step: the player taps the books away one by one; each
// tap counts at once, the book then sinks out of view.
class PaperManager : public engine::Component {
public:
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;   // of the book canvas
    int totalBook = 0;
    engine::Ref<ProcessStepUI> processUI;
    engine::CallbackList onComplete;
    int bookRemoved = 0;

    // Scene-wired when the step begins: books become tappable, bar shown.
    void OnStartStep();
    // Bound to each book button's tap.
    void OnRemoveBook(engine::Ref<engine::GameObject> book);

    void Start() override;

    static void Reflect(engine::TypeInfo<PaperManager>& t);
};
