#pragma once
// Type registry for scene data: each component, data asset and plain data
// struct registers its base, its fields and its bindable methods once.
//
//   void LevelButton::Reflect(engine::TypeInfo<LevelButton>& t) {
//       t.Base<engine::Component>();
//       t.Field("focusDuration", &LevelButton::focusDuration);
//       t.Method("OnSelect", &LevelButton::OnSelect);
//   }
//   ENGINE_REGISTER_TYPE(LevelButton, "LevelButton")     // in LevelButton.cpp
//
// Enums are read by name or number once their names are registered:
//   ENGINE_REGISTER_ENUM(VibrationType, {{"rigid", 0}, {"success", 1}})
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <type_traits>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

using Json = nlohmann::json;

// Base of data assets (JSON files of a registered class, loaded once and
// shared by every reference) and of loaded media (textures, sounds).
class Asset {
public:
    virtual ~Asset() = default;
    std::string assetPath;   // path under content/, empty for run-time assets
    std::string name;        // file name without extension, unless the data says otherwise
};

struct TypeDesc;

// What a field reader needs from the loader. Fail() throws a LoadError that
// names the file, object and field.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    // {"ref": "id"} or {"ref": "id", "component": "Type"}; nullptr for JSON null.
    virtual Object* ResolveRef(const Json& v, const TypeDesc* want) = 0;
    // {"asset": "path"}: a shared asset of the given type.
    virtual std::shared_ptr<void> ResolveAsset(const Json& v, std::type_index type) = 0;
    [[noreturn]] virtual void Fail(const std::string& message) = 0;
    // Field path being read ("ProcessStepUI.fillImage"), for messages.
    std::vector<std::string> path;
};

class WriteContext {
public:
    virtual ~WriteContext() = default;
    virtual Json RefOf(const Object* o) = 0;            // null when o is null
    virtual Json AssetOf(const Asset* a) = 0;           // {"asset": path} or null
};

class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T, class Enable = void>
struct FieldCodec;   // static void Read(T&, const Json&, ReadContext&); static Json Write(const T&, WriteContext&)

struct FieldInfo {
    std::string name;
    std::string kind;   // for messages and tools ("float", "Ref<Image>", ...)
    std::function<void(void* self, const Json&, ReadContext&)> read;
    std::function<Json(const void* self, WriteContext&)> write;
};

enum class ArgKind { None, Bool, Int, Float, String, Object };

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    // Binds the method on `self` with the scene's constant argument.
    std::function<std::function<void()>(void* self, const Json& arg, ReadContext&)> bind;
};

struct TypeDesc {
    std::string name;
    std::type_index type = typeid(void);
    std::type_index baseType = typeid(void);
    const TypeDesc* base() const;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    bool isComponent = false;
    bool isAsset = false;
    // Components: a new instance and its hook mask.
    std::function<std::unique_ptr<Component>()> createComponent;
    unsigned hookMask = 0;
    // Data assets and plain structs.
    std::function<std::shared_ptr<void>()> createShared;
    // The registered type's address inside an object of a derived class.
    std::function<void*(Object*)> fromObject;
    std::function<Asset*(void*)> asAsset;

    const FieldInfo* FindField(const std::string& n) const;     // bases included
    const MethodInfo* FindMethod(const std::string& n) const;   // bases included
    bool IsA(const TypeDesc& other) const;
    // Every field, the bases' first.
    std::vector<const FieldInfo*> AllFields() const;
};

class TypeRegistry {
public:
    static const TypeDesc* Find(const std::string& name);
    static const TypeDesc* Find(std::type_index t);
    template <class T>
    static const TypeDesc* Of() { return Find(std::type_index(typeid(T))); }
    static std::vector<const TypeDesc*> All();
    static TypeDesc& Add(const std::string& name, std::type_index t);

    template <class T>
    static bool Register(const std::string& name);

    // Enum names, for reading enums by name.
    static void AddEnum(std::type_index t, std::vector<std::pair<std::string, int>> names);
    static const std::vector<std::pair<std::string, int>>* EnumNames(std::type_index t);
};

