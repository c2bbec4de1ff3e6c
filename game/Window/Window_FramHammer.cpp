#include "game/Window/Window_FramHammer.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"

using engine::Vector3;
using engine::tween::Ease;

void Window_FramHammer::Start() {
    if (targetPoints.empty()) {
        engine::Log::Warning(gameObject().name + ": chưa gán targetPoints!");
        return;
    }
    for (auto& board : targetPoints)
        if (board && board->childCount() > 0) board->GetChild(0)->gameObject().SetActive(true);
    totalPoints = static_cast<int>(targetPoints.size());
    clearedPoints = 0;
    isBusy = false;   // without waiting for the entry jump
    if (processUI) processUI->UpdateProgress(0);
}

void Window_FramHammer::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isBusy || other.gameObject().tag != "hitPoint") return;
    engine::Transform* board = other.transform().parent();
    auto it = std::find(targetPoints.begin(), targetPoints.end(), board);
    if (!board || it == targetPoints.end()) return;
    isBusy = true;
    HitAtPoint(&other.transform());
    targetPoints.erase(std::find(targetPoints.begin(), targetPoints.end(), board));
}

void Window_FramHammer::HitAtPoint(engine::Transform* point) {
    if (!point) return;
    if (_dragController) _dragController->canDrag = false;
    point->gameObject().SetActive(false);
    engine::Transform& hammer = transform();
    engine::tween::Kill(hammer);
    engine::Transform& anchor = point->childCount() > 0 ? *point->GetChild(0) : *point;
    const Vector3 angles = anchor.eulerAngles();
    engine::Ref<engine::Transform> board = point->parent();
    engine::Ref<Window_FramHammer> self = this;
    engine::tween::Rotate(hammer, angles, 0.3f);
    engine::tween::Move(hammer, anchor.position(), 0.3f).OnComplete([self, board, angles] {
        if (self) self->Strike(board, angles);
    });
}

// Two swings, each ending in a blow on the board, then the board drops.
void Window_FramHammer::Strike(engine::Ref<engine::Transform> board, Vector3 angles) {
    engine::Transform& hammer = transform();
    engine::Ref<Window_FramHammer> self = this;
    auto swings = engine::tween::Sequence();
    for (int i = 0; i < 2; ++i) {
        swings.Append(engine::tween::Rotate(hammer, angles + Vector3{0, 0, 40}, 0.1f).SetEase(Ease::InCubic));
        swings.AppendCallback([] {
            if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::rigid, false);
        });
        swings.Append(engine::tween::Rotate(hammer, angles - Vector3{0, 0, 40}, 0.1f).SetEase(Ease::OutSine));
        swings.AppendCallback([self, board] {
            if (!self) return;
            if (self->_particleSystem) self->_particleSystem->Play();
            if (SoundManager::instance) SoundManager::instance->PlaySFX(self->hitClip);
            if (!board) return;
            engine::Transform& b = *board;
            engine::tween::Rotate(b, {0, 0, engine::Random::Range(-15.0f, 15.0f)}, 0.08f)
                .SetEase(Ease::OutSine)
                .OnComplete([board] {
                    if (board) engine::tween::Rotate(*board, {0, 0, 0}, 0.08f).SetEase(Ease::InOutSine);
                });
        });
        swings.AppendInterval(0.1f);
    }
    swings.SetTarget(hammer).OnComplete([self, board] {
        if (board) {
            engine::GameObject& fallen = board->gameObject();
            if (!fallen.GetComponent<engine::Rigidbody2D>()) {
                auto& body = fallen.AddComponent<engine::Rigidbody2D>();
                body.gravityScale = 1.0f;
                body.mass = 0.2f;
            }
            engine::Ref<engine::GameObject> gone = fallen;
            engine::tween::DelayedCall(2.0f, [gone] {
                if (gone) gone->SetActive(false);
            });
        }
        engine::tween::DelayedCall(0.2f, [self] {
            if (self) self->Release();
        });
    });
}

void Window_FramHammer::Release() {
    if (_dragController) _dragController->canDrag = true;
    isBusy = false;
    engine::tween::Rotate(transform(), {0, 0, 0}, 0.3f).SetEase(Ease::OutSine);
    ResetTool(nullptr);
    ++clearedPoints;
    if (processUI && totalPoints > 0)
        processUI->UpdateProgress(static_cast<float>(clearedPoints) / static_cast<float>(totalPoints));
    CheckComplete();
}

void Window_FramHammer::CheckComplete() {
    if (!targetPoints.empty()) return;
    if (processUI) processUI->SetComplete();
    Disable();
}

void Window_FramHammer::ResetTool(std::function<void()> onReset) {
    Tool::ResetTool(onReset);
    isBusy = false;
    if (onReset) onReset();
}

void Window_FramHammer::Reflect(engine::TypeInfo<Window_FramHammer>& t) {
    t.Base<Tool>();
    t.Field("pointer", &Window_FramHammer::pointer);
    t.Field("_renderer", &Window_FramHammer::_renderer);
    t.Field("_particleSystem", &Window_FramHammer::_particleSystem);
    t.Field("shakePower", &Window_FramHammer::shakePower);
    t.Field("moveSpeed", &Window_FramHammer::moveSpeed);
    t.Field("hitClip", &Window_FramHammer::hitClip);
    t.Field("targetPoints", &Window_FramHammer::targetPoints);
    t.Method("CheckComplete", &Window_FramHammer::CheckComplete);
}

ENGINE_REGISTER_TYPE(Window_FramHammer, "Window_FramHammer")
