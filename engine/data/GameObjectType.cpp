// Scene data names objects as call targets ({"target": {"ref": "panel"},
// "method": "SetActive", "arg": false}) and as typed references.
#include "engine/core/Reflect.h"

namespace engine {
namespace {
[[maybe_unused]] const bool registered = [] {
    TypeDesc& d = TypeRegistry::Add("GameObject", std::type_index(typeid(GameObject)));
    d.fromObject = [](Object* o) -> void* { return dynamic_cast<GameObject*>(o); };
    TypeInfo<GameObject>(d).Method("SetActive", &GameObject::SetActive);
    return true;
}();
}  // namespace
}  // namespace engine
