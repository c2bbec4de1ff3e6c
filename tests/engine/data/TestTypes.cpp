#include "tests/engine/data/TestTypes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/Application.h"

namespace datatest {

using engine::TypeInfo;

void Inner::Reflect(TypeInfo<Inner>& t) {
    t.Field("weight", &Inner::weight);
    t.Field("marks", &Inner::marks);
}

void TestItem::Reflect(TypeInfo<TestItem>& t) {
    t.Base<engine::Asset>();
    t.Field("id", &TestItem::id);
    t.Field("label", &TestItem::label);
}

void SpecialItem::Reflect(TypeInfo<SpecialItem>& t) {
    t.Base<TestItem>();
    t.Field("bonus", &SpecialItem::bonus);
}

void TestLevel::Reflect(TypeInfo<TestLevel>& t) {
    t.Base<engine::Asset>();
    t.Field("sceneName", &TestLevel::sceneName);
    t.Field("items", &TestLevel::items);
}

void Target::Reflect(TypeInfo<Target>& t) {
    t.Base<engine::Component>();
    t.Method("Hit", &Target::Hit);
    t.Method("SetCount", &Target::SetCount);
    t.Method("SetValue", &Target::SetValue);
    t.Method("SetFlag", &Target::SetFlag);
    t.Method("SetText", &Target::SetText);
    t.Method("Pick", &Target::Pick);
}

void KindsBase::Reflect(TypeInfo<KindsBase>& t) {
    t.Base<engine::Component>();
    t.Field("baseCount", &KindsBase::baseCount);
}

void Kinds::Reflect(TypeInfo<Kinds>& t) {
    t.Base<KindsBase>();
    t.Field("flag", &Kinds::flag);
    t.Field("count", &Kinds::count);
    t.Field("ratio", &Kinds::ratio);
    t.Field("text", &Kinds::text);
    t.Field("type", &Kinds::type);
    t.Field("moodByName", &Kinds::moodByName);
    t.Field("moodByNumber", &Kinds::moodByNumber);
    t.Field("v2", &Kinds::v2);
    t.Field("v3", &Kinds::v3);
    t.Field("color", &Kinds::color);
    t.Field("turn", &Kinds::turn);
    t.Field("list", &Kinds::list);
    t.Field("table", &Kinds::table);
    t.Field("byNumber", &Kinds::byNumber);
    t.Field("other", &Kinds::other);
    t.Field("target", &Kinds::target);
    t.Field("level", &Kinds::level);
    t.Field("prefab", &Kinds::prefab);
    t.Field("onDone", &Kinds::onDone);
    t.Field("inner", &Kinds::inner);
}

std::vector<std::string>& Events() {
    static std::vector<std::string> e;
    return e;
}

void Recorder::Awake() {
    Events().push_back(label + ".Awake" + (peer ? "(peer " + peer->label + ")" : ""));
    if (keep) engine::DontDestroyOnLoad(gameObject());
}
void Recorder::OnEnable() {
    Events().push_back(label + ".OnEnable");
    if (tick) StartRoutine(Ticker());
}
void Recorder::Start() { Events().push_back(label + ".Start"); }
void Recorder::OnDisable() { Events().push_back(label + ".OnDisable"); }
void Recorder::OnDestroy() { Events().push_back(label + ".OnDestroy"); }

engine::Routine Recorder::Ticker() {
    for (;;) {
        co_await engine::NextFrame{};
        Events().push_back(label + ".tick");
    }
}

void Recorder::Reflect(TypeInfo<Recorder>& t) {
    t.Base<engine::Component>();
    t.Field("label", &Recorder::label);
    t.Field("peer", &Recorder::peer);
    t.Field("keep", &Recorder::keep);
    t.Field("tick", &Recorder::tick);
}

ENGINE_REGISTER_ENUM(Mood, {{"Calm", 0}, {"Busy", 1}, {"Wild", 5}})
ENGINE_REGISTER_TYPE(Inner, "TestInner")
ENGINE_REGISTER_TYPE(TestItem, "TestItem")
ENGINE_REGISTER_TYPE(SpecialItem, "TestSpecialItem")
ENGINE_REGISTER_TYPE(TestLevel, "TestLevel")
ENGINE_REGISTER_TYPE(Target, "TestTarget")
ENGINE_REGISTER_TYPE(KindsBase, "TestKindsBase")
ENGINE_REGISTER_TYPE(Kinds, "TestKinds")
ENGINE_REGISTER_TYPE(Recorder, "TestRecorder")

ContentFolder::ContentFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "game-content-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("cannot make a temporary folder");
    dir_ = buf.data();
    engine::Application::SetContentPath(dir_);
}

ContentFolder::~ContentFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void ContentFolder::Write(const std::string& relPath, const std::string& text) const {
    std::filesystem::path p = std::filesystem::path(dir_) / relPath;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

}  // namespace datatest
