#pragma once
// Something the event system asks which objects lie under a pointer.
// Enabled raycasters are asked in the order they were enabled; the event
// system then sorts every result together (see EventSystem::RaycastAll).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Camera;
template <class T>
class TypeInfo;

class BaseRaycaster : public Component {
public:
    // Appends what lies under data.position, front to back.
    virtual void Raycast(PointerEventData& data, std::vector<RaycastResult>& results) = 0;
    virtual Camera* eventCamera() const = 0;
    // Results of a higher priority sort first: 2 overlay canvases, 1 other
    // canvases, 0 scene objects. So UI is always above scene objects.
    virtual int sortOrderPriority() const = 0;
    // Results whose raycasters share a root compare by depth.
    virtual const Object* rootRaycaster() const { return this; }
    virtual bool isUI() const { return false; }

    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(TypeInfo<BaseRaycaster>& t);
};

}  // namespace engine
