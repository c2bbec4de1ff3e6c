// Refused files: the exact error, and nothing of the file loaded.
#include <gtest/gtest.h>

#include "engine/data/SceneFile.h"
#include "engine/testing/Harness.h"
#include "tests/engine/data/TestTypes.h"

using namespace datatest;
using engine::GameObject;

namespace {

// A valid first object (whose hooks would show up if anything ran) and a
// second object into which each case puts its fault.
std::string SceneWith(const std::string& second, const std::string& format = "1") {
    return R"({"format": )" + format + R"(, "objects": [
      {"id": "first", "name": "First", "components": [{"type": "TestRecorder", "label": "first"}],
       "children": [{"id": "kid", "name": "Kid", "components": [{"type": "TestTarget"}]}]},
      )" + second + "]}";
}

struct BadCase {
    const char* what;
    std::string text;
    std::string error;   // after "content/scenes/Bad.json: "
};

const std::vector<BadCase>& Cases() {
    // An error names the place from the outside in: object id and name, component, then the path
    // of the field. For "inner": {"marks": [1, "two"]} the second mark is the wrong one, hence
    // inner.marks[1]. Entry 0 is also used by the test that loads scenes by name, so its text and
    // error have to stay a pair that fails to load.
    static const std::vector<BadCase> cases = {
        {"unknown class",
         SceneWith(R"({"id": "sponge", "name": "Sponge", "components": [{"type": "Spongee"}]})"),
         R"(object "sponge" (Sponge), components[0]: unknown class "Spongee")"},
        {"unknown field",
         SceneWith(R"({"id": "sponge", "name": "Sponge", "components": [{"type": "TestKinds", "cooldwn": 1}]})"),
         R"(object "sponge" (Sponge), component TestKinds, field "cooldwn": unknown field)"},
        {"wrong kind",
         SceneWith(R"({"id": "sponge", "name": "Sponge", "components": [{"type": "TestKinds", "ratio": "fast"}]})"),
         R"(object "sponge" (Sponge), component TestKinds, field "ratio": expected a number, got string)"},
        {"wrong kind inside a nested struct",
         SceneWith(R"({"id": "sponge", "name": "Sponge",
                       "components": [{"type": "TestKinds", "inner": {"marks": [1, "two"]}}]})"),
         R"(object "sponge" (Sponge), component TestKinds, field "inner.marks[1]": expected an integer, got string)"},
        {"unknown enum name",
         SceneWith(R"({"id": "sponge", "name": "Sponge", "components": [{"type": "TestKinds", "moodByName": "Sleepy"}]})"),
         R"(object "sponge" (Sponge), component TestKinds, field "moodByName": unknown enum value "Sleepy")"},
        {"dangling reference",
         SceneWith(R"({"id": "sponge", "name": "Sponge",
                       "components": [{"type": "TestKinds", "other": {"ref": "nothere"}}]})"),
         R"(object "sponge" (Sponge), component TestKinds, field "other": no object with id "nothere")"},
        {"reference to a component the object lacks",
         SceneWith(R"({"id": "sponge", "name": "Sponge",
                       "components": [{"type": "TestKinds", "target": {"ref": "first"}}]})"),
         R"(object "sponge" (Sponge), component TestKinds, field "target": object "first" (First) has no TestTarget)"},
        {"call of an unknown method",
         SceneWith(R"({"id": "sponge", "name": "Sponge", "components": [{"type": "TestKinds",
                       "onDone": [{"target": {"ref": "kid"}, "component": "TestTarget", "method": "Hop"}]}]})"),
         R"(object "sponge" (Sponge), component TestKinds, field "onDone[0]": unknown method "Hop" of TestTarget)"},
        {"duplicate id",
         SceneWith(R"({"id": "kid", "name": "Twin"})"),
         R"(object "kid" (Twin): duplicate id, also used by the object named "Kid")"},
        {"missing id",
         SceneWith(R"({"name": "Nobody"})"),
         R"(object at objects[1] (Nobody): missing "id")"},
        {"wrong kind of an object's property",
         SceneWith(R"({"id": "sponge", "name": "Sponge", "transform": {"position": "here"}})"),
         R"(object "sponge" (Sponge), field "transform.position": expected [x, y, z], got string)"},
        {"unknown key of an object",
         SceneWith(R"({"id": "sponge", "name": "Sponge", "chidren": []})"),
         R"(object "sponge" (Sponge): unknown key "chidren")"},
        {"bad format version",
         SceneWith(R"({"id": "sponge"})", "2"),
         R"(unknown format version 2 (this build reads version 1))"},
        {"missing format version",
         R"({"objects": []})",
         R"(missing "format")"},
    };
    return cases;
}

