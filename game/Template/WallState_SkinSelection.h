#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Template/ILevelState.h"

// Wall step of the template bathroom (skin selection): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class WallState_SkinSelection : public engine::Component, public ILevelState {
public:
    std::shared_ptr<engine::Sprite> skin1;
    std::shared_ptr<engine::Sprite> skin2;
    std::vector<engine::Ref<engine::SpriteRenderer>> allBgRenderer;
    engine::Ref<engine::GameObject> skinsPanel;
    engine::Ref<engine::GameObject> NextButton;
    engine::Ref<engine::GameObject> DefualtSkin;
    std::shared_ptr<engine::Sprite> cleanSprite;

    void OnEnter() override;
    void MustDeactivateLoadingPanel();
    void OnExit() override;
    void EnableSkinsPanel();
    void OnClickNext();
    void OnClickSkins(int index);
    void SetSkinOnPref(int _index);

    static void Reflect(engine::TypeInfo<WallState_SkinSelection>& t);
};
