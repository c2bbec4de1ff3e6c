/*
 * Declares a component that holds two displays side by side: a full bar with lists of circles and
 * bars, and a single bar with one of each. Flags and a start position sit next to them as shared
 * state, and a static reference gives one access point for the whole class.
 */
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Sprite.h"

class CircleBarObjUI;
class HorizontalBarObjUI;
class VerticalBarObjUI;

// Progress bar manager (progress UI template): holds its scene data; every operation does nothing.
class ProgressBarManager : public engine::Component {
public:
    // An inline static has one definition across all files that include this header. It is public
    // and belongs to no instance, and Reflect does not register it.
    static inline engine::Ref<ProgressBarManager> Instance;
    engine::Ref<engine::GameObject> fullBarObj;
    engine::Ref<engine::Transform> _FullContent;
    std::vector<engine::Ref<CircleBarObjUI>> allFullCircles;
    std::vector<engine::Ref<HorizontalBarObjUI>> allFullBars;
    // These vectors share ownership of the sprites, so a sprite lives at least as long as its
    // entry here.
    std::vector<std::shared_ptr<engine::Sprite>> completedSps;
    std::vector<std::shared_ptr<engine::Sprite>> unCompletedSps;
    engine::Ref<engine::GameObject> singleBarObj;
    engine::Ref<CircleBarObjUI> singleCircle;
    engine::Ref<VerticalBarObjUI> singleBar;
    float timeToShowSingleBarAuto = 0.0f;
    engine::Vector3 startPosSingle;
    bool offAuto = false;
    bool isFirstTime = false;
    bool isANimating = false;

    void UpdateBars(int index, float progress);
    // CompleteUpdateBars(2) means CompleteUpdateBars(2, false).
    void CompleteUpdateBars(int index, bool isFinalStep = false);
    void SetSingleBar(int index);
    // ShowBar(false) means ShowBar(false, true). The parameter has the same name as the offAuto
    // member and would hide it inside the body.
    void ShowBar(bool showFullBar, bool offAuto = true);
    void ShowFullBar();
    void ShowSingleBar();

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<ProgressBarManager>& t);
};
