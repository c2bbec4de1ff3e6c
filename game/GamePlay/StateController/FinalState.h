#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/GamePlay/CameraResize.h"
#include "game/GamePlay/StateController/GameState.h"

// The last step of a staged level: zooms home, shows the finished item and
// its looks, and waits for the player. Nothing in code completes it: the
// finish buttons complete the item; scene data may call Complete().
class FinalState : public GameState {
public:
    engine::Ref<CameraResize> cameraController;
    std::vector<engine::Ref<engine::Transform>> hideTransforms;
    std::vector<engine::Ref<engine::Transform>> showTransforms;
    std::vector<engine::Ref<engine::Transform>> showOptions1;
    std::vector<engine::Ref<engine::Transform>> showOptions2;
    std::vector<engine::Ref<engine::Transform>> showOptions3;

    engine::Task<> Enter() override;
    // Nothing at all: no pulse, no notice, no log line.
    engine::Task<> Exit() override;

    // Hide showTransforms, then the option's own list.
    void onClickOption1();
    void onClickOption2();
    void onClickOption3();

    static void Reflect(engine::TypeInfo<FinalState>& t);

    static constexpr engine::Vector3 kCameraHome{0.0f, 0.0f, -10.0f};

private:
    void HideAll(const std::vector<engine::Ref<engine::Transform>>& options);
};
