/*
 * Loads data assets from JSON and writes them back as JSON. LoadDataAsset looks in a per-world
 * cache first; on a miss it checks the document, creates the object, fills its fields through a
 * DataReader and only then caches it. Reading a field can load another asset and so re-enter
 * LoadDataAsset, which is why paths still being read are tracked apart from finished ones.
 * SaveDataAssetJson goes the other way, walking the class chain and passing each field through a
 * DataWriter. Both directions reach base-class fields through the one object pointer, so both rely
 * on SameAddress.
 */
#include "engine/data/DataAssets.h"

#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Assets.h"
#include "engine/core/World.h"
#include "engine/data/SceneBuild.h"
#include "engine/data/SceneFile.h"

namespace engine::data {

namespace {

// One instance per file and world, whatever class a reference asks for.
struct DataAssetCache : System {
    // The object is stored untyped, so `type` must stay the class it was created as; AsRequested
    // needs that class to judge whether another class may read the pointer.
    struct Entry {
        const TypeDesc* type;
        std::shared_ptr<void> object;   // points to the file's class
    };
    std::unordered_map<std::string, Entry> byPath;
    // Asset paths whose load is still running further up the call stack. Finding a path here again
    // means a cycle, for example A holds B and B holds A.
    std::unordered_set<std::string> loading;
};

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// `p` points to an object of class `actual`; fields registered by `as` read
// it as that class. True when both views agree, as with single inheritance.
bool SameAddress(const TypeDesc& as, const TypeDesc& actual, void* p) {
    return as.asAsset && actual.asAsset && as.asAsset(p) == actual.asAsset(p);
}

class DataReader final : public ReadContext {
public:
    // Only references are kept, so the label and the type name must outlive the reader;
    // LoadDataAsset holds both as locals declared before it.
    DataReader(const std::string& label, const std::string& type) : label_(label), type_(type) {}
    Object* ResolveRef(const Json&, const TypeDesc*) override { Fail("a data asset cannot refer to scene objects"); }
    std::shared_ptr<void> ResolveAsset(const Json& v, std::type_index type) override {
        return engine::detail::LoadAssetRef(*this, v, type);
    }
    [[noreturn]] void Fail(const std::string& message) override {
        std::string where = label_ + ": " + type_;
        if (!path.empty()) where += ", field " + Quoted(detail::JoinPath(path));
        throw LoadError(where + ": " + message);
    }

private:
    const std::string& label_;
    const std::string& type_;
};

// Used for cached and fresh entries alike, because the class asked for can differ from one call to
// the next for the same path.
std::shared_ptr<void> AsRequested(const DataAssetCache::Entry& e, const TypeDesc& want, const std::string& label) {
    if (e.type == &want) return e.object;
    if (!e.type->IsA(want))
        throw LoadError(label + ": expected a " + want.name + ", the file holds a " + e.type->name);
    if (!SameAddress(want, *e.type, e.object.get()))
        throw LoadError(label + ": " + e.type->name + " cannot be used as a " + want.name +
                        " (only single inheritance is supported)");
    return e.object;
}

}  // namespace

std::shared_ptr<void> LoadDataAsset(std::type_index type, const std::string& fullPath, const std::string& assetPath) {
    const TypeDesc* want = TypeRegistry::Find(type);
    // Null means "not a data asset class", while a bad file throws, so a caller can tell the two
    // apart.
    if (!want || !want->isAsset) return nullptr;   // not ours: Assets reports it has no loader
    auto& cache = World::Current().GetSystem<DataAssetCache>();
    const std::string label = FileLabel(assetPath);
    // Entries are added only once all fields are read, so a hit here is a finished object, never a
    // half-filled one.
    if (auto it = cache.byPath.find(assetPath); it != cache.byPath.end()) return AsRequested(it->second, *want, label);
    if (!cache.loading.insert(assetPath).second)
        throw LoadError(label + ": the asset refers back to itself through its fields");
    // Clears the mark on return and on a throw. Without it, a load that failed once would be
    // reported as a cycle on the next try.
    struct Unmark {
        DataAssetCache& c;
        const std::string& p;
        ~Unmark() { c.loading.erase(p); }
    } unmark{cache, assetPath};

    Json doc = ReadJsonFile(fullPath, label);
    if (!doc.is_object()) throw LoadError(label + ": expected a data asset (a JSON object), got " + doc.type_name());
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "format" && it.key() != "type" && it.key() != "name" && it.key() != "fields")
            throw LoadError(label + ": unknown key " + Quoted(it.key()));
    auto f = doc.find("format");
    if (f == doc.end()) throw LoadError(label + ": missing \"format\"");
    if (!f->is_number_integer() || f->get<long long>() != kFormatVersion)
        throw LoadError(label + ": unknown format version " + f->dump() + " (this build reads version " +
                        std::to_string(kFormatVersion) + ")");
    auto t = doc.find("type");
    if (t == doc.end() || !t->is_string()) throw LoadError(label + ": missing \"type\" (the data asset's class)");
    const std::string typeName = t->get<std::string>();
    const TypeDesc* d = TypeRegistry::Find(typeName);
    if (!d) throw LoadError(label + ": unknown class " + Quoted(typeName));
    if (!d->isAsset) throw LoadError(label + ": " + typeName + " is not a data asset class");
    if (!d->createShared) throw LoadError(label + ": " + typeName + " cannot be created (abstract or without a default constructor)");
    // Checked before the object is created, so a file of the wrong class runs no constructor.
    if (!d->IsA(*want)) throw LoadError(label + ": expected a " + want->name + ", the file holds a " + typeName);

