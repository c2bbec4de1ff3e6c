/*
 * Declares a component that pairs drag handlers with the state a wire drag would use: the
 * controller, the tip and sprite references, the connection flags, four sound clips and a list of
 * points. The flags start false and the list starts empty.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Core/DragController.h"
#include "game/Template/TemplateEnums.h"

class MiniGame_Chandeleir;

// Wire 2 (chandelier template): holds its scene data; every operation does nothing.
class Wire2_Chandeleir : public engine::Component {
public:
    // The member has the same name as its class, so the type needs the leading :: to reach the
    // global class declared above.
    engine::Ref<::MiniGame_Chandeleir> MiniGame_Chandeleir;
    MiniGameColor color{};
    engine::Ref<DragController> _dragController;
    engine::Ref<engine::SpriteRenderer> _scaleOb;
    engine::Ref<engine::Transform> tipOb;
    bool hasLine = false;
    bool isActive = false;
    bool isConnected = false;
    bool isConnectedCorrectly = false;
    std::shared_ptr<engine::AudioClip> stretchClip;
    std::shared_ptr<engine::AudioClip> connectClip;
    std::shared_ptr<engine::AudioClip> errorClip;
    std::shared_ptr<engine::AudioClip> selectClip;
    // Empty until assigned; calling an empty std::function throws std::bad_function_call, so test
    // it before use.
    std::function<void(float)> OnProgress;
    engine::Ref<Wire2_Chandeleir> hitWire;
    engine::Ref<Wire2_Chandeleir> lasthitWire;
    engine::Vector3 startPosition;
    engine::Vector3 startRotation;
    std::vector<engine::Vector3> positions;

    void Init();
    void OnDragStart();
    void OnDragging(engine::Vector3 dragPos);
    void OnDragEnd();
    void ResetStretchWire();
    void SetSprite();
    void ScaleSprite();
    void Disable();
    void ResetData();

    void OnEnable() override;

    static void Reflect(engine::TypeInfo<Wire2_Chandeleir>& t);
};
