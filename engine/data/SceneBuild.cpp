/*
 * Turns scene documents into live objects and live objects back into documents. Reader works in
 * two passes: it first creates every object and component, then reads the component fields, so a
 * reference may point to an object that appears later in the document. If either pass throws, what
 * was made is destroyed again. Hooks are left to ActivateObjects, which callers run once the build
 * is complete. SceneWriter mirrors this by giving every object an id before it writes any, and its
 * reference format must stay in step with Reader::ResolveRef.
 */
#include "engine/data/SceneBuild.h"

#include <cmath>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/SceneFile.h"

namespace engine::data::detail {

// Puts a dot between parts except before an index: "waypoints", "[2]", "x" becomes waypoints[2].x.
std::string JoinPath(const std::vector<std::string>& path) {
    std::string out;
    for (auto& p : path) {
        if (!out.empty() && (p.empty() || p[0] != '[')) out += '.';
        out += p;
    }
    return out;
}

// Searches from the class up to its bases, so a derived field hides a base field of the same name.
// `owner` is set only on a hit and tells the caller which class's view of the object the accessor
// expects.
const FieldInfo* FindFieldOwner(const TypeDesc& d, const std::string& name, const TypeDesc** owner) {
    for (const TypeDesc* t = &d; t; t = t->base())
        for (auto& f : t->fields)
            if (f.name == name) {
                *owner = t;
                return &f;
            }
    return nullptr;
}

// Checks only the outer shape. A missing "objects" is accepted and means no objects; the entries
// themselves are checked as Reader builds them.
void CheckDocument(const Json& doc, const std::string& label) {
    if (!doc.is_object()) throw LoadError(label + ": expected a scene document (a JSON object), got " + doc.type_name());
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "format" && it.key() != "objects") throw LoadError(label + ": unknown key \"" + it.key() + "\"");
    auto f = doc.find("format");
    if (f == doc.end()) throw LoadError(label + ": missing \"format\"");
    if (!f->is_number_integer()) throw LoadError(label + ": \"format\" must be a whole number, got " + f->dump());
    if (f->get<long long>() != kFormatVersion)
        throw LoadError(label + ": unknown format version " + f->dump() + " (this build reads version " +
                        std::to_string(kFormatVersion) + ")");
    auto o = doc.find("objects");
    if (o != doc.end() && !o->is_array())
        throw LoadError(label + ": \"objects\" must be an array of objects, got " + std::string(o->type_name()));
}

namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

class Reader final : public ReadContext {
public:
    Reader(const std::string& label, const BuildOptions& o) : label_(label), o_(o) {}

    std::vector<GameObject*> Build(const Json& doc) {
        CheckDocument(doc, label_);
        static const Json kNone = Json::array();
        auto it = doc.find("objects");
        const Json& objects = it == doc.end() ? kNone : *it;
        if (o_.singleRoot && objects.size() != 1)
            throw LoadError(label_ + ": expected exactly one root object, found " + std::to_string(objects.size()));
        try {
            for (size_t i = 0; i < objects.size(); ++i)
                MakeObject(objects[i], "objects[" + std::to_string(i) + "]", o_.parent);
            // Runs after all objects exist, so byId_ is complete and component references can be
            // resolved in any direction.
            for (auto& p : pending_) ReadFields(p);
        } catch (...) {
            Discard();
            throw;
        }
        // Empties the member, so one Reader serves one Build.
        return std::move(made_);
    }

