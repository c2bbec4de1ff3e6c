#pragma once
// Small registered classes with every kind of field, a hook recorder, and a
// temporary content folder for file fixtures.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/data/Prefab.h"

namespace datatest {

enum class Mood { Calm = 0, Busy = 1, Wild = 5 };

struct Inner {
    float weight = 0;
    std::vector<int> marks;
    static void Reflect(engine::TypeInfo<Inner>& t);
};

class TestItem : public engine::Asset {
public:
    int id = 0;
    std::string label;
    static void Reflect(engine::TypeInfo<TestItem>& t);
};

class SpecialItem : public TestItem {
public:
    float bonus = 0;
    static void Reflect(engine::TypeInfo<SpecialItem>& t);
};

class TestLevel : public engine::Asset {
public:
    std::string sceneName;
    std::vector<std::shared_ptr<TestItem>> items;
    static void Reflect(engine::TypeInfo<TestLevel>& t);
};

// What the scene-wired calls do, for checking them.
class Target : public engine::Component {
public:
    int hits = 0;
    int count = 0;
    float value = 0;
    bool flag = false;
    std::string text;
    engine::Ref<engine::GameObject> picked;
    void Hit() { ++hits; }
    void SetCount(int n) { count = n; }
    void SetValue(float v) { value = v; }
    void SetFlag(bool b) { flag = b; }
    void SetText(std::string s) { text = std::move(s); }
    void Pick(engine::Ref<engine::GameObject> g) { picked = g; }
    static void Reflect(engine::TypeInfo<Target>& t);
};

class KindsBase : public engine::Component {
public:
    int baseCount = 0;
    static void Reflect(engine::TypeInfo<KindsBase>& t);
};

class Kinds : public KindsBase {
public:
    bool flag = false;
    int count = 0;
    float ratio = 0;
    std::string text;
    std::string type;   // named like the entry's class key: written under "fields"
    Mood moodByName = Mood::Calm;
    Mood moodByNumber = Mood::Calm;
    engine::Vector2 v2{};
    engine::Vector3 v3{};
    engine::Color color{};
    engine::Quaternion turn = engine::Quaternion::identity();
    std::vector<float> list;
    std::map<std::string, int> table;
    std::map<int, std::string> byNumber;
    engine::Ref<engine::GameObject> other;
    engine::Ref<Target> target;
    std::shared_ptr<TestLevel> level;
    std::shared_ptr<engine::Prefab> prefab;
    engine::CallbackList onDone;
    Inner inner;
    static void Reflect(engine::TypeInfo<Kinds>& t);
};

// Records its hooks in Events() as "label.Hook"; at Awake also whether its
// peer reference is already in place.
class Recorder : public engine::Component {
public:
    std::string label;
    engine::Ref<Recorder> peer;
    bool keep = false;         // DontDestroyOnLoad at Awake
    bool tick = false;         // runs a routine that records every frame
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void Reflect(engine::TypeInfo<Recorder>& t);

private:
    engine::Routine Ticker();
};

std::vector<std::string>& Events();

// A temporary content folder, made the content path while it lives.
class ContentFolder {
public:
    ContentFolder();
    ~ContentFolder();
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;
    void Write(const std::string& relPath, const std::string& text) const;
    const std::string& path() const { return dir_; }

private:
    std::string dir_;
};

}  // namespace datatest
