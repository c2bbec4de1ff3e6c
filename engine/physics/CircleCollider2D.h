#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// The radius scales with the larger of the transform's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    static void Reflect(TypeInfo<CircleCollider2D>& t);

protected:
    void BuildShapes(detail::ShapeSink& sink) const override;
    bool ShapeChanged() const override { return radius != builtRadius_; }
    void KeepShape() override { builtRadius_ = radius; }

private:
    float builtRadius_ = -1;
};

}  // namespace engine
