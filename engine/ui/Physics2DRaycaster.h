#pragma once
// Raycasts scene objects with 2D colliders through the camera on its object.
// Hits come nearest first; objects drawn with a higher sortingOrder (their
// Renderer's) sort above lower ones. Layers hit: eventMask and the camera's
// cullingMask.
#include "engine/ui/BaseRaycaster.h"

namespace engine {

template <class T>
class TypeInfo;

class Physics2DRaycaster : public BaseRaycaster {
public:
    int eventMask = -1;

    void Raycast(PointerEventData& data, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    int sortOrderPriority() const override { return 0; }

    static void Reflect(TypeInfo<Physics2DRaycaster>& t);
};

}  // namespace engine
