/*
 * Holds the process-wide table of type descriptions and uses it to turn JSON into field values and
 * back. Registrations fill the table through Add and AddEnum; lookups then go by name or
 * type_index, and base chains are resolved through the same table on each walk. The struct and
 * callback codecs use the descriptions to find fields and methods, while the smaller codecs check
 * a value's shape and convert it. Bad input ends in ReadContext::Fail, which throws, so code after
 * a check can rely on it.
 */
#include "engine/core/Reflect.h"

#include <unordered_set>

#include "engine/core/Assets.h"

namespace engine {

namespace {
// byName owns the descriptions; byType holds plain pointers to them, so an entry must not leave
// byName while byType still points at it.
struct Registry {
    std::map<std::string, std::unique_ptr<TypeDesc>> byName;
    std::map<std::type_index, TypeDesc*> byType;
    std::map<std::type_index, std::vector<std::pair<std::string, int>>> enums;
};
// Built on first use, so registrations that run during static initialisation in other source files
// find it ready, whatever their order.
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

// typeid(void) marks a type without a base. The base is looked up on each call, not stored as a
// pointer, so a derived type may register before its base. An unregistered base ends the chain as
// if there were none.
const TypeDesc* TypeDesc::base() const {
    if (baseType == std::type_index(typeid(void))) return nullptr;
    return TypeRegistry::Find(baseType);
}

// Starts at the most derived type, so a field there hides a base field of the same name.
const FieldInfo* TypeDesc::FindField(const std::string& n) const {
    for (const TypeDesc* d = this; d; d = d->base())
        for (auto& f : d->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeDesc::FindMethod(const std::string& n) const {
    for (const TypeDesc* d = this; d; d = d->base())
        for (auto& m : d->methods)
            if (m.name == n) return &m;
    return nullptr;
}

// Compares addresses, which works because the registry keeps one description per name. A type also
// counts as being itself.
bool TypeDesc::IsA(const TypeDesc& other) const {
    for (const TypeDesc* d = this; d; d = d->base())
        if (d == &other) return true;
    return false;
}

std::vector<const FieldInfo*> TypeDesc::AllFields() const {
    std::vector<const TypeDesc*> chain;
    for (const TypeDesc* d = this; d; d = d->base()) chain.push_back(d);
    std::vector<const FieldInfo*> out;
    // The chain was collected from derived to base, so it is read backwards: for LevelButton over
    // Component, Component's fields come first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (auto& f : (*it)->fields) out.push_back(&f);
    return out;
}

const TypeDesc* TypeRegistry::Find(const std::string& name) {
    auto it = R().byName.find(name);
    return it == R().byName.end() ? nullptr : it->second.get();
}

const TypeDesc* TypeRegistry::Find(std::type_index t) {
    auto it = R().byType.find(t);
    return it == R().byType.end() ? nullptr : it->second;
}

std::vector<const TypeDesc*> TypeRegistry::All() {
    std::vector<const TypeDesc*> out;
    for (auto& [n, d] : R().byName) out.push_back(d.get());
    return out;
}

TypeDesc& TypeRegistry::Add(const std::string& name, std::type_index t) {
    auto& slot = R().byName[name];
    // A repeated name reuses its description, so pointers handed out earlier stay valid. Each
    // description has its own heap allocation, so adding other types does not move it.
    if (!slot) slot = std::make_unique<TypeDesc>();
    slot->name = name;
    slot->type = t;
    R().byType[t] = slot.get();
    return *slot;
}

void TypeRegistry::AddEnum(std::type_index t, std::vector<std::pair<std::string, int>> names) {
    R().enums[t] = std::move(names);
}

const std::vector<std::pair<std::string, int>>* TypeRegistry::EnumNames(std::type_index t) {
    auto it = R().enums.find(t);
    return it == R().enums.end() ? nullptr : &it->second;
}

// ------------------------------------------------------------- codecs ----

namespace detail {

std::string IndexSegment(size_t i) {
    std::string s = "[";
    s += std::to_string(i);
    s += ']';
    return s;
}

std::shared_ptr<void> LoadAssetRef(ReadContext& ctx, const Json& v, std::type_index type) {
    // The order matters: operator[] on a const Json needs the key to exist, so contains() has to
    // come before it.
    if (!v.is_object() || v.size() != 1 || !v.contains("asset") || !v["asset"].is_string())
        WrongKind(ctx, "an asset {\"asset\": path}", v);
    try {
        return Assets::Load(type, v["asset"].get<std::string>());
    } catch (const std::exception& e) {
        // Reports a loading error again through the context, which adds where in the scene data
        // the reference stood.
        ctx.Fail(e.what());
    }
    throw LoadError("unreachable");
}

void WrongKind(ReadContext& ctx, const char* expected, const Json& v) {
    std::string got = v.is_null() ? "null" : v.type_name();
    ctx.Fail(std::string("expected ") + expected + ", got " + got);
    throw LoadError("unreachable");
}

float ReadFloat(const Json& v, ReadContext& ctx) {
    if (v.is_number()) return v.get<float>();
    WrongKind(ctx, "a number", v);
}

// Callers index the result without checking, relying on minN. A wrong length and a non-numeric
// element give the same message, with the whole array as the offending value.
static std::vector<float> Floats(const Json& v, ReadContext& ctx, size_t minN, size_t maxN, const char* what) {
    if (!v.is_array() || v.size() < minN || v.size() > maxN) WrongKind(ctx, what, v);
    std::vector<float> out;
    for (auto& x : v) {
        if (!x.is_number()) WrongKind(ctx, what, v);
        out.push_back(x.get<float>());
    }
    return out;
}

// Walks the JSON keys, not the type's fields, so a field absent from the JSON keeps the value it
// already had.
void ReadStructFields(const TypeDesc& d, void* self, const Json& v, ReadContext& ctx) {
    if (!v.is_object()) WrongKind(ctx, "an object", v);
    for (auto it = v.begin(); it != v.end(); ++it) {
        const FieldInfo* f = d.FindField(it.key());
        // Pushed before the check, so the message for an unknown field includes its key in the
        // path.
        ctx.path.push_back(it.key());
        if (!f) ctx.Fail("unknown field \"" + it.key() + "\" of " + d.name);
        f->read(self, it.value(), ctx);
        ctx.path.pop_back();
    }
}

Json WriteStructFields(const TypeDesc& d, const void* self, WriteContext& ctx) {
    Json o = Json::object();
    // If a base and a derived type share a field name, the derived value is written last and
    // stays, matching the field FindField picks on reading.
    for (const FieldInfo* f : d.AllFields()) o[f->name] = f->write(self, ctx);
    return o;
}

}  // namespace detail

void FieldCodec<Vector2>::Read(Vector2& out, const Json& v, ReadContext& ctx) {
    auto f = detail::Floats(v, ctx, 2, 2, "[x, y]");
    out = {f[0], f[1]};
}
void FieldCodec<Vector3>::Read(Vector3& out, const Json& v, ReadContext& ctx) {
    auto f = detail::Floats(v, ctx, 2, 3, "[x, y, z]");
    // Two numbers are enough: [3, 4] gives (3, 4, 0).
    out = {f[0], f[1], f.size() > 2 ? f[2] : 0.0f};
}
void FieldCodec<Vector4>::Read(Vector4& out, const Json& v, ReadContext& ctx) {
    auto f = detail::Floats(v, ctx, 4, 4, "[x, y, z, w]");
    out = {f[0], f[1], f[2], f[3]};
}
void FieldCodec<Quaternion>::Read(Quaternion& out, const Json& v, ReadContext& ctx) {
    if (v.is_number()) {
        out = Quaternion::Euler(0, 0, v.get<float>());   // a z angle
        return;
    }
    auto f = detail::Floats(v, ctx, 3, 4, "Euler angles [x, y, z] or [x, y, z, w]");
    // The element count decides the meaning: three numbers are Euler angles, four are the raw
    // components, normalised because hand-written values rarely have unit length.
    out = f.size() == 3 ? Quaternion::Euler(f[0], f[1], f[2]) : Quaternion(f[0], f[1], f[2], f[3]).normalized();
}
void FieldCodec<Color>::Read(Color& out, const Json& v, ReadContext& ctx) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (s.size() == 7 || s.size() == 9) {
            if (s[0] == '#') {
                // Reads two hex digits at i as 0…1. "#FF8000" gives 255/255 = 1, 128/255 ≈ 0.502
                // and 0, with alpha 1 because there is no fourth pair.
                auto hex = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f; };
                try {
                    out = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
                    return;
                } catch (...) {
                }
            }
        }
        ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
    }
    auto f = detail::Floats(v, ctx, 3, 4, "a colour [r, g, b, a]");
    out = {f[0], f[1], f[2], f.size() > 3 ? f[3] : 1.0f};
}
void FieldCodec<Rect>::Read(Rect& out, const Json& v, ReadContext& ctx) {
    auto f = detail::Floats(v, ctx, 4, 4, "[x, y, width, height]");
    out = {f[0], f[1], f[2], f[3]};
}

// [{"target": {"ref": id}, "component": "Type", "method": "Name", "arg": value}, ...]
void FieldCodec<CallbackList>::Read(CallbackList& out, const Json& v, ReadContext& ctx) {
    if (!v.is_array()) detail::WrongKind(ctx, "a list of calls", v);
    // Filled separately and assigned at the end, so a failure midway leaves `out` unchanged.
    CallbackList list;
    for (size_t i = 0; i < v.size(); ++i) {
        const Json& c = v[i];
        ctx.path.push_back(detail::IndexSegment(i));
        // Must precede the c["target"] and c["method"] reads below, which need those keys to
        // exist.
        if (!c.is_object() || !c.contains("target") || !c.contains("method"))
            ctx.Fail("a call needs \"target\" and \"method\"");
        for (auto it = c.begin(); it != c.end(); ++it)
            if (it.key() != "target" && it.key() != "component" && it.key() != "method" && it.key() != "arg")
                ctx.Fail("unknown key \"" + it.key() + "\" in a call");
        CallbackList::PersistentCall pc;
        pc.method = c["method"].is_string() ? c["method"].get<std::string>() : "";
        Object* target = ctx.ResolveRef(c["target"], nullptr);
        if (!target) ctx.Fail("a call's target is null");
        const TypeDesc* type = nullptr;
        void* self = nullptr;
        if (c.contains("component")) {
            if (!c["component"].is_string()) detail::WrongKind(ctx, "a component type name", c["component"]);
            pc.component = c["component"].get<std::string>();
            type = TypeRegistry::Find(pc.component);
            if (!type) ctx.Fail("unknown class \"" + pc.component + "\"");
            GameObject* go = dynamic_cast<GameObject*>(target);
            // A target that is itself a component stands for its game object, so the call can name
            // a sibling component.
            if (auto* comp = dynamic_cast<Component*>(target)) go = &comp->gameObject();
            if (!go) ctx.Fail("a call's target is not an object");
            // The first match in component order wins. fromObject uses dynamic_cast, so a
            // component derived from the named class matches too.
            for (auto& comp : go->components())
                if (void* p = type->fromObject ? type->fromObject(comp.get()) : nullptr) {
                    self = p;
                    target = comp.get();
                    break;
                }
            if (!self) ctx.Fail("object \"" + go->name + "\" has no " + pc.component);
        } else {
            // Without "component" the object's dynamic type is used, so that exact class must be
            // registered, not just a base of it.
            type = TypeRegistry::Find(std::type_index(typeid(*target)));
            if (!type || !type->fromObject) ctx.Fail("a call's target has no registered type");
            self = type->fromObject(target);
        }
        const MethodInfo* m = type->FindMethod(pc.method);
        if (!m) ctx.Fail("unknown method \"" + pc.method + "\" of " + type->name);
        // A missing "arg" and an explicit null are treated alike from here on.
        Json arg = c.contains("arg") ? c["arg"] : Json();
        if (m->arg == ArgKind::None && !arg.is_null()) ctx.Fail("method \"" + pc.method + "\" takes no argument");
        if (m->arg != ArgKind::None && arg.is_null()) ctx.Fail("method \"" + pc.method + "\" needs an argument");
        // Kept as JSON text so Write can parse it back. An empty string argument dumps as two
        // quote characters, so it stays distinct from no argument.
        pc.argText = arg.is_null() ? "" : arg.dump();
        ctx.path.push_back("arg");
        pc.call = m->bind(self, arg, ctx);
        // The reference is kept beside the bound call so that Write can ask RefOf for the object.
        // An asset argument has no "ref" and is written from argText instead.
        if (m->arg == ArgKind::Object && arg.is_object() && arg.contains("ref"))
            pc.argObject = Ref<Object>(ctx.ResolveRef(arg, nullptr));
        ctx.path.pop_back();
        pc.target = Ref<Object>(target);
        list.AddPersistent(std::move(pc));
        ctx.path.pop_back();
    }
    out = list;
}

Json FieldCodec<CallbackList>::Write(const CallbackList& v, WriteContext& ctx) {
    Json a = Json::array();
    for (auto& c : v.persistent()) {
        Json o = {{"target", ctx.RefOf(c.target.get())}, {"method", c.method}};
        if (!c.component.empty()) o["component"] = c.component;
        if (c.argObject.token()) o["arg"] = ctx.RefOf(c.argObject.get());
        else if (!c.argText.empty()) o["arg"] = Json::parse(c.argText);
        a.push_back(o);
    }
    return a;
}

// The engine's own base types.
ENGINE_REGISTER_TYPE(Component, "Component")
ENGINE_REGISTER_TYPE(Transform, "Transform")

}  // namespace engine