class BadFiles : public ::testing::Test {
protected:
    // The event list is shared between tests. The members are built before this body runs, so
    // whatever they may have recorded is dropped too.
    BadFiles() { Events().clear(); }
    engine::testing::Harness h;
    ContentFolder content;
};

}  // namespace

TEST_F(BadFiles, EachIsRefusedWithItsErrorAndLoadsNothing) {
    engine::Scene& s = h.NewScene("Target");
    GameObject& before = s.CreateObject("Before");
    // One scene serves all the cases, so anything a refused file left behind would also upset the
    // checks of the next case.
    for (const BadCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        content.Write("scenes/Bad.json", c.text);
        // Stays empty if the load does not throw, and the comparison below then fails under the
        // name of the case.
        std::string error;
        try {
            engine::data::LoadSceneFile("scenes/Bad.json", s);
        } catch (const engine::LoadError& e) {
            error = e.what();
        }
        EXPECT_EQ(error, "content/scenes/Bad.json: " + c.error);
        // Ends the test when the count is off, so the index in the next check is never out of
        // range.
        ASSERT_EQ(s.objects().size(), 1u);
        EXPECT_EQ(s.objects()[0].get(), &before);
        EXPECT_EQ(before.transform().childCount(), 0);
        // The text after << is evaluated just when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(Events().empty()) << Events().front();
        // Gives hooks that wait for a frame, such as Start, their chance to show up.
        h.StepFrame();
        EXPECT_TRUE(Events().empty()) << Events().front();
    }
    // A direct load reports through the exception alone and writes no error to the log.
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
}

TEST_F(BadFiles, MalformedJsonNamesTheFileAndThePlace) {
    engine::Scene& s = h.NewScene("Target");
    // The comma after "a" is what breaks the file: in the third line it stands in column 13, and
    // the brace the parser cannot accept in column 14.
    content.Write("scenes/Bad.json", "{\"format\": 1,\n \"objects\": [\n  {\"id\": \"a\",}\n]}");
    try {
        engine::data::LoadSceneFile("scenes/Bad.json", s);
        FAIL() << "loaded";
    } catch (const engine::LoadError& e) {
        // rfind with position 0 matches at the very start or not at all, so this is a test for the
        // prefix; the parser's own wording after the place is left open.
        EXPECT_EQ(std::string(e.what()).rfind("content/scenes/Bad.json: malformed JSON: parse error at line 3, column 14", 0),
                  0u)
            << e.what();
    }
    EXPECT_TRUE(s.objects().empty());
}

TEST_F(BadFiles, RefusedSceneByNameIsLoggedAndTheLoadedSceneStays) {
    content.Write("scenes/Good.json", R"({"format": 1, "objects": [{"id": "g", "name": "Keeper",
        "components": [{"type": "TestRecorder", "label": "keeper"}]}]})");
    content.Write("scenes/Bad.json", Cases()[0].text);
    engine::SceneManager::LoadScene("Good");
    h.StepFrame();
    // Drops what the keeper recorded when its scene was loaded, so later events could come just
    // from the refused loads.
    Events().clear();

    // Unlike LoadSceneFile, a load by name does not throw to the caller; the reason ends up in the
    // log.
    engine::SceneManager::LoadScene("Bad");
    h.StepFrame();
    EXPECT_TRUE(h.log().Contains("Scene 'Bad' failed to load: content/scenes/Bad.json: " + Cases()[0].error))
        << h.log().Dump();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Good");
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Bad"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Keeper"), nullptr);
    // No event means that the keeper was neither disabled nor destroyed, so the old scene is given
    // up after the new file has been accepted, not before.
    EXPECT_TRUE(Events().empty()) << Events().front();

    // The same through an asynchronous load.
    auto op = engine::SceneManager::LoadSceneAsync("Bad", engine::LoadSceneMode::Single);
    h.StepFrames(2);
    // One line from the load above and one from the asynchronous load; the scene that was active
    // stays so both times.
    EXPECT_EQ(h.log().Count("Scene 'Bad' failed to load"), 2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Good");
    EXPECT_TRUE(Events().empty()) << Events().front();
}
