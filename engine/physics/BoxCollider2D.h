/*
 * Declares a box collider that remembers the size it was last built with, so that a changed size
 * leads to a rebuild.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

    static void Reflect(TypeInfo<BoxCollider2D>& t);

protected:
    void BuildShapes(detail::ShapeSink& sink) const override;
    bool ShapeChanged() const override { return size != builtSize_; }
    void KeepShape() override { builtSize_ = size; }

private:
    Vector2 builtSize_;
};

}  // namespace engine
