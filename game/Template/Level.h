/*
 * Declares the base class for level controllers, with a step list, a step index, sound clips and
 * helpers for movement, ads and screen bounds. A derived level can fill steps in code and use
 * stepIndex as its position in that list. Only Start is marked override here; the other methods
 * are non-virtual, so a method of the same name in a derived class hides them, and a call through
 * a Level reference still reaches this version.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include "game/GamePlay/CameraResize.h"

// Base of the template level controllers: holds its scene data; every
// operation does nothing and the bounds answer empty or 0.
class Level : public engine::Component {
public:
    using Step = std::function<void()>;

    // Not tied to the size of steps: with an empty list, 0 is already out of range.
    int stepIndex = 0;
    engine::Ref<CameraResize> cameraResize;
    int removeCount = 0;
    engine::Ref<engine::Transform> centerPoint;
    // Shared ownership: a clip stays alive while this level or another holder keeps it. Both
    // pointers start null.
    std::shared_ptr<engine::AudioClip> pickClip;
    std::shared_ptr<engine::AudioClip> dropClip;
    std::vector<Step> steps;   // code-built: not scene data
    std::string currentEventName;

    static float GetTime(engine::Vector3 startPos, engine::Vector3 endPos, float moveSpeed);
    // The defaults differ between the jumps: this one animates unless told otherwise, while
    // JumpToLeft and JumpToRight default canJump to false.
    void JumpToCenter(engine::Ref<engine::Transform> target, bool canAnimate = true, bool fromRight = true, std::function<void()> OnJump = {});
    void JumpToLeft(engine::Ref<engine::Transform> target, bool canJump = false, std::function<void()> OnComplete = {});
    void JumpToRight(engine::Ref<engine::Transform> target, bool canJump = false, std::function<void()> OnJump = {});
    void EnableHightlighter(bool play, const std::vector<engine::Ref<engine::Animator>>& animators);
    void DisableHightlighter(const std::vector<engine::Ref<engine::Animator>>& animators);
    void LoadNextStep(float delay);
    void SendGAEvent(const std::string& name);
    static void WaitAndInvoke(float wait, std::function<void()> callback);
    void CallAdAFterLittleDelay();
    void MustDeactivateLoadingPanel();
    void DeactivatePanelMustWithoutEvent();
    void BackToLevelSelection(const std::string& pf, int value);
    void BackToLevelSelection();
    void OnSelect_Item(int id);
    std::vector<engine::Ref<engine::Transform>> AllBounds() const;
    engine::Ref<engine::Transform> TopBound() const;
    engine::Ref<engine::Transform> BottomBound() const;
    engine::Ref<engine::Transform> LeftBound() const;
    engine::Ref<engine::Transform> RightBound() const;
    float FarRight() const;
    float FarLeft() const;

    void Start() override;

    static void Reflect(engine::TypeInfo<Level>& t);
};