template <class T>
class TypeInfo {
public:
    explicit TypeInfo(TypeDesc& d) : d_(d) {}
    template <class B>
    void Base() {
        static_assert(std::is_base_of_v<B, T>);
        d_.baseType = std::type_index(typeid(B));
    }
    template <class F>
    void Field(const std::string& name, F T::*member) {
        FieldInfo f;
        f.name = name;
        f.kind = typeid(F).name();
        f.read = [member](void* self, const Json& v, ReadContext& ctx) {
            FieldCodec<F>::Read(static_cast<T*>(self)->*member, v, ctx);
        };
        f.write = [member](const void* self, WriteContext& ctx) {
            return FieldCodec<F>::Write(static_cast<const T*>(self)->*member, ctx);
        };
        d_.fields.push_back(std::move(f));
    }
    void Method(const std::string& name, void (T::*m)()) {
        MethodInfo mi;
        mi.name = name;
        mi.bind = [m](void* self, const Json&, ReadContext&) {
            T* t = static_cast<T*>(self);
            return std::function<void()>([t, m] { (t->*m)(); });
        };
        d_.methods.push_back(std::move(mi));
    }
    template <class A>
    void Method(const std::string& name, void (T::*m)(A)) {
        using V = std::remove_cvref_t<A>;
        MethodInfo mi;
        mi.name = name;
        if constexpr (std::is_same_v<V, bool>) mi.arg = ArgKind::Bool;
        else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) mi.arg = ArgKind::Int;
        else if constexpr (std::is_floating_point_v<V>) mi.arg = ArgKind::Float;
        else if constexpr (std::is_same_v<V, std::string>) mi.arg = ArgKind::String;
        else mi.arg = ArgKind::Object;
        mi.bind = [m](void* self, const Json& arg, ReadContext& ctx) {
            T* t = static_cast<T*>(self);
            V value{};
            FieldCodec<V>::Read(value, arg, ctx);
            return std::function<void()>([t, m, value] { (t->*m)(value); });
        };
        d_.methods.push_back(std::move(mi));
    }
    TypeDesc& desc() { return d_; }

private:
    TypeDesc& d_;
};

template <class T>
bool TypeRegistry::Register(const std::string& name) {
    TypeDesc& d = Add(name, std::type_index(typeid(T)));
    if constexpr (std::is_base_of_v<Object, T>) {
        d.fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        d.isComponent = true;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            d.createComponent = [] { return std::unique_ptr<Component>(new T()); };
            d.hookMask = HookMaskOf<T>();
        }
    } else if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        d.createShared = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    }
    if constexpr (std::is_base_of_v<Asset, T>) {
        d.isAsset = true;
        d.asAsset = [](void* p) -> Asset* { return static_cast<T*>(p); };
    }
    if constexpr (requires(TypeInfo<T>& ti) { T::Reflect(ti); }) {
        TypeInfo<T> info(d);
        T::Reflect(info);
    }
    return true;
}

#define ENGINE_REFLECT_CAT2(a, b) a##b
#define ENGINE_REFLECT_CAT(a, b) ENGINE_REFLECT_CAT2(a, b)
#define ENGINE_REGISTER_TYPE(T, NAME) \
    [[maybe_unused]] static const bool ENGINE_REFLECT_CAT(engine_registered_, __LINE__) = \
        ::engine::TypeRegistry::Register<T>(NAME);
#define ENGINE_REGISTER_ENUM(E, ...)                                                           \
    [[maybe_unused]] static const bool ENGINE_REFLECT_CAT(engine_enum_registered_, __LINE__) = \
        (::engine::TypeRegistry::AddEnum(std::type_index(typeid(E)), __VA_ARGS__), true);

// ------------------------------------------------------------- codecs ----

