#pragma once
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

class TrashPiece2D;

// Trash collection manager 2D (generic tools template): holds its scene data; every operation does nothing.
// Nothing writes Instance, so it stays empty.
class TrashCollectionManager2D : public engine::Component {
public:
    engine::CallbackList onAllCollected;
    std::vector<engine::Ref<TrashPiece2D>> allPieces;
    int collectedCount = 0;

    void Register(engine::Ref<TrashPiece2D> piece);
    void NotifyCollected(engine::Ref<TrashPiece2D> piece);
    static engine::Ref<TrashCollectionManager2D> Instance() { return instance_; }
    int Remaining() const;

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<TrashCollectionManager2D>& t);

private:
    static inline engine::Ref<TrashCollectionManager2D> instance_;
};
