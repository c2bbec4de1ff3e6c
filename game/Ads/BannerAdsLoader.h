#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// Marks where a banner belongs; when it goes away the facade's banner flag goes off.
class BannerAdsLoader : public engine::Component {
public:
    void OnDisable() override;
    static void Reflect(engine::TypeInfo<BannerAdsLoader>& t);
};
