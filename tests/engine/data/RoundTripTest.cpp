// Every kind of field read from a scene file, written back, and read again.
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/data/SceneFile.h"
#include "engine/testing/Harness.h"
#include "tests/engine/data/TestTypes.h"

using namespace datatest;
using engine::GameObject;
using engine::Json;

namespace {

// Leaf carries two TestTargets so that a reference with an index can be told from one without. The
// event entries cover a call without argument and calls with an int, a float, a bool, a string and
// an object.
const char* kScene = R"({
  "format": 1,
  "objects": [
    {"id": "hub", "name": "Hub", "tag": "Player", "layer": 5,
     "transform": {"position": [1, 2, 3], "rotation": 90, "scale": [2, 2, 1]},
     "components": [
       {"type": "TestKinds", "enabled": false,
        "baseCount": 7, "flag": true, "count": -3, "ratio": 0.26, "text": "h\u00e9llo \"x\"", "fields": {"type": "round"},
        "moodByName": "Wild", "moodByNumber": 1,
        "v2": [1.5, -2], "v3": [0, 1, 2], "color": "#FF000080", "turn": [0, 0, 45],
        "list": [0.25, 0.5], "table": {"a": 1, "b": 2}, "byNumber": [[3, "three"], [1, "one"]],
        "other": {"ref": "leaf"},
        "target": {"ref": "leaf", "component": "TestTarget", "index": 1},
        "level": {"asset": "data/level.json"},
        "onDone": [
          {"target": {"ref": "leaf"}, "component": "TestTarget", "method": "Hit"},
          {"target": {"ref": "leaf"}, "component": "TestTarget", "method": "SetCount", "arg": 4},
          {"target": {"ref": "leaf"}, "component": "TestTarget", "method": "SetValue", "arg": 0.5},
          {"target": {"ref": "leaf"}, "component": "TestTarget", "method": "SetFlag", "arg": true},
          {"target": {"ref": "leaf"}, "component": "TestTarget", "method": "SetText", "arg": "done"},
          {"target": {"ref": "leaf"}, "component": "TestTarget", "method": "Pick", "arg": {"ref": "hub"}}
        ],
        "inner": {"weight": 2.5, "marks": [1, 2, 3]}}
     ],
     "children": [
       {"id": "leaf", "name": "Leaf", "active": false, "transform": {"position": [0, 1, 0]},
        "components": [{"type": "TestTarget"}, {"type": "TestTarget"}]}
     ]}
  ]
})";

// Writes the scene and the assets it leads to before a test loads anything: the scene names the
// level, and the level names two items. Just one item states its own name, so both ways of naming
// an asset are covered.
class RoundTrip : public ::testing::Test {
protected:
    RoundTrip() {
        content.Write("scenes/Kinds.json", kScene);
        content.Write("data/level.json",
                      R"({"format": 1, "type": "TestLevel", "fields": {"sceneName": "RoomA",
                          "items": [{"asset": "data/item1.json"}, {"asset": "data/special.json"}]}})");
        content.Write("data/item1.json", R"({"format": 1, "type": "TestItem", "fields": {"id": 1, "label": "cup"}})");
        content.Write("data/special.json",
                      R"({"format": 1, "type": "TestSpecialItem", "name": "Gold", "fields": {"id": 2, "bonus": 1.5}})");
    }
    engine::testing::Harness h;
    ContentFolder content;
};

// Searches one given scene, because the tests hold two scenes with equal object names and a global
// lookup could return the wrong one. Inactive objects and children are found too, and an unknown
// name throws instead of returning null.
GameObject& Only(engine::Scene& s, const std::string& name) {
    for (auto& o : s.objects())
        if (o->name == name) return *o;
    throw std::runtime_error("no object " + name);
}

