// Data assets: one instance per file and world, shared by every reference.
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/data/DataAssets.h"
#include "engine/testing/Harness.h"
#include "tests/engine/data/TestTypes.h"

using namespace datatest;
using engine::Json;

namespace {

class DataAssets : public ::testing::Test {
protected:
    DataAssets() {
        content.Write("data/item.json", R"({"format": 1, "type": "TestItem", "fields": {"id": 7, "label": "vase"}})");
        content.Write("data/gold.json", R"({"format": 1, "type": "TestSpecialItem", "fields": {"id": 8, "bonus": 2}})");
        // The level refers to the other two files, so loading it brings them in as items[0] and
        // items[1].
        content.Write("data/level.json", R"({"format": 1, "type": "TestLevel", "fields": {"sceneName": "RoomA",
            "items": [{"asset": "data/item.json"}, {"asset": "data/gold.json"}]}})");
    }
    engine::testing::Harness h;
    ContentFolder content;
};

}  // namespace

TEST_F(DataAssets, OneInstanceIsSharedByEveryReference) {
    content.Write("scenes/Two.json", R"({"format": 1, "objects": [
      {"id": "a", "name": "A", "components": [{"type": "TestKinds", "level": {"asset": "data/level.json"}}]},
      {"id": "b", "name": "B", "components": [{"type": "TestKinds", "level": {"asset": "data/level.json"}}]}]})");
    engine::SceneManager::LoadScene("Two");
    auto* a = engine::GameObject::Find("A")->GetComponent<Kinds>();
    auto* b = engine::GameObject::Find("B")->GetComponent<Kinds>();
    // Ends the test on an empty reference, since the lines below reach through it.
    ASSERT_TRUE(a->level);
    EXPECT_EQ(a->level, b->level);
    a->level->sceneName = "Changed";   // state set through one reference is seen through the other
    EXPECT_EQ(b->level->sceneName, "Changed");

    // The file's class is kept whatever class a reference asks for, and it is one instance.
    auto item = engine::Assets::Load<TestItem>("data/item.json");
    EXPECT_EQ(item, a->level->items[0]);
    // Asks for the base class although the file holds a TestSpecialItem; this handle and the next
    // one have to lead to the same object.
    auto goldAsBase = engine::Assets::Load<TestItem>("data/gold.json");
    auto gold = engine::Assets::Load<SpecialItem>("data/gold.json");
    // The handles differ in type, so raw pointers are compared, with the derived one converted to
    // its base first.
    EXPECT_EQ(goldAsBase.get(), static_cast<TestItem*>(gold.get()));
    EXPECT_EQ(goldAsBase, a->level->items[1]);
    EXPECT_EQ(gold->bonus, 2.0f);

    // A new world loads its own.
    h.Restart();
    ContentFolder again;
    again.Write("data/item.json", R"({"format": 1, "type": "TestItem", "fields": {"id": 7}})");
    // The item on the right comes from the world before the restart; a cache that outlived that
    // world would hand the same instance out again.
    EXPECT_NE(engine::Assets::Load<TestItem>("data/item.json"), item);
}

TEST_F(DataAssets, WrittenBackAsTheirDocument) {
    auto level = engine::Assets::Load<TestLevel>("data/level.json");
    // The file gives no name, yet the document has one: "level", the file name without folder and
    // extension. The items are written as references to their files, not as copies of their
    // contents.
    EXPECT_EQ(engine::data::SaveDataAssetJson(*level),
              (Json{{"format", 1}, {"type", "TestLevel"}, {"name", "level"},
                    {"fields", {{"sceneName", "RoomA"},
                                {"items", Json::array({{{"asset", "data/item.json"}}, {{"asset", "data/gold.json"}}})}}}}));
    auto gold = engine::Assets::Load<SpecialItem>("data/gold.json");
    // The file sets no label, but saving writes it all the same, with its empty value.
    EXPECT_EQ(engine::data::SaveDataAssetJson(*gold)["fields"], (Json{{"id", 8}, {"label", ""}, {"bonus", 2.0}}));
}

TEST_F(DataAssets, RefusedFilesNameTheFileAndTheField) {
    struct Case {
        const char* file;
        const char* text;
        std::string error;
    };
    // The order matters: bad6.json refers to bad1.json, which the first case writes. The inner
    // file's whole error is put behind the field that led to it, so the message reads from the
    // outer file to the inner one. loop.json names itself as its first item, and has to be refused
    // instead of being loaded without end.
    const std::vector<Case> cases = {
        {"data/bad1.json", R"({"format": 1, "type": "TestItem", "fields": {"id": "seven"}})",
         R"(content/data/bad1.json: TestItem, field "id": expected an integer, got string)"},
        {"data/bad2.json", R"({"format": 1, "type": "TestItem", "fields": {"colour": 1}})",
         R"(content/data/bad2.json: TestItem, field "colour": unknown field)"},
        {"data/bad3.json", R"({"format": 1, "type": "TestLevel"})",
         R"(content/data/bad3.json: expected a TestItem, the file holds a TestLevel)"},
        {"data/bad4.json", R"({"format": 3, "type": "TestItem"})",
         R"(content/data/bad4.json: unknown format version 3 (this build reads version 1))"},
        {"data/bad5.json", R"({"format": 1, "type": "TestTarget"})",
         R"(content/data/bad5.json: TestTarget is not a data asset class)"},
        {"data/bad6.json", R"({"format": 1, "type": "TestLevel", "fields": {"items": [{"asset": "data/bad1.json"}]}})",
         R"(content/data/bad6.json: TestLevel, field "items[0]": content/data/bad1.json: TestItem, field "id": expected an integer, got string)"},
        {"data/loop.json", R"({"format": 1, "type": "TestLevel", "fields": {"items": [{"asset": "data/loop.json"}]}})",
         R"(content/data/loop.json: TestLevel, field "items[0]": content/data/loop.json: the asset refers back to itself through its fields)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        content.Write(c.file, c.text);
        // These two hold a level and fail inside its items, so they must be asked for as a level;
        // asked for as a TestItem they would stop at the class, as bad3.json does on purpose.
        const bool wantsLevel = std::string(c.file) == "data/bad6.json" || std::string(c.file) == "data/loop.json";
        try {
            if (wantsLevel) engine::Assets::Load<TestLevel>(c.file);
            else engine::Assets::Load<TestItem>(c.file);
            // Notes the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    // This file is never written; the check is that the load throws, whatever the message says.
    EXPECT_THROW(engine::Assets::Load<TestItem>("data/none.json"), std::exception);
}
