/*
 * Registers the slider, the erase progress source, the dust particle settings and the remembered
 * values of the progress bar. It lists fields only, so no method can be called by name.
 */
#include "game/Template/VacuumCleaningProgressBar.h"

void VacuumCleaningProgressBar::Start() {}
void VacuumCleaningProgressBar::Update() {}

void VacuumCleaningProgressBar::Reflect(engine::TypeInfo<VacuumCleaningProgressBar>& t) {
    t.Base<engine::Component>();
    // The string repeats the member's spelling letter for letter. Code that looks the field up has
    // to use the same spelling.
    t.Field("progessSlider", &VacuumCleaningProgressBar::progessSlider);
    t.Field("progress", &VacuumCleaningProgressBar::progress);
    t.Field("dustParticleTemplate", &VacuumCleaningProgressBar::dustParticleTemplate);
    t.Field("vacuumTip", &VacuumCleaningProgressBar::vacuumTip);
    t.Field("particleSpawnCooldown", &VacuumCleaningProgressBar::particleSpawnCooldown);
    t.Field("dustParticleLifetime", &VacuumCleaningProgressBar::dustParticleLifetime);
    t.Field("fillSpeed", &VacuumCleaningProgressBar::fillSpeed);
    t.Field("noSpawnDistanceThreshold", &VacuumCleaningProgressBar::noSpawnDistanceThreshold);
    // From here on the entries are working values and not settings, yet they are reflected in the
    // same way and can be overwritten by name.
    t.Field("initialVacuumPosition", &VacuumCleaningProgressBar::initialVacuumPosition);
    t.Field("lastParticleSpawnTime", &VacuumCleaningProgressBar::lastParticleSpawnTime);
    t.Field("previousProgress", &VacuumCleaningProgressBar::previousProgress);
}

ENGINE_REGISTER_TYPE(VacuumCleaningProgressBar, "VacuumCleaningProgressBar")
