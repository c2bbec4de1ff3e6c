#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// A component of the "Services" object without behaviour.
class AmazonManager : public engine::Component {
public:
    static void Reflect(engine::TypeInfo<AmazonManager>& t);
};