    // Accepts {"ref": id} with an optional "component" and "index". The id is looked up among the
    // objects of this document, or in the externals list for ids such as "@2" when a clone is
    // being built. `want` is the class the field asks for; with none, the object itself is
    // returned.
    Object* ResolveRef(const Json& v, const TypeDesc* want) override {
        if (!v.is_object() || !v.contains("ref")) engine::detail::WrongKind(*this, "a reference {\"ref\": id}", v);
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it.key() != "ref" && it.key() != "component" && it.key() != "index")
                Fail("unknown key " + Quoted(it.key()) + " in a reference");
        const Json& r = v["ref"];
        if (!r.is_string()) engine::detail::WrongKind(*this, "an object id", r);
        const std::string id = r.get<std::string>();
        GameObject* go = nullptr;
        if (o_.externals && !id.empty() && id[0] == '@') {
            size_t n = 0;
            for (size_t i = 1; i < id.size(); ++i) n = n * 10 + static_cast<size_t>(id[i] - '0');
            // A number beyond the list and an object destroyed since the document was written both
            // end up as null and give the same error.
            Object* e = n < o_.externals->size() ? (*o_.externals)[n].get() : nullptr;
            if (!e) Fail("the object " + id + " no longer exists");
            go = dynamic_cast<GameObject*>(e);
            if (!go) return e;   // an outside component, kept as it is
        } else {
            auto found = byId_.find(id);
            if (found == byId_.end()) Fail("no object with id " + Quoted(id));
            go = found->second;
        }
        auto c = v.find("component");
        if (c != v.end()) {
            if (!c->is_string()) engine::detail::WrongKind(*this, "a component class name", *c);
            const std::string typeName = c->get<std::string>();
            const TypeDesc* t = TypeRegistry::Find(typeName);
            if (!t || !t->isComponent) Fail("unknown component class " + Quoted(typeName));
            // The named class may be derived from the wanted one, but not the other way round.
            if (want && !t->IsA(*want)) Fail("expected a reference to " + want->name + ", got " + typeName);
            long long index = 0;
            if (auto i = v.find("index"); i != v.end()) {
                if (!i->is_number_integer() || i->get<long long>() < 0)
                    engine::detail::WrongKind(*this, "a component index (0 or more)", *i);
                index = i->get<long long>();
            }
            if (Object* comp = NthComponent(*go, *t, index)) return comp;
            Fail("object " + Quoted(id) + " (" + go->name + ") has no " + typeName +
                 (index ? " #" + std::to_string(index) : std::string()));
        }
        // Without a "component" key, a field that wants a component gets the first matching one on
        // the object.
        if (want && want->isComponent) {
            if (Object* comp = NthComponent(*go, *want, 0)) return comp;
            Fail("object " + Quoted(id) + " (" + go->name + ") has no " + want->name);
        }
        return go;
    }

    std::shared_ptr<void> ResolveAsset(const Json& v, std::type_index type) override {
        return engine::detail::LoadAssetRef(*this, v, type);
    }

    // Joins the parts that are set, for example: label: object "door" (Door), component Mover,
    // field "speed": message. where_ and path must therefore be up to date before anything that
    // can fail.
    [[noreturn]] void Fail(const std::string& message) override {
        std::string text = label_ + ": ";
        if (!where_.empty()) text += where_;
        if (!path.empty()) text += (where_.empty() ? "" : ", ") + std::string("field ") + Quoted(JoinPath(path));
        if (!where_.empty() || !path.empty()) text += ": ";
        throw LoadError(text + message);
    }

