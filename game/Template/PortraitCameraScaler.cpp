/*
 * Registers two numeric settings by name and leaves Start empty, so starting the component changes
 * neither them nor a camera.
 */
#include "game/Template/PortraitCameraScaler.h"

void PortraitCameraScaler::Start() {}

void PortraitCameraScaler::Reflect(engine::TypeInfo<PortraitCameraScaler>& t) {
    t.Base<engine::Component>();
    t.Field("referenceWidth", &PortraitCameraScaler::referenceWidth);
    t.Field("orthographicSizeForReferenceWidth", &PortraitCameraScaler::orthographicSizeForReferenceWidth);
}

ENGINE_REGISTER_TYPE(PortraitCameraScaler, "PortraitCameraScaler")