// The values of kScene, as the objects of `s` hold them.
void ExpectSceneValues(engine::Scene& s) {
    // Used for both the loaded scene and its copy. It is not a pure check: it invokes onDone at
    // the end, which writes to leaf's first target.
    GameObject& hub = Only(s, "Hub");
    GameObject& leaf = Only(s, "Leaf");
    EXPECT_EQ(hub.tag, "Player");
    EXPECT_EQ(hub.layer, 5);
    EXPECT_EQ(hub.transform().position(), engine::Vector3(1, 2, 3));
    // A single number as rotation is an angle in degrees around z.
    EXPECT_NEAR(hub.transform().eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(hub.transform().localScale(), engine::Vector3(2, 2, 1));
    EXPECT_EQ(leaf.transform().parent(), &hub.transform());
    EXPECT_FALSE(leaf.activeSelf());

    auto* k = hub.GetComponent<Kinds>();
    ASSERT_NE(k, nullptr);
    EXPECT_FALSE(k->enabled());
    EXPECT_EQ(k->baseCount, 7);
    EXPECT_TRUE(k->flag);
    EXPECT_EQ(k->count, -3);
    EXPECT_EQ(k->ratio, 0.26f);
    EXPECT_EQ(k->text, "h\u00e9llo \"x\"");
    EXPECT_EQ(k->type, "round");
    EXPECT_EQ(k->moodByName, Mood::Wild);
    // The file gives this mood as the number 1, which must arrive as Busy.
    EXPECT_EQ(k->moodByNumber, Mood::Busy);
    EXPECT_EQ(k->v2, engine::Vector2(1.5f, -2));
    EXPECT_EQ(k->v3, engine::Vector3(0, 1, 2));
    // The last two hex digits are alpha: 0x80 is 128, so 128 / 255.
    EXPECT_EQ(k->color, engine::Color(1, 0, 0, 128 / 255.0f));
    EXPECT_NEAR(k->turn.eulerAngles().z, 45.0f, 1e-3f);
    EXPECT_EQ(k->list, (std::vector<float>{0.25f, 0.5f}));
    EXPECT_EQ(k->table, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    // The file lists this map as key and value pairs, since keys of a JSON object can only be
    // strings. The pair for 3 comes first there, but a std::map sorts by key.
    EXPECT_EQ(k->byNumber, (std::map<int, std::string>{{1, "one"}, {3, "three"}}));
    EXPECT_EQ(k->inner.weight, 2.5f);
    EXPECT_EQ(k->inner.marks, (std::vector<int>{1, 2, 3}));

    auto targets = leaf.GetComponents<Target>();
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(k->other.get(), &leaf);
    // Index 1 counts from zero among the TestTargets of leaf, so it means the second one.
    EXPECT_EQ(k->target.get(), targets[1]);

    ASSERT_TRUE(k->level);
    EXPECT_EQ(k->level->sceneName, "RoomA");
    ASSERT_EQ(k->level->items.size(), 2u);
    EXPECT_EQ(k->level->items[0]->label, "cup");
    // The list is typed by the base item, so the cast shows that the loader made the class named
    // in the asset file and did not cut it down to the base.
    auto* special = dynamic_cast<SpecialItem*>(k->level->items[1].get());
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->id, 2);
    EXPECT_EQ(special->bonus, 1.5f);
    EXPECT_EQ(special->name, "Gold");
    // An asset file without a name takes that of the file, without folder or extension.
    EXPECT_EQ(k->level->items[0]->name, "item1");

    // One Invoke runs all six entries. They give no index, so they go to the first TestTarget, and
    // the second one must stay untouched.
    k->onDone.Invoke();
    Target& t = *targets[0];
    EXPECT_EQ(t.hits, 1);
    EXPECT_EQ(t.count, 4);
    EXPECT_EQ(t.value, 0.5f);
    EXPECT_TRUE(t.flag);
    EXPECT_EQ(t.text, "done");
    EXPECT_EQ(t.picked.get(), &hub);
    EXPECT_EQ(targets[1]->hits, 0);
}

}  // namespace

TEST_F(RoundTrip, EveryFieldKindIsReadWrittenAndReadAgain) {
    engine::Scene& first = h.NewScene("Kinds");
    engine::data::LoadSceneFile("scenes/Kinds.json", first);
    {
        // The same helper runs twice, so the trace tells which of the two scenes a failure belongs
        // to.
        SCOPED_TRACE("loaded from the file");
        ExpectSceneValues(first);
    }

    Json saved = engine::data::SaveSceneJson(first);
    // The first scene must stay alive next to the copy, because pointers from both are compared
    // below.
    engine::Scene& second = h.world().CreateScene("Copy");
    engine::data::LoadSceneJson(saved, second, "saved");
    {
        SCOPED_TRACE("loaded from the saved document");
        ExpectSceneValues(second);
    }
    // The copy's references point into the copy; the data asset is the same one.
    auto* k1 = Only(first, "Hub").GetComponent<Kinds>();
    auto* k2 = Only(second, "Hub").GetComponent<Kinds>();
    // Both scenes contain a Leaf, so a reference resolved by name in the wrong scene would be
    // caught here.
    EXPECT_EQ(k2->other.get(), &Only(second, "Leaf"));
    EXPECT_EQ(k1->level.get(), k2->level.get());

    // Writing the copy must reproduce the document exactly, including object ids and order.
    EXPECT_EQ(engine::data::SaveSceneJson(second), saved) << saved.dump(2);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
}

TEST_F(RoundTrip, SavedDocumentNamesObjectsByUniqueIdsAndOmitsOutsideReferences) {
    engine::Scene& s = h.NewScene("Ids");
    // Equal names are allowed in a scene, but ids in a document must differ.
    GameObject& a = s.CreateObject("Twin");
    GameObject& b = s.CreateObject("Twin");
    engine::Scene& other = h.world().CreateScene("Elsewhere");
    GameObject& far = other.CreateObject("Far");
    a.AddComponent<Kinds>().other = &b;
    b.AddComponent<Kinds>().other = &far;

    Json doc = engine::data::SaveSceneJson(s);
    ASSERT_EQ(doc["objects"].size(), 2u);
    EXPECT_EQ(doc["objects"][0]["id"], "Twin");
    // The first object keeps its plain name as id and the second gets a number. The reference from
    // the first must use that numbered id, as "Twin" would point back at itself.
    EXPECT_EQ(doc["objects"][1]["id"], "Twin#2");
    EXPECT_EQ(doc["objects"][0]["components"][0]["other"], (Json{{"ref", "Twin#2"}}));
    // Far belongs to another scene and has no id in this document, so null is written instead of a
    // reference that could not be resolved on loading.
    EXPECT_TRUE(doc["objects"][1]["components"][0]["other"].is_null());
}