private:
    // Work kept for the second pass. `json` points into the document given to Build, which has to
    // stay alive and unchanged until the fields are read.
    struct Pending {
        Component* comp;
        const TypeDesc* desc;
        const Json* json;
        std::string where;
    };

    static Object* NthComponent(GameObject& g, const TypeDesc& t, long long n) {
        if (!t.fromObject) return nullptr;
        // The counter drops only for live components that t accepts, since the decrement is the
        // last test. Derived classes count too, and SceneWriter::RefOf counts by the same test.
        for (auto& c : g.components())
            if (c->alive() && t.fromObject(c.get()) && n-- == 0) return c.get();
        return nullptr;
    }

    template <class T>
    void ReadKey(const Json& obj, const char* key, T& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        // Names the key for Fail while the codec runs. A missing key returns earlier and leaves
        // the caller's default in `out`.
        path = {key};
        FieldCodec<T>::Read(out, *it, *this);
        path.clear();
    }

    // Validates the object's own keys before creating it, so a refusal there leaves nothing of
    // this object behind. It then creates the object, adds its components with their fields still
    // unread, and recurses into the children.
    void MakeObject(const Json& j, const std::string& at, Transform* parent) {
        path.clear();
        where_ = "object at " + at;
        if (!j.is_object()) engine::detail::WrongKind(*this, "an object", j);
        std::string name;
        // An early look at the name, just to make the errors about "id" easier to place. A name of
        // the wrong kind is passed over here and refused by ReadKey below, once the id can be
        // named as well.
        if (auto n = j.find("name"); n != j.end() && n->is_string()) {
            name = n->get<std::string>();
            where_ += " (" + name + ")";
        }
        auto idIt = j.find("id");
        if (idIt == j.end()) Fail("missing \"id\"");
        if (!idIt->is_string() || idIt->get_ref<const std::string&>().empty()) {
            path = {"id"};
            engine::detail::WrongKind(*this, "a non-empty string", *idIt);
        }
        const std::string id = idIt->get<std::string>();
        // An object without a name takes its id as its name.
        if (!j.contains("name")) name = id;
        where_ = "object " + Quoted(id) + " (" + name + ")";
        ReadKey(j, "name", name);
        auto dup = byId_.find(id);
        if (dup != byId_.end()) Fail("duplicate id, also used by the object named \"" + dup->second->name + "\"");
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            if (k != "id" && k != "name" && k != "tag" && k != "layer" && k != "active" && k != "transform" &&
                k != "components" && k != "children")
                Fail("unknown key " + Quoted(k));
        }
        std::string tag = "Untagged";
        int layer = 0;
        bool active = true;
        ReadKey(j, "tag", tag);
        ReadKey(j, "layer", layer);
        ReadKey(j, "active", active);
        Vector3 position{}, scale{1, 1, 1};
        Quaternion rotation = Quaternion::identity();
        if (auto t = j.find("transform"); t != j.end()) {
            path = {"transform"};
            if (!t->is_object()) engine::detail::WrongKind(*this, "an object", *t);
            for (auto it = t->begin(); it != t->end(); ++it)
                if (it.key() != "position" && it.key() != "rotation" && it.key() != "scale")
                    Fail("unknown key " + Quoted(it.key()));
            path.clear();
            // Keys left out keep the values set above: position zero, identity rotation and scale
            // one.
            auto sub = [&](const char* key, auto& out) {
                auto it = t->find(key);
                if (it == t->end()) return;
                path = {"transform", key};
                FieldCodec<std::remove_reference_t<decltype(out)>>::Read(out, *it, *this);
                path.clear();
            };
            sub("position", position);
            sub("rotation", rotation);
            sub("scale", scale);
        }
        auto comps = j.find("components");
        if (comps != j.end() && !comps->is_array()) {
            path = {"components"};
            engine::detail::WrongKind(*this, "an array", *comps);
        }
        auto kids = j.find("children");
        if (kids != j.end() && !kids->is_array()) {
            path = {"children"};
            engine::detail::WrongKind(*this, "an array", *kids);
        }

        GameObject& g = o_.scene->CreateObject(name, parent);
        made_.push_back(&g);
        // Children are created with the transform of their new parent, so this holds only for the
        // top objects, the ones Discard has to destroy.
        if (parent == o_.parent) roots_.push_back(&g);
        byId_.emplace(id, &g);
        g.tag = std::move(tag);
        g.layer = layer;
        Transform& tr = g.transform();
        tr.SetLocalPosition(position);
        tr.SetLocalRotation(rotation);
        tr.SetLocalScale(scale);
        if (!active) g.SetActive(false);   // before any component: no hook can see it

        // where_ is rewritten for each component and again by each child, so the object's own text
        // is kept for building the component labels.
        const std::string objectWhere = where_;
        if (comps != j.end())
            for (size_t i = 0; i < comps->size(); ++i) {
                const Json& c = (*comps)[i];
                where_ = objectWhere + ", components[" + std::to_string(i) + "]";
                if (!c.is_object()) engine::detail::WrongKind(*this, "an object", c);
                auto type = c.find("type");
                if (type == c.end()) Fail("missing \"type\"");
                if (!type->is_string()) {
                    path = {"type"};
                    engine::detail::WrongKind(*this, "a class name", *type);
                }
                const std::string typeName = type->get<std::string>();
                const TypeDesc* d = TypeRegistry::Find(typeName);
                if (!d) Fail("unknown class " + Quoted(typeName));
                if (!d->isComponent) Fail(typeName + " is not a component class");
                // Every object made by CreateObject already has a transform, so an entry for a
                // second one is refused.
                if (d->type == std::type_index(typeid(Transform)))
                    Fail("the transform is given by the object's \"transform\"");
                if (!d->createComponent) Fail(typeName + " cannot be created (abstract or without a default constructor)");
                where_ = objectWhere + ", component " + typeName;
                bool enabled = true;
                ReadKey(c, "enabled", enabled);
                Component& comp = g.AddComponent(d->createComponent(), d->hookMask, false);
                if (!enabled) comp.SetEnabled(false);
                // where_ is copied along because the second pass runs long after this object, when
                // the member describes another one.
                pending_.push_back({&comp, d, &c, where_});
            }
        if (kids != j.end())
            for (size_t i = 0; i < kids->size(); ++i)
                MakeObject((*kids)[i], at + ".children[" + std::to_string(i) + "]", &tr);
    }

    void ReadField(const Pending& p, const std::string& key, const Json& value) {
        path = {key};
        const TypeDesc* owner = nullptr;
        const FieldInfo* f = FindFieldOwner(*p.desc, key, &owner);
        if (!f) Fail("unknown field");
        // Converts the component to the class that registered the field. The accessor gets an
        // address adjusted for that class, so this does not depend on the base sharing the
        // object's start, as data assets do.
        void* self = owner->fromObject ? owner->fromObject(p.comp) : nullptr;
        if (!self) Fail(owner->name + " is not a base of " + p.desc->name);
        f->read(self, value, *this);
    }

    void ReadFields(const Pending& p) {
        where_ = p.where;
        for (auto it = p.json->begin(); it != p.json->end(); ++it) {
            const std::string& key = it.key();
            if (key == "type" || key == "enabled") continue;
            // A component field that is itself called "type" would clash with the entry's class
            // name, so it sits one level down: {"type": "Door", "fields": {"type": 3}}.
            if (key == "fields") {
                // Fields whose names the entry itself uses ("type", ...).
                path = {"fields"};
                if (!it->is_object()) engine::detail::WrongKind(*this, "an object of fields", *it);
                for (auto f = it->begin(); f != it->end(); ++f) ReadField(p, f.key(), f.value());
                continue;
            }
            ReadField(p, key, it.value());
        }
        path.clear();
    }

    void Discard() {
        World& w = World::Current();
        // Only the top objects are destroyed here, newest first.
        for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) w.DestroyObjectNow(**it);
        made_.clear();
        roots_.clear();
    }

    // Label and options are held by reference; BuildObjects keeps the Reader no longer than its
    // own arguments.
    const std::string& label_;
    const BuildOptions& o_;
    std::string where_;
    std::unordered_map<std::string, GameObject*> byId_;
    std::vector<GameObject*> made_, roots_;
    std::vector<Pending> pending_;
};

}  // namespace

