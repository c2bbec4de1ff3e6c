/*
 * Swaps the cat's scarf and lens sprites by index. The setters are registered by name and both go
 * through one helper, which checks the index against the list before it touches the renderer.
 */
#include "game/Cat/CatGamePlay.h"

#include "engine/core/Log.h"

namespace {
// Sprite `no` of the list on the renderer; an index the list lacks is
// logged and changes nothing.
void Put(engine::SpriteRenderer* r, const std::vector<std::shared_ptr<engine::Sprite>>& list, int no,
         const char* what) {
    // The test for a negative number has to come before the cast below, where -1 would become a
    // huge index. With three sprites, 0 to 2 pass and 3 is logged.
    if (no < 0 || no >= static_cast<int>(list.size())) {
        engine::Log::Error(std::string("CatGamePlay: no ") + what + " sprite " + std::to_string(no));
        return;
    }
    if (r) r->sprite = list[static_cast<size_t>(no)];
}
}  // namespace

void CatGamePlay::SetRomal(int no) { Put(Romal.get(), RomalImages, no, "scarf"); }

// Each side is checked against its own list, so a number that only one list holds changes that
// side alone.
void CatGamePlay::SetLens(int no) {
    Put(LensLeft.get(), LensleftImages, no, "left lens");
    Put(LensRIght.get(), LensRightImages, no, "right lens");
}

void CatGamePlay::Reflect(engine::TypeInfo<CatGamePlay>& t) {
    t.Base<engine::Component>();
    t.Field("Romal", &CatGamePlay::Romal);
    t.Field("RomalImages", &CatGamePlay::RomalImages);
    t.Field("LensLeft", &CatGamePlay::LensLeft);
    t.Field("LensRIght", &CatGamePlay::LensRIght);
    t.Field("LensleftImages", &CatGamePlay::LensleftImages);
    t.Field("LensRightImages", &CatGamePlay::LensRightImages);
    t.Field("Glasses", &CatGamePlay::Glasses);
    t.Method("SetRomal", &CatGamePlay::SetRomal);
    t.Method("SetLens", &CatGamePlay::SetLens);
    t.Method("LoadSelection", &CatGamePlay::LoadSelection);
    t.Method("SetGlasses", &CatGamePlay::SetGlasses);
}

ENGINE_REGISTER_TYPE(CatGamePlay, "CatGamePlay")
