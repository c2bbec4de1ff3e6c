/*
 * Declares a component that holds one shared audio clip together with the limits and state for
 * noticing a drag.
 */
#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

// Tool drag audio player (audio and UI template): holds its scene data; every operation does nothing.
class ToolDragAudioPlayer : public engine::Component {
public:
    // Shared ownership keeps the clip alive for as long as this component refers to it. There is
    // no matching field for a start or end clip.
    std::shared_ptr<engine::AudioClip> dragLoopSound;
    float minDragDistance = 0.0f;
    float dragCheckInterval = 0.0f;
    engine::Vector3 lastPosition;
    float lastDragCheckTime = 0.0f;
    // The current and previous drag state are separate flags, which lets a change be told from a
    // steady state.
    bool isDragging = false;
    bool wasDragging = false;
    bool isAllowToCheck = false;

    void EnableCheckForSound();
    void CheckForDragging();
    void OnDragStart();
    void OnDragContinue();
    void OnDragEnd();
    void SetDragSounds(std::shared_ptr<engine::AudioClip> start, std::shared_ptr<engine::AudioClip> loop,
                       std::shared_ptr<engine::AudioClip> end);
    void SetDragStartSound(std::shared_ptr<engine::AudioClip> sound);
    void SetDragLoopSound(std::shared_ptr<engine::AudioClip> sound);
    void SetDragEndSound(std::shared_ptr<engine::AudioClip> sound);

    void Start() override;
    void Update() override;
    void OnDisable() override;

    static void Reflect(engine::TypeInfo<ToolDragAudioPlayer>& t);
};