namespace detail {
[[noreturn]] void WrongKind(ReadContext& ctx, const char* expected, const Json& v);
std::string IndexSegment(size_t i);   // "[i]", for field paths in messages
// Loads {"asset": "path"} through engine::Assets; failures go to ctx.Fail.
std::shared_ptr<void> LoadAssetRef(ReadContext& ctx, const Json& v, std::type_index type);
float ReadFloat(const Json& v, ReadContext& ctx);
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static void Read(bool& out, const Json& v, ReadContext& ctx) {
        if (v.is_boolean()) out = v.get<bool>();
        else if (v.is_number_integer()) out = v.get<long long>() != 0;
        else detail::WrongKind(ctx, "a boolean", v);
    }
    static Json Write(const bool& v, WriteContext&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(T& out, const Json& v, ReadContext& ctx) {
        if (v.is_number_integer()) out = static_cast<T>(v.get<long long>());
        else if (v.is_number_float() && v.get<double>() == static_cast<double>(static_cast<long long>(v.get<double>())))
            out = static_cast<T>(v.get<double>());
        else detail::WrongKind(ctx, "an integer", v);
    }
    static Json Write(const T& v, WriteContext&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(T& out, const Json& v, ReadContext& ctx) { out = static_cast<T>(detail::ReadFloat(v, ctx)); }
    static Json Write(const T& v, WriteContext&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Read(T& out, const Json& v, ReadContext& ctx) {
        if (v.is_number_integer()) {
            out = static_cast<T>(v.get<int>());
            return;
        }
        if (v.is_string()) {
            if (auto* names = TypeRegistry::EnumNames(std::type_index(typeid(T))))
                for (auto& [n, val] : *names)
                    if (n == v.get<std::string>()) {
                        out = static_cast<T>(val);
                        return;
                    }
            ctx.Fail("unknown enum value \"" + v.get<std::string>() + "\"");
        }
        detail::WrongKind(ctx, "an enum name or number", v);
    }
    static Json Write(const T& v, WriteContext&) {
        if (auto* names = TypeRegistry::EnumNames(std::type_index(typeid(T))))
            for (auto& [n, val] : *names)
                if (val == static_cast<int>(v)) return n;
        return static_cast<int>(v);
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(std::string& out, const Json& v, ReadContext& ctx) {
        if (v.is_string()) out = v.get<std::string>();
        else detail::WrongKind(ctx, "a string", v);
    }
    static Json Write(const std::string& v, WriteContext&) { return v; }
};

template <>
struct FieldCodec<Vector2> {
    static void Read(Vector2& out, const Json& v, ReadContext& ctx);
    static Json Write(const Vector2& v, WriteContext&) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vector3> {
    static void Read(Vector3& out, const Json& v, ReadContext& ctx);
    static Json Write(const Vector3& v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Vector4> {
    static void Read(Vector4& out, const Json& v, ReadContext& ctx);
    static Json Write(const Vector4& v, WriteContext&) { return Json::array({v.x, v.y, v.z, v.w}); }
};
// A quaternion is written as Euler angles in degrees [x, y, z], or as [x, y, z, w].
template <>
struct FieldCodec<Quaternion> {
    static void Read(Quaternion& out, const Json& v, ReadContext& ctx);
    static Json Write(const Quaternion& v, WriteContext&) {
        Vector3 e = v.eulerAngles();
        return Json::array({e.x, e.y, e.z});
    }
};
// A colour is [r, g, b] or [r, g, b, a] in 0…1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static void Read(Color& out, const Json& v, ReadContext& ctx);
    static Json Write(const Color& v, WriteContext&) { return Json::array({v.r, v.g, v.b, v.a}); }
};
template <>
struct FieldCodec<Rect> {
    static void Read(Rect& out, const Json& v, ReadContext& ctx);
    static Json Write(const Rect& v, WriteContext&) { return Json::array({v.x, v.y, v.width, v.height}); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& out, const Json& v, ReadContext& ctx) {
        if (!v.is_array()) detail::WrongKind(ctx, "an array", v);
        std::vector<T> items(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            ctx.path.push_back(detail::IndexSegment(i));
            FieldCodec<T>::Read(items[i], v[i], ctx);
            ctx.path.pop_back();
        }
        out = std::move(items);
    }
    static Json Write(const std::vector<T>& v, WriteContext& ctx) {
        Json a = Json::array();
        for (auto& x : v) a.push_back(FieldCodec<T>::Write(x, ctx));
        return a;
    }
};

// A dictionary: a JSON object when keys are strings, else [[key, value], ...].
template <class K, class V>
struct FieldCodec<std::map<K, V>> {
    static void Read(std::map<K, V>& out, const Json& v, ReadContext& ctx) {
        std::map<K, V> m;
        if (v.is_object() && std::is_same_v<K, std::string>) {
            for (auto it = v.begin(); it != v.end(); ++it) {
                K k{};
                FieldCodec<K>::Read(k, Json(it.key()), ctx);
                ctx.path.push_back(it.key());
                FieldCodec<V>::Read(m[k], it.value(), ctx);
                ctx.path.pop_back();
            }
        } else if (v.is_array()) {
            for (size_t i = 0; i < v.size(); ++i) {
                const Json& pair = v[i];
                if (!pair.is_array() || pair.size() != 2) detail::WrongKind(ctx, "a [key, value] pair", pair);
                K k{};
                ctx.path.push_back(detail::IndexSegment(i));
                FieldCodec<K>::Read(k, pair[0], ctx);
                FieldCodec<V>::Read(m[k], pair[1], ctx);
                ctx.path.pop_back();
            }
        } else {
            detail::WrongKind(ctx, "a dictionary", v);
        }
        out = std::move(m);
    }
    static Json Write(const std::map<K, V>& m, WriteContext& ctx) {
        Json a = Json::array();
        for (auto& [k, val] : m) a.push_back(Json::array({FieldCodec<K>::Write(k, ctx), FieldCodec<V>::Write(val, ctx)}));
        return a;
    }
};

// References to scene objects and components.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& out, const Json& v, ReadContext& ctx) {
        if (v.is_null()) {
            out.reset();
            return;
        }
        Object* o = ctx.ResolveRef(v, TypeRegistry::Of<T>());
        T* t = dynamic_cast<T*>(o);
        if (o && !t) ctx.Fail("the reference is not a " + std::string(typeid(T).name()));
        out = Ref<T>(t);
    }
    static Json Write(const Ref<T>& v, WriteContext& ctx) { return ctx.RefOf(v.get()); }
};

// Shared assets: data assets, textures, sprites, sounds.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& out, const Json& v, ReadContext& ctx) {
        if (v.is_null()) {
            out.reset();
            return;
        }
        out = std::static_pointer_cast<T>(ctx.ResolveAsset(v, std::type_index(typeid(T))));
    }
    static Json Write(const std::shared_ptr<T>& v, WriteContext& ctx) {
        if constexpr (std::is_base_of_v<Asset, T>) return ctx.AssetOf(v.get());
        else return nullptr;
    }
};

template <>
struct FieldCodec<CallbackList> {
    static void Read(CallbackList& out, const Json& v, ReadContext& ctx);
    static Json Write(const CallbackList& v, WriteContext& ctx);
};

// Plain structs with a Reflect function, as JSON objects of their fields.
namespace detail {
void ReadStructFields(const TypeDesc& d, void* self, const Json& v, ReadContext& ctx);
Json WriteStructFields(const TypeDesc& d, const void* self, WriteContext& ctx);
}  // namespace detail

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_class_v<T> && requires(TypeInfo<T>& ti) { T::Reflect(ti); } &&
                                      !std::is_base_of_v<Object, T>>> {
    static void Read(T& out, const Json& v, ReadContext& ctx) {
        const TypeDesc* d = TypeRegistry::Of<T>();
        if (!d) ctx.Fail(std::string("type not registered: ") + typeid(T).name());
        detail::ReadStructFields(*d, &out, v, ctx);
    }
    static Json Write(const T& v, WriteContext& ctx) {
        const TypeDesc* d = TypeRegistry::Of<T>();
        return d ? detail::WriteStructFields(*d, &v, ctx) : Json();
    }
};

}  // namespace engine