std::vector<GameObject*> BuildObjects(const Json& doc, const std::string& label, const BuildOptions& o) {
    Reader r(label, o);
    return r.Build(doc);
}

void ActivateObjects(const std::vector<GameObject*>& made) {
    World& w = World::Current();
    // Hooks run in the loop and may destroy objects still waiting in the list. Refs let the loop
    // notice that and skip them, where plain pointers would dangle.
    std::vector<Ref<GameObject>> order(made.begin(), made.end());
    for (auto& r : order) {
        GameObject* g = r.get();
        if (!g || !g->activeInHierarchy()) continue;
        // Index loop: a hook may add components to its object.
        for (size_t i = 0; i < g->components().size(); ++i) {
            // Tested before each component, because the hook of an earlier one may have switched
            // the object off.
            if (!g->activeInHierarchy()) break;
            w.ActivateComponent(*g->components()[i]);
        }
    }
}

// ------------------------------------------------------------- writing ---

void SceneWriter::Collect(GameObject& g) {
    std::string id;
    if (clone_) {
        id = "#" + std::to_string(ids_.size());
    } else {
        std::string base = g.name.empty() ? std::string("object") : g.name;
        id = base;
        for (int n = 2; used_.count(id); ++n) id = base + "#" + std::to_string(n);
    }
    used_.insert(id);
    ids_[&g] = id;
    for (Transform* c : g.transform().children()) Collect(c->gameObject());
}

Json SceneWriter::Write(const std::vector<GameObject*>& roots) {
    // All roots are collected before the first is written, so RefOf can name an object that comes
    // later in the output.
    for (GameObject* g : roots) Collect(*g);
    Json objects = Json::array();
    for (GameObject* g : roots) objects.push_back(WriteObject(*g));
    return Json{{"format", kFormatVersion}, {"objects", std::move(objects)}};
}

