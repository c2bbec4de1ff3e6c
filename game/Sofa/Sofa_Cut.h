#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"

class CutSofaManager;
class Sofa_SwingMatchine;

// One open seam of the sofa. The player draws a stroke that begins on the
// seam; a long enough stroke is sewn (the sewing animation plays for
// AnimationTime) and the seam reports to its tally.
class Sofa_Cut : public engine::Component {
public:
    engine::Ref<CutSofaManager> manager;
    engine::Ref<engine::SpriteRenderer> _renderer;   // the open seam
    engine::Ref<engine::SpriteRenderer> _stitchRenderer;
    engine::Ref<engine::Collider2D> _collider;       // where a stroke may begin; none: anywhere
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::shared_ptr<engine::AnimatorController> animatorController;   // the sewing
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Animator> highlightAnimator;   // the hint, shown while the seam waits
    engine::Ref<Sofa_SwingMatchine> _matchine;         // needed to accept a stroke
    engine::Ref<engine::GameObject> _mask;
    float AnimationTime = 2.0f;
    int minLineCount = 200;      // a stroke this long ends at once
    float moveSpeed = 15.0f;
    int lineCountRequest = 20;   // points a stroke needs to be sewn
    bool isActive = true;
    bool isDrawing = false;
    std::vector<engine::Vector3> linePositions;
    float totalLength = 0.0f;
    std::shared_ptr<engine::AudioClip> clip;
    bool isMatchineBZ = false;   // accepted and being sewn
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::Animator> animator;   // plays animatorController

    float Length() const { return totalLength; }

    void Start() override;
    void Update() override;

    void EnterStep();
    void HandleTouchInput();
    // The same with the primary mouse button.
    void HandleMouseInput();
    void StartDrawing(engine::Vector3 position);
    void DrawLine(engine::Vector3 worldPos);
    void EndDrawing();
    // Sum of the distances between consecutive points; 0 below two points.
    static float GetLength(const engine::LineRenderer& line);
    void FinishCut();
    void ResetLine();

    static void Reflect(engine::TypeInfo<Sofa_Cut>& t);

private:
    bool PointerWorld(engine::Vector2 screen, engine::Vector3& world) const;
    void Begin(engine::Vector3 world);
};
