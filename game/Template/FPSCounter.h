/*
 * Declares a component that holds the look, the refresh interval and the running counters of a
 * text overlay.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/InertKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Texture.h"

// Frame-rate overlay (shell template): holds its scene data; every operation does nothing.
class FPSCounter : public engine::Component {
public:
    float refreshInterval = 0.0f;
    bool alwaysShow = false;
    engine::Vector2 margin;
    int fontSize = 0;
    // All four components start at zero, and so do those of background.
    engine::Color color = {0, 0, 0, 0};
    engine::Color background = {0, 0, 0, 0};
    float _timer = 0.0f;
    int _frameCount = 0;
    std::string _cachedText;
    engine::GUIStyle _style;
    std::shared_ptr<engine::Texture> _bgTex;

    int AutoFontSize();
    bool ShouldShow() const;

    void Awake() override;
    void Update() override;
    // Declared without override, unlike its neighbours, so the compiler does not check it against
    // a base class.
    void OnGUI();
    void OnDestroy() override;

    static void Reflect(engine::TypeInfo<FPSCounter>& t);
};
