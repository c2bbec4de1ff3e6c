/*
 * Makes tweens that drive one public member of a component. Each function wraps a reference to
 * that member in a FieldDriver and passes it on with the component as target; the driver then
 * reads the start value in Start and writes the blended value in Apply.
 */
#include "engine/tween/ComponentTweens.h"

#include "engine/core/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Interpolate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine::tween {

namespace {

// A public data member of the target; the target's death ends the tween
// before the pointer could dangle.
template <class T>
class FieldDriver final : public detail::Driver {
public:
    FieldDriver(T& field, T end) : field_(field), end_(end) {}
    void Start(bool relative) override {
        // Read when the tween starts, not when it is made, so changes to the field in between are
        // respected.
        from_ = field_;
        to_ = relative ? detail::Offset(from_, end_) : end_;
    }
    void Apply(float e) override { field_ = detail::Interpolate(from_, to_, e); }

private:
    T& field_;
    T end_, from_{}, to_{};
};

// T comes from both field and end, so the two must have the same type unless the caller names it.
template <class T>
Handle Make(const Object& target, T& field, T end, float duration) {
    return Handle(detail::Create(std::make_unique<FieldDriver<T>>(field, end), duration, detail::Options{&target, false}));
}

}  // namespace

Handle Fade(SpriteRenderer& r, float a, float d) { return Make(r, r.color.a, a, d); }
Handle Fade(Graphic& g, float a, float d) { return Make(g, g.color.a, a, d); }
Handle Fade(CanvasGroup& g, float a, float d) { return Make(g, g.alpha, a, d); }
Handle Color(SpriteRenderer& r, engine::Color c, float d) { return Make(r, r.color, c, d); }
// The type is written engine::Color because the functions named Color hide it in this namespace.
Handle Color(Graphic& g, engine::Color c, float d) { return Make(g, g.color, c, d); }
Handle FillAmount(Image& image, float v, float d) { return Make<float>(image, image.fillAmount, v, d); }
Handle OrthoSize(Camera& camera, float v, float d) { return Make<float>(camera, camera.orthographicSize, v, d); }

}  // namespace engine::tween
