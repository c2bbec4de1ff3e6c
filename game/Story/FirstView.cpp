#include "game/Story/FirstView.h"

#include "engine/store/Prefs.h"
#include "engine/tween/Tweens.h"

namespace {

// Shows the next player, fades the last one out, and half a second of real
// time after the fade starts the next dialogue.
void HandOver(const engine::Ref<DialogueManager>& from, engine::Ref<DialogueManager> to,
              std::shared_ptr<DialogueData> data) {
    if (!to) return;
    to->gameObject().SetActive(true);
    auto next = [to, data] {
        engine::tween::DelayedCall(0.5f, [to, data] {
            if (to) to->StartDialogue(data);
        });
    };
    if (from && from->canvasGroup) engine::tween::Fade(*from->canvasGroup, 0.0f, 0.3f).OnComplete(next);
    else next();
}

}  // namespace

void FirstView::Start() {
    if (engine::Prefs::GetInt("IsShowFirstTut", 0) == 1) {
        gameObject().SetActive(false);
        return;
    }
    // Before anything plays: a story cut short is not told again.
    engine::Prefs::SetInt("IsShowFirstTut", 1);
    if (!scene_1) return;
    scene_1->gameObject().SetActive(true);
    scene_1->StartDialogue(scene_1_Data);
    scene_1->OnDialogueEnd.AddListener(this, &FirstView::ShowScene_2);
    if (scene_2) scene_2->OnDialogueEnd.AddListener(this, &FirstView::ShowFirstTut);
}

void FirstView::ShowScene_2() { HandOver(scene_1, scene_2, scene_2_Data); }

void FirstView::ShowFirstTut() { HandOver(scene_2, tutorial, tutorial_Data); }

void FirstView::Reflect(engine::TypeInfo<FirstView>& t) {
    t.Base<engine::Component>();
    t.Field("scene_1", &FirstView::scene_1);
    t.Field("scene_2", &FirstView::scene_2);
    t.Field("tutorial", &FirstView::tutorial);
    t.Field("scene_1_Data", &FirstView::scene_1_Data);
    t.Field("scene_2_Data", &FirstView::scene_2_Data);
    t.Field("tutorial_Data", &FirstView::tutorial_Data);
    t.Method("ShowScene_2", &FirstView::ShowScene_2);
    t.Method("ShowFirstTut", &FirstView::ShowFirstTut);
}

ENGINE_REGISTER_TYPE(FirstView, "FirstView")
