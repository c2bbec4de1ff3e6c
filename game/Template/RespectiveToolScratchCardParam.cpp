/*
 * Makes this component known to the engine's reflection under its own class name, exposing two
 * scratch card references, the erase texture with its scale, and one method with an empty body.
 */
#include "game/Template/RespectiveToolScratchCardParam.h"

void RespectiveToolScratchCardParam::SetScratchCardSettings() {}

void RespectiveToolScratchCardParam::Reflect(engine::TypeInfo<RespectiveToolScratchCardParam>& t) {
    t.Base<engine::Component>();
    t.Field("_scratchCardManager", &RespectiveToolScratchCardParam::_scratchCardManager);
    t.Field("_scratchCard", &RespectiveToolScratchCardParam::_scratchCard);
    // The string keeps the member's capital first letter, unlike the underscored names above.
    t.Field("EraseTexture", &RespectiveToolScratchCardParam::EraseTexture);
    t.Field("EraseTextureScale", &RespectiveToolScratchCardParam::EraseTextureScale);
    t.Method("SetScratchCardSettings", &RespectiveToolScratchCardParam::SetScratchCardSettings);
}

ENGINE_REGISTER_TYPE(RespectiveToolScratchCardParam, "RespectiveToolScratchCardParam")
