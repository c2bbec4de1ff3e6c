/*
 * Declares a scene component that gathers one room menu's buttons, audio sources, particle systems
 * and icons, along with the operations other code can call on it. The data members are public and
 * have no initializers here, so a new instance starts with empty lists and default-constructed
 * references until something fills them. Control enters through the three overridden component
 * callbacks or through the plain methods, and Reflect is the static hook that describes the type.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/Button.h"
#include "game/SelectLevel/LevelButton.h"

// Drawing room handler (menu template): holds its scene data; every operation does nothing.
class DrawingRoomHandler : public engine::Component {
public:
    engine::Ref<engine::Button> playButton;
    // Separate from clocklevelButtons below: a loop over this list does not reach the clock button
    // unless the scene data puts it in both.
    std::vector<engine::Ref<LevelButton>> levelButtons;
    engine::Ref<LevelButton> clocklevelButtons;
    engine::Ref<engine::Animator> SceneTransitionAnimatior;
    engine::Ref<engine::GameObject> buttonsIcon;
    std::vector<engine::Ref<engine::AudioSource>> level1CustomAudioSources;
    engine::Ref<engine::ParticleSystem> starsShine;
    engine::Ref<engine::GameObject> ClockNextButton;
    engine::Ref<engine::ParticleSystem> smokeEffectSofa;
    engine::Ref<engine::ParticleSystem> smokeEffectRug;
    engine::Ref<engine::ParticleSystem> smokeEffectWindow;
    engine::Ref<engine::ParticleSystem> smokeEffectChandlier;
    engine::Ref<engine::ParticleSystem> smokeEffectClock;
    engine::Ref<engine::ParticleSystem> smokeEffectAquariam;
    engine::Ref<engine::SpriteRenderer> clockLevelIcon;
    // Shared ownership: while this pointer is set the sprite stays alive. It starts out null.
    std::shared_ptr<engine::Sprite> greeIconSprite;
    engine::Ref<engine::CircleCollider2D> _circleColliderRugButton;

    void PlayParticle();
    void LoadData();
    void CheckIfAllClear();
    void EnableRespectiveSpawnEffect(engine::Ref<engine::GameObject> obj);
    void On_Playbutton();
    void EnableAllButtons();
    void DisableAllButtons();
    void ShowRateUsPanelAfterDelay();
    void AutoLoadKitchenScene();
    void ShowInter();
    void LoadKitchenScene();
    void EnableClockGreenIcon();

    void OnEnable() override;
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<DrawingRoomHandler>& t);
};
