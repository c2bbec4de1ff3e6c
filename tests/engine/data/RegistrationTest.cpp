// Every engine class that scene data can name is registered, and every
// registered class survives a write and a read of its default state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/data/DataAssets.h"
#include "engine/data/SceneFile.h"
#include "engine/testing/Harness.h"
#include "tests/engine/data/TestTypes.h"

namespace fs = std::filesystem;
using engine::Json;
using engine::TypeDesc;
using engine::TypeRegistry;

namespace {

// Class name -> base class names, from every header under engine/.
std::map<std::string, std::vector<std::string>> EngineClasses(const fs::path& engineDir) {
    // Group 1 is an optional template prefix, group 2 the class name, group 3 the text of the base
    // list up to the brace. A class without bases has no colon and does not match. An enum class
    // with an underlying type does match, but a base such as int leads nowhere in DerivesFrom.
    static const std::regex decl(R"((template\s*<[^>]*>\s*)?\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{)");
    std::map<std::string, std::vector<std::string>> out;
    for (auto& e : fs::recursive_directory_iterator(engineDir)) {
        if (e.path().extension() != ".h") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string src = text.str();
        for (std::sregex_iterator it(src.begin(), src.end(), decl), end; it != end; ++it) {
            if ((*it)[1].matched) continue;   // templates cannot be named by scene data
            std::vector<std::string> bases;
            std::stringstream list((*it)[3].str());
            // Splits the base list at commas and strips access words and the engine:: prefix, so
            // "public engine::Component" becomes "Component".
            for (std::string b; std::getline(list, b, ',');) {
                static const std::regex name(R"((?:public|protected|private|virtual|\s)*(?:engine::)?(\w+))");
                std::smatch m;
                if (std::regex_search(b, m, name)) bases.push_back(m[1]);
            }
            // Keys are bare class names without a namespace, so a second class of the same name
            // replaces the first entry.
            out[(*it)[2]] = bases;
        }
    }
    return out;
}

// Follows base names upwards until one is in `roots`. Each base is compared before it is looked
// up, so a root need not be in the map itself. A name the map does not know ends that branch, and
// a root does not count as derived from itself.
bool DerivesFrom(const std::map<std::string, std::vector<std::string>>& classes, const std::string& c,
                 const std::set<std::string>& roots) {
    auto it = classes.find(c);
    if (it == classes.end()) return false;
    for (auto& b : it->second)
        if (roots.count(b) || DerivesFrom(classes, b, roots)) return true;
    return false;
}

// True when the name starts with "Test": rfind with position 0 can match only at the beginning.
// Keep that prefix for test types, or the round trip below will include them.
bool IsTestType(const TypeDesc* d) { return d->name.rfind("Test", 0) == 0; }

}  // namespace

TEST(Registration, EveryEngineComponentAndAssetClassIsRegisteredByItsName) {
    const char* content = std::getenv("GAME_CONTENT_DIR");
    if (!content) GTEST_SKIP() << "GAME_CONTENT_DIR is not set";
    // Expects the engine folder next to the content folder: /game/content leads to /game/engine.
    fs::path engineDir = fs::path(content).parent_path() / "engine";
    auto classes = EngineClasses(engineDir);
    // A scan that found nothing would leave `missing` empty and let the test pass, so one
    // well-known class must turn up first.
    ASSERT_TRUE(classes.count("Transform")) << "no engine headers under " << engineDir;
    std::vector<std::string> missing;
    for (auto& [name, bases] : classes)
        if (DerivesFrom(classes, name, {"Component", "Asset"}) && !TypeRegistry::Find(name)) missing.push_back(name);
    EXPECT_TRUE(missing.empty()) << "not registered: " << ::testing::PrintToString(missing);
}

TEST(Registration, EveryRegisteredBaseIsRegisteredToo) {
    for (const TypeDesc* d : TypeRegistry::All()) {
        // A base of void or Asset is exempt; any other base type must itself be found in the
        // registry.
        if (d->baseType == std::type_index(typeid(void)) || d->baseType == std::type_index(typeid(engine::Asset)))
            continue;
        EXPECT_NE(d->base(), nullptr) << d->name << " names a base class that is not registered";
    }
}

TEST(Registration, EveryRegisteredClassRoundTripsItsDefaultState) {
    engine::testing::Harness h;
    engine::Scene& from = h.NewScene("From");
    // Nothing wakes: some components need company in their hooks.
    from.BeginLoad();
    std::vector<const TypeDesc*> components;
    for (const TypeDesc* d : TypeRegistry::All()) {
        if (IsTestType(d)) continue;
        // Types without a factory cannot be made here. Transform is left out because a created
        // object already has one.
        if (d->isComponent && d->createComponent && d->type != std::type_index(typeid(engine::Transform))) {
            // One object per type, so index i in `components` is also index i in the saved
            // "objects" array. The check after saving relies on this.
            from.CreateObject(d->name).AddComponent(d->createComponent(), d->hookMask, false);
            components.push_back(d);
        }
    }
    Json first = engine::data::SaveSceneJson(from);
    for (size_t i = 0; i < components.size(); ++i)
        EXPECT_EQ(first["objects"][i]["components"].size(), 1u) << components[i]->name << " was not written";
    engine::Scene& to = h.world().CreateScene("To");
    to.BeginLoad();
    try {
        engine::data::LoadSceneJson(first, to, "saved");
        // Comparing the two documents covers whatever fields each type writes, without this test
        // knowing them.
        EXPECT_EQ(engine::data::SaveSceneJson(to), first);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }

    datatest::ContentFolder folder;
    for (const TypeDesc* d : TypeRegistry::All()) {
        if (IsTestType(d) || !d->isAsset || !d->createShared) continue;
        SCOPED_TRACE(d->name);
        auto made = d->createShared();
        Json doc = engine::data::SaveDataAssetJson(*d->asAsset(made.get()));
        folder.Write("data/" + d->name + ".json", doc.dump());
        // The try block is inside the loop, so one type that fails to load is reported and the
        // others are still tested.
        try {
            auto again = engine::data::LoadDataAsset(d->type, folder.path() + "/data/" + d->name + ".json",
                                                     "data/" + d->name + ".json");
            Json back = engine::data::SaveDataAssetJson(*d->asAsset(again.get()));
            doc["name"] = back["name"];   // the loaded one is named after its file
            EXPECT_EQ(back, doc);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}
