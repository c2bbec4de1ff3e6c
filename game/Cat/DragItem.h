#pragma once
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/PointerEventData.h"
#include "game/Core/OutlineIndicator.h"

class ItemsDragAbleControler;

// A thing stuck on the cat: any drag that ends pulls it off; it falls,
// counts once toward its step and is hidden 3 s later.
class DragItem : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;
    engine::Vector3 offset;
    bool pickedUp = false;
    engine::Ref<::OutlineIndicator> OutlineIndicator;
    engine::Ref<ItemsDragAbleControler> dragAbleControler;

    void JoinGame(ItemsDragAbleControler* controller);

    void OnEnable() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    static void Reflect(engine::TypeInfo<DragItem>& t);

private:
    engine::Vector3 PointerWorld(engine::Vector2 screen) const;
    // The current drag began after the piece joined its step; drags begun
    // before that are ignored to their end.
    bool dragAccepted = false;
};
