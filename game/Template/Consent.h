#pragma once
#include <string>

#include "engine/core/Reflect.h"

// Privacy consent screen (shell template): holds its scene data; every operation does nothing.
class Consent : public engine::Component {
public:
    std::string ppUrl;

    void OnClickPP();
    void OnClickPlay();

    void Awake() override;

    static void Reflect(engine::TypeInfo<Consent>& t);
};