Json SceneWriter::WriteObject(GameObject& g) {
    Transform& t = g.transform();
    Json rotation;
    Quaternion q = t.localRotation();
    if (clone_) {
        rotation = Json::array({q.x, q.y, q.z, q.w});   // exact, no trip through angles
    } else {
        Vector3 e = t.localEulerAngles();
        // An angle close to 360 counts as zero as well. Angles (360, 0, 45) are thus written as
        // the single number 45, while (10, 0, 45) keeps all three.
        auto zero = [](float a) { return std::fabs(a) < 1e-4f || std::fabs(a - 360.0f) < 1e-4f; };
        rotation = zero(e.x) && zero(e.y) ? Json(e.z) : Json::array({e.x, e.y, e.z});
    }
    Vector3 p = t.localPosition(), s = t.localScale();
    Json o = {{"id", ids_.at(&g)},
              {"name", g.name},
              {"tag", g.tag},
              {"layer", g.layer},
              {"active", g.activeSelf()},
              {"transform",
               {{"position", Json::array({p.x, p.y, p.z})}, {"rotation", rotation}, {"scale", Json::array({s.x, s.y, s.z})}}}};
    Json comps = Json::array();
    for (auto& cp : g.components()) {
        Component* c = cp.get();
        // The transform is itself in the component list but is already written under "transform",
        // which is also the only place Reader accepts it.
        if (c == &t || !c->alive()) continue;
        const TypeDesc* d = TypeRegistry::Find(std::type_index(typeid(*c)));
        if (!d) {
            Log::Warning(Format("'{0}': component {1} is not registered and is not written", g.name, c->TypeName()));
            continue;
        }
        Json cj = {{"type", d->name}, {"enabled", c->enabled()}};
        std::vector<const TypeDesc*> chain;
        for (const TypeDesc* b = d; b; b = b->base()) chain.push_back(b);
        // Bases are written first, so if a derived class has a field of the same name its value is
        // the one kept, matching the search order of FindFieldOwner.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            void* self = (*it)->fromObject ? (*it)->fromObject(c) : nullptr;
            if (!self) continue;
            for (auto& f : (*it)->fields) {
                Json v = f.write(self, *this);
                // Names that the entry uses itself go into the nested "fields" object, which
                // ReadFields unpacks again.
                if (f.name == "type" || f.name == "enabled" || f.name == "fields") cj["fields"][f.name] = std::move(v);
                else cj[f.name] = std::move(v);
            }
        }
        comps.push_back(std::move(cj));
    }
    o["components"] = std::move(comps);
    if (t.childCount() > 0) {
        Json kids = Json::array();
        for (Transform* c : t.children()) kids.push_back(WriteObject(c->gameObject()));
        o["children"] = std::move(kids);
    }
    return o;
}

Json SceneWriter::RefOf(const Object* o) {
    if (!o) return nullptr;
    // For targets without an id in this document. A plain document gets null; a clone gets "@n",
    // an index into externals_. The map hands out each index once, so two fields pointing to the
    // same outside object both get "@0" and share one entry.
    auto outside = [&]() -> Json {
        if (!clone_) return nullptr;
        auto [it, fresh] = externalIndex_.emplace(o, static_cast<int>(externals_.size()));
        if (fresh) externals_.emplace_back(const_cast<Object*>(o));
        return Json{{"ref", "@" + std::to_string(it->second)}};
    };
    if (auto* g = dynamic_cast<const GameObject*>(o)) {
        auto it = ids_.find(g);
        return it == ids_.end() ? outside() : Json{{"ref", it->second}};
    }
    auto* c = dynamic_cast<const Component*>(o);
    if (!c) return nullptr;
    auto it = ids_.find(&c->gameObject());
    if (it == ids_.end()) return outside();
    const TypeDesc* d = TypeRegistry::Find(std::type_index(typeid(*c)));
    if (!d || !d->fromObject) {
        Log::Warning(Format("'{0}': a reference to an unregistered {1} is written as none", c->name(), c->TypeName()));
        return nullptr;
    }
    // Counts the earlier live components that the same class test accepts. The first match has
    // index 0, which is left out, as ResolveRef takes a missing index for 0.
    int index = 0;
    for (auto& other : c->gameObject().components()) {
        if (other.get() == c) break;
        if (other->alive() && d->fromObject(other.get())) ++index;
    }
    Json r = {{"ref", it->second}, {"component", d->name}};
    if (index) r["index"] = index;
    return r;
}

Json SceneWriter::AssetOf(const Asset* a) {
    if (!a) return nullptr;
    // Assets are written by path alone, so one without a path has nothing to be found by when the
    // document is read.
    if (a->assetPath.empty()) {
        Log::Warning(Format("Asset '{0}' was made at run time and has no path; it is written as none", a->name));
        return nullptr;
    }
    return Json{{"asset", a->assetPath}};
}

}  // namespace engine::data::detail
