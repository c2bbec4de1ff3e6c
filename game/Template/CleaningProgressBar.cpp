/*
 * Gives the component empty Start and Update bodies and describes its data to the reflection
 * system. Neither hook touches a field, so values loaded into an instance are not changed by this
 * class.
 */
#include "game/Template/CleaningProgressBar.h"

void CleaningProgressBar::Start() {}
void CleaningProgressBar::Update() {}

void CleaningProgressBar::Reflect(engine::TypeInfo<CleaningProgressBar>& t) {
    t.Base<engine::Component>();
    // The string is a separate copy of the member's name with the same spelling. The compiler
    // checks the member pointer but not the text, so renaming one does not rename the other.
    t.Field("progessSlider", &CleaningProgressBar::progessSlider);
    t.Field("progress", &CleaningProgressBar::progress);
    t.Field("toolTip", &CleaningProgressBar::toolTip);
    t.Field("particleSpawnCooldown", &CleaningProgressBar::particleSpawnCooldown);
    t.Field("dustParticleLifetime", &CleaningProgressBar::dustParticleLifetime);
    t.Field("fillSpeed", &CleaningProgressBar::fillSpeed);
    t.Field("noSpawnDistanceThreshold", &CleaningProgressBar::noSpawnDistanceThreshold);
    t.Field("initialToolPosition", &CleaningProgressBar::initialToolPosition);
    t.Field("lastParticleSpawnTime", &CleaningProgressBar::lastParticleSpawnTime);
    t.Field("previousProgress", &CleaningProgressBar::previousProgress);
    t.Field("cleaningParticle", &CleaningProgressBar::cleaningParticle);
    t.Field("isAllowToRotaionOfParticle", &CleaningProgressBar::isAllowToRotaionOfParticle);
    t.Field("isAllowToSpawnParticle", &CleaningProgressBar::isAllowToSpawnParticle);
}

ENGINE_REGISTER_TYPE(CleaningProgressBar, "CleaningProgressBar")
