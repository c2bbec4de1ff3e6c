/*
 * Supplies fixed results for the component's queries, empty bodies for its other operations, and
 * the reflection table for its data. No body reads the fields, so the results are the same for any
 * configuration.
 */
#include "game/Template/CleaningTool.h"

// The parameter is unnamed because the body does not read it; the result is a value-initialised
// Vector2 whichever collider is passed, an empty reference included.
engine::Vector2 CleaningTool::GetRandomPointInCollider(engine::Ref<engine::Collider2D>) { return {}; }
void CleaningTool::ResetDots() {}
float CleaningTool::CleaningProgress() const { return 0.0f; }
void CleaningTool::Awake() {}
void CleaningTool::Update() {}

void CleaningTool::Reflect(engine::TypeInfo<CleaningTool>& t) {
    t.Base<engine::Component>();
    t.Field("maskParent", &CleaningTool::maskParent);
    t.Field("dirtySprite", &CleaningTool::dirtySprite);
    t.Field("eraseThreshold", &CleaningTool::eraseThreshold);
    t.Field("maxDots", &CleaningTool::maxDots);
    t.Field("minDotDistance", &CleaningTool::minDotDistance);
    t.Field("dotSpawnRate", &CleaningTool::dotSpawnRate);
    t.Field("dotPositions", &CleaningTool::dotPositions);
    t.Field("lastDotPosition", &CleaningTool::lastDotPosition);
    t.Field("hasPlacedFirstDot", &CleaningTool::hasPlacedFirstDot);
    t.Field("isAlreadyExit", &CleaningTool::isAlreadyExit);
    t.Field("nextSpawnTime", &CleaningTool::nextSpawnTime);
    t.Field("col", &CleaningTool::col);
    // ResetDots is the one method listed by name; the two that return values are reachable as
    // ordinary C++ calls.
    t.Method("ResetDots", &CleaningTool::ResetDots);
}

ENGINE_REGISTER_TYPE(CleaningTool, "CleaningTool")
