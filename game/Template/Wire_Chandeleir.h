/*
 * Declares a wire component whose fields cover a drag drawn with a line renderer: a template and a
 * current renderer, a material, the points and the wire that was hit. The connection flags start
 * false.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/Material.h"
#include "game/Core/DragController.h"
#include "game/Template/TemplateEnums.h"

class MiniGame_Chandeleir;

// Wire (chandelier template): holds its scene data; every operation does nothing.
class Wire_Chandeleir : public engine::Component {
public:
    // Qualified with :: because the member takes over the class's name inside this scope.
    engine::Ref<::MiniGame_Chandeleir> MiniGame_Chandeleir;
    MiniGameColor color{};
    std::shared_ptr<engine::Material> colorMaterial;
    engine::Ref<DragController> _dragController;
    engine::Ref<engine::LineRenderer> _lineRendererTemplate;
    bool isActive = false;
    bool isConnected = false;
    bool isConnectedCorrectly = false;
    // Holds no target by default, so check it before calling; an empty std::function throws.
    std::function<void(float)> OnProgress;
    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Ref<Wire_Chandeleir> hitWire;
    std::vector<engine::Vector3> positions;

    void Init();
    void OnDragStart();
    void OnDragging(engine::Vector3 pos);
    void OnDragEnd();
    void Disable();
    void ResetData();

    void OnEnable() override;

    static void Reflect(engine::TypeInfo<Wire_Chandeleir>& t);
};
