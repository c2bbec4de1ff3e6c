#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Texture.h"
#include "game/Core/ScratchCard/ScratchCard.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"

// Respective tool scratch card param (tool set template): holds its scene data; every operation does nothing.
class RespectiveToolScratchCardParam : public engine::Component {
public:
    engine::Ref<Vantrel::ScratchCardManager> _scratchCardManager;
    engine::Ref<Vantrel::ScratchCard> _scratchCard;
    std::shared_ptr<engine::Texture> EraseTexture;
    engine::Vector2 EraseTextureScale;

    void SetScratchCardSettings();

    static void Reflect(engine::TypeInfo<RespectiveToolScratchCardParam>& t);
};