    std::shared_ptr<void> obj = d->createShared();
    Asset* a = d->asAsset(obj.get());
    a->assetPath = assetPath;
    // The default name, set before "name" is read so that the key can replace it:
    // "data/Level1.json" gives "Level1".
    a->name = std::filesystem::path(assetPath).stem().string();
    DataReader ctx(label, typeName);
    if (auto n = doc.find("name"); n != doc.end()) {
        ctx.path = {"name"};
        FieldCodec<std::string>::Read(a->name, *n, ctx);
        ctx.path.clear();
    }
    if (auto fields = doc.find("fields"); fields != doc.end()) {
        if (!fields->is_object()) engine::detail::WrongKind(ctx, "an object of fields", *fields);
        for (auto it = fields->begin(); it != fields->end(); ++it) {
            ctx.path = {it.key()};
            const TypeDesc* owner = nullptr;
            const FieldInfo* fi = detail::FindFieldOwner(*d, it.key(), &owner);
            if (!fi) ctx.Fail("unknown field");
            // The accessor of an inherited field takes the pointer as its own class, so the two
            // views must agree before read is called.
            if (owner != d && !SameAddress(*owner, *d, obj.get()))
                ctx.Fail("the field's class " + owner->name + " is not a single-inheritance base");
            fi->read(obj.get(), it.value(), ctx);
        }
    }
    // Stored last: a throw above leaves no entry, and the next request reads the file again.
    auto& entry = cache.byPath[assetPath] = {d, obj};
    return AsRequested(entry, *want, label);
}

namespace {
class DataWriter final : public WriteContext {
public:
    Json RefOf(const Object*) override { return nullptr; }
    Json AssetOf(const Asset* a) override {
        if (!a || a->assetPath.empty()) return nullptr;
        return Json{{"asset", a->assetPath}};
    }
};
}  // namespace

Json SaveDataAssetJson(const Asset& asset) {
    const TypeDesc* d = TypeRegistry::Find(std::type_index(typeid(asset)));
    if (!d) throw LoadError("asset \"" + asset.name + "\": its class is not registered");
    // The registered accessors expect the object of the most derived class.
    void* self = const_cast<void*>(dynamic_cast<const void*>(&asset));
    DataWriter w;
    Json fields = Json::object();
    std::vector<const TypeDesc*> chain;
    for (const TypeDesc* b = d; b; b = b->base()) chain.push_back(b);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // A base with a different address is left out here, whereas the loader refuses a field
        // that belongs to one.
        if (*it != d && !SameAddress(**it, *d, self)) continue;
        for (auto& f : (*it)->fields) fields[f.name] = f.write(self, w);
    }
    return Json{{"format", kFormatVersion}, {"type", d->name}, {"name", asset.name}, {"fields", std::move(fields)}};
}

}  // namespace engine::data
