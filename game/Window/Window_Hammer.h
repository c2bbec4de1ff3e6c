#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Core/Tool.h"

class Window_Glass;

// The pane hammer: touching a cracked pane makes the hammer move to the
// pane's aiming point and strike; the pane shatters and the hammer returns
// to its start before it can break the next one. Dropped by the finger it
// stays where it is.
class Window_Hammer : public Tool {
public:
    engine::Ref<engine::SpriteRenderer> _renderer;
    std::shared_ptr<engine::Sprite> idleSp;
    std::shared_ptr<engine::Sprite> hitSp;
    int totalGlass = 0;
    float moveSpeed = 8.0f;
    std::vector<std::shared_ptr<engine::AudioClip>> _shatterClips;
    engine::Event<> HideHint;
    engine::Event<> OnProgress;
    int clearedGlass = 0;
    // Its own sound player for the shatter clips, apart from the tool's.
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::Ref<Window_Glass>> window_Glass;   // the panes whose hints it starts

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The release of the finger: the hammer stays where it was dropped.
    void ResetTool(std::function<void()> onReset) override;

    void BreakGlass(Window_Glass* pane);

    static void Reflect(engine::TypeInfo<Window_Hammer>& t);

private:
    void Hit(engine::Ref<Window_Glass> pane);
    void Unlock();
    void SetSprite(const std::shared_ptr<engine::Sprite>& sprite);
};
