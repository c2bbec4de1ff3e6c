#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

// UI manager (audio and UI template): holds its scene data; every operation does nothing.
// Nothing writes Instance, so it stays empty.
class UIManager : public engine::Component {
public:
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;
    engine::Ref<engine::GameObject> gameplayPanel;
    engine::Ref<engine::GameObject> storyPanel;
    engine::Ref<engine::GameObject> transitionPanel;
    engine::Ref<engine::Image> transitionPanelImage;

    bool IsPointerOverUI();
    void TransitScene(std::function<void()> midCallback = {}, std::function<void()> completeCallback = {});
    void FinalTransit();
    bool IsPointerOverUi() const;
    static engine::Ref<UIManager> Instance() { return instance_; }

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<UIManager>& t);

private:
    static inline engine::Ref<UIManager> instance_;
};
