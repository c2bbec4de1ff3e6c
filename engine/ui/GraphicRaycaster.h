#pragma once
// Raycasts the graphics of the canvas on its object: a graphic is hit when
// it is active and enabled, a raycast target, the point lies inside its
// rectangle, its canvas groups let raycasts through and (unless
// ignoreReversedGraphics is off) it faces the camera. Topmost first.
#include "engine/ui/BaseRaycaster.h"

namespace engine {

template <class T>
class TypeInfo;
class Canvas;

class GraphicRaycaster : public BaseRaycaster {
public:
    bool ignoreReversedGraphics = true;

    void Raycast(PointerEventData& data, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    const Object* rootRaycaster() const override;
    bool isUI() const override { return true; }

    static void Reflect(TypeInfo<GraphicRaycaster>& t);
};

}  // namespace engine
