/*
 * Implements a trash counter that doesn't count, and registers its list, count and callback list.
 */
#include "game/Template/TrashCollectionManager2D.h"
#include "game/Template/TrashPiece2D.h"

// The piece isn't added to allPieces, so registering it twice leaves no duplicate.
void TrashCollectionManager2D::Register(engine::Ref<TrashPiece2D>) {}
// collectedCount isn't raised and onAllCollected isn't invoked.
void TrashCollectionManager2D::NotifyCollected(engine::Ref<TrashPiece2D>) {}
// The result doesn't depend on the list: three pieces with one collected still give 0.
int TrashCollectionManager2D::Remaining() const { return 0; }
void TrashCollectionManager2D::Awake() {}
void TrashCollectionManager2D::Start() {}

void TrashCollectionManager2D::Reflect(engine::TypeInfo<TrashCollectionManager2D>& t) {
    t.Base<engine::Component>();
    t.Field("onAllCollected", &TrashCollectionManager2D::onAllCollected);
    t.Field("allPieces", &TrashCollectionManager2D::allPieces);
    t.Field("collectedCount", &TrashCollectionManager2D::collectedCount);
    t.Method("Register", &TrashCollectionManager2D::Register);
    t.Method("NotifyCollected", &TrashCollectionManager2D::NotifyCollected);
}

ENGINE_REGISTER_TYPE(TrashCollectionManager2D, "TrashCollectionManager2D")
