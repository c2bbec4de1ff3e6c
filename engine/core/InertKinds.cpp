/*
 * Gives each inert component a reflection entry that names Component as its base and lists no
 * fields of its own, then registers these types and the audio mixer by name.
 */
#include "engine/core/InertKinds.h"

namespace engine {

void Light2D::Reflect(TypeInfo<Light2D>& t) { t.Base<Component>(); }
void SpriteMask::Reflect(TypeInfo<SpriteMask>& t) { t.Base<Component>(); }
void Slider::Reflect(TypeInfo<Slider>& t) { t.Base<Component>(); }
void HorizontalLayoutGroup::Reflect(TypeInfo<HorizontalLayoutGroup>& t) { t.Base<Component>(); }
void TweenAnimation::Reflect(TypeInfo<TweenAnimation>& t) { t.Base<Component>(); }
void PageFlipBook::Reflect(TypeInfo<PageFlipBook>& t) { t.Base<Component>(); }

}  // namespace engine

// AudioMixer is an Asset and declares no Reflect of its own, so it only needs registering.
ENGINE_REGISTER_TYPE(engine::AudioMixer, "AudioMixer")
ENGINE_REGISTER_TYPE(engine::Light2D, "Light2D")
ENGINE_REGISTER_TYPE(engine::SpriteMask, "SpriteMask")
ENGINE_REGISTER_TYPE(engine::Slider, "Slider")
ENGINE_REGISTER_TYPE(engine::HorizontalLayoutGroup, "HorizontalLayoutGroup")
ENGINE_REGISTER_TYPE(engine::TweenAnimation, "TweenAnimation")
ENGINE_REGISTER_TYPE(engine::PageFlipBook, "PageFlipBook")
