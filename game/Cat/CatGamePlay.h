/*
 * Holds the renderers and sprite lists that the pickers choose from; a picker's number is a
 * zero-based index into the matching list.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"

// Dress-up pickers for the cat's scarf and lenses, bound to scene buttons.
class CatGamePlay : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> Romal;
    std::vector<std::shared_ptr<engine::Sprite>> RomalImages;
    engine::Ref<engine::SpriteRenderer> LensLeft;
    engine::Ref<engine::SpriteRenderer> LensRIght;
    // One number picks from both lens lists, so matching left and right sprites must stand at the
    // same index.
    std::vector<std::shared_ptr<engine::Sprite>> LensleftImages;
    std::vector<std::shared_ptr<engine::Sprite>> LensRightImages;
    engine::Ref<engine::GameObject> Glasses;   // unused

    void SetRomal(int no);
    void SetLens(int no);
    void LoadSelection() {}
    void SetGlasses() {}

    static void Reflect(engine::TypeInfo<CatGamePlay>& t);
};
