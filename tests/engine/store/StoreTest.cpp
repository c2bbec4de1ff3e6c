/*
 * Drives two key-value stores, Prefs and SaveStore, which keep their contents as JSON in
 * prefs.json and save.json in the harness's data folder. The usual path is to set values, step a
 * frame so that pending changes are written, call Restart to drop what is only in memory, and read
 * back what the files held. Tests that plant a file by hand do it before they first touch that
 * store, since the first access has to find the planted text. The harness log serves as evidence
 * too: tests count its warnings and errors beside checking values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <set>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/store/Prefs.h"
#include "engine/store/SaveStore.h"
#include "engine/store/StoreSystem.h"
#include "engine/testing/Harness.h"

namespace fs = std::filesystem;
using engine::DateTime;
using engine::LogLevel;
using engine::Prefs;
using engine::SaveStore;
using engine::testing::Harness;

namespace {

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string, so a test that cares whether the file exists has to ask fs::exists.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole file. The stream closes when the function returns, so a store that loads the
// file afterwards sees the complete text.
void WriteText(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Directory order is unspecified, so the names are sorted to let callers compare the list with ==.
// Folders are listed too, but not what is inside them.
std::vector<std::string> FileNames(const std::string& dir) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Searching backwards from position 0 can match only at the start, so rfind acts as a prefix test:
// "prefs.json" itself and the other store's copies are left out.
std::vector<std::string> CorruptCopies(const std::string& dir, const std::string& file) {
    std::vector<std::string> out;
    for (auto& n : FileNames(dir))
        if (n.rfind(file + ".corrupt-", 0) == 0) out.push_back(n);
    return out;
}

const float kFloatNaN = std::numeric_limits<float>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(Stores, EveryKindSurvivesRestartAfterFrameEnd) {
    Harness h;
    const std::string utf8 = "Привет, 猫 🐱 \"quoted\"\n";
    Prefs::SetInt("LevelComplete_Room1", 1);
    Prefs::SetInt("min", std::numeric_limits<int>::min());
    Prefs::SetFloat("volume", 0.1f);
    // The smallest positive float turns into 0 if the number is written with too few digits or
    // denormals are flushed.
    Prefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    // JSON numbers have no form for NaN or infinity, so this value and -kInf below check that the
    // stores carry them some other way.
    Prefs::SetFloat("nan", kFloatNaN);
    Prefs::SetString("name", utf8);
    Prefs::SetInt("../../outside", 7);   // a key, not a path
    Prefs::SetInt("", 3);
    Prefs::SetString(utf8, "utf-8 key");

    SaveStore::SaveBool("PanelRating_IsRated", true);
    SaveStore::SaveBool("off", false);
    SaveStore::SaveInt("CountOpenGame", -5);
    // This value needs a true 64-bit integer path: passed through a double, 2^63 - 1 would round
    // to 2^63.
    SaveStore::SaveLong("big", std::numeric_limits<int64_t>::max());
    SaveStore::SaveLong("small", std::numeric_limits<int64_t>::min());
    SaveStore::SaveDouble("tenth", 0.1);
    SaveStore::SaveDouble("inf", -kInf);
    SaveStore::SaveString("RemoteVariable_x", utf8);
    // The length is given because a constructor taking only the pointer would stop at the zero
    // byte and store just "a".
    SaveStore::SaveString("nul", std::string("a\0b", 3));
    SaveStore::SaveDateTime("lastTimePlay", DateTime{1767026400123});
    SaveStore::SaveDateTime("beforeEpoch", DateTime{-86400001});

    h.StepFrame();
    h.Restart();

    EXPECT_EQ(Prefs::GetInt("LevelComplete_Room1"), 1);
    EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
    // Compared exactly, not approximately: the written text must have enough digits to give back
    // the same float.
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Prefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    // NaN is unequal to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    EXPECT_EQ(Prefs::GetString("name"), utf8);
    EXPECT_EQ(Prefs::GetInt("../../outside"), 7);
    EXPECT_EQ(Prefs::GetInt(""), 3);
    EXPECT_EQ(Prefs::GetString(utf8), "utf-8 key");

    EXPECT_TRUE(SaveStore::LoadBool("PanelRating_IsRated"));
    // The default is true, so false can come only from the stored value and not from a missing
    // key.
    EXPECT_FALSE(SaveStore::LoadBool("off", true));
    EXPECT_EQ(SaveStore::LoadInt("CountOpenGame"), -5);
    EXPECT_EQ(SaveStore::LoadLong("big"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(SaveStore::LoadLong("small"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(SaveStore::LoadDouble("tenth"), 0.1);
    EXPECT_EQ(SaveStore::LoadDouble("inf"), -kInf);
    EXPECT_EQ(SaveStore::LoadString("RemoteVariable_x"), utf8);
    EXPECT_EQ(SaveStore::LoadString("nul"), std::string("a\0b", 3));
    EXPECT_EQ(SaveStore::LoadDateTime("lastTimePlay"), DateTime{1767026400123});
    EXPECT_EQ(SaveStore::LoadDateTime("beforeEpoch"), DateTime{-86400001});

    // Two files and nothing else: no key became a file, no temporary is left.
    EXPECT_EQ(FileNames(h.dataDir()), (std::vector<std::string>{"prefs.json", "save.json"}));
    EXPECT_EQ(Prefs::FilePath(), (fs::path(h.dataDir()) / "prefs.json").string());
    // UTF-8 is written as is, not escaped.
    EXPECT_NE(ReadText(Prefs::FilePath()).find("Привет, 猫 🐱"), std::string::npos);
    EXPECT_EQ(h.log().Count(LogLevel::Warning) + h.log().Count(LogLevel::Error), 0) << h.log().Dump();
}

TEST(Stores, WhatWasSetAfterTheLastFrameEndIsLostOnACrash) {
    Harness h;
    Prefs::SetInt("ItemComplete_sofa", 1);
    SaveStore::SaveInt("CountOpenGame", 1);
    // From here the files hold sofa = 1 and CountOpenGame = 1; the changes below exist only in
    // memory.
    h.StepFrames(2);
    Prefs::SetInt("ItemComplete_sofa", 5);
    Prefs::SetInt("ItemComplete_rug", 1);
    SaveStore::SaveInt("CountOpenGame", 2);
    SaveStore::SaveString("high_level", "Room3");
    // Deleting an absent key must do no harm.
    Prefs::DeleteKey("never-there");
    h.Restart();   // no frame end: the world dies like a killed process

    EXPECT_EQ(Prefs::GetInt("ItemComplete_sofa"), 1);
    EXPECT_FALSE(Prefs::HasKey("ItemComplete_rug"));
    EXPECT_EQ(SaveStore::LoadInt("CountOpenGame"), 1);
    EXPECT_FALSE(SaveStore::HasKey("high_level"));

    // A frame that changed nothing leaves the file as it was.
    auto before = ReadText(Prefs::FilePath());
    h.StepFrame();
    EXPECT_EQ(ReadText(Prefs::FilePath()), before);
}

TEST(Stores, SaveAndFlushWriteAtOnce) {
    Harness h;
    Prefs::SetInt("HasPlayedIntro", 1);
    SaveStore::SaveLong("days_played", 3);
    EXPECT_TRUE(Prefs::Save());
    // Set after Save returned, so it is not part of what was written and must be gone after the
    // restart.
    Prefs::SetInt("after-save", 1);
    h.Restart();
    EXPECT_EQ(Prefs::GetInt("HasPlayedIntro"), 1);
    EXPECT_FALSE(Prefs::HasKey("after-save"));
    EXPECT_FALSE(SaveStore::HasKey("days_played"));   // Prefs::Save writes only the prefs

    // The restart dropped the unsaved 3, so this starts from a store without the key.
    SaveStore::SaveLong("days_played", 4);
    EXPECT_TRUE(SaveStore::Flush());
    h.Restart();
    EXPECT_EQ(SaveStore::LoadLong("days_played"), 4);
}

TEST(Stores, HasKeyDeleteKeyDeleteAll) {
    Harness h;
    EXPECT_FALSE(Prefs::HasKey("sound"));
    EXPECT_EQ(Prefs::GetInt("vibra", 1), 1);   // absent: the caller's default
    Prefs::SetInt("sound", 0);
    Prefs::SetInt("music", 0);
    SaveStore::SaveInt("sound", 9);   // the two stores are separate
    EXPECT_TRUE(Prefs::HasKey("sound"));
    // The stored 0 must win over the default 1: presence is decided by the key, not by the value
    // being non-zero.
    EXPECT_EQ(Prefs::GetInt("sound", 1), 0);
    h.StepFrame();

    // A deletion shows in memory at once; the frame step below carries it to the file. Without
    // that step the restart would load "sound" again.
    Prefs::DeleteKey("sound");
    EXPECT_FALSE(Prefs::HasKey("sound"));
    EXPECT_EQ(Prefs::GetInt("sound", 1), 1);
    h.StepFrame();
    h.Restart();
    EXPECT_FALSE(Prefs::HasKey("sound"));
    EXPECT_TRUE(Prefs::HasKey("music"));
    EXPECT_EQ(SaveStore::LoadInt("sound"), 9);

    SaveStore::DeleteKey("sound");
    EXPECT_FALSE(SaveStore::HasKey("sound"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("music"));
    // Gives save.json a key to keep, so the check after the restart can tell one deleted entry
    // from a store that came back empty.
    SaveStore::SaveInt("kept", 1);
    h.StepFrame();
    h.Restart();
    EXPECT_FALSE(Prefs::HasKey("music"));
    EXPECT_FALSE(SaveStore::HasKey("sound"));
    EXPECT_TRUE(SaveStore::HasKey("kept"));
}

TEST(Stores, KindMismatchGivesTheDefaultAndWarnsOncePerKey) {
    Harness h;
    SaveStore::SaveInt("CountOpenGame", 5);
    Prefs::SetFloat("volume", 0.5f);
    h.StepFrame();
    // After the restart the kinds come from the file, so the mismatches below also test that the
    // kind is stored with the value.
    h.Restart();

    // Every other kind reads the default, however often it is asked.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(SaveStore::LoadBool("CountOpenGame", true));
        EXPECT_EQ(SaveStore::LoadLong("CountOpenGame", 9), 9);
        EXPECT_EQ(SaveStore::LoadDouble("CountOpenGame", 2.5), 2.5);
        EXPECT_EQ(SaveStore::LoadString("CountOpenGame", "d"), "d");
        EXPECT_EQ(SaveStore::LoadDateTime("CountOpenGame", DateTime{3}), DateTime{3});
        EXPECT_EQ(Prefs::GetInt("volume", 4), 4);
        EXPECT_EQ(Prefs::GetString("volume", "x"), "x");
    }
    EXPECT_EQ(SaveStore::LoadInt("CountOpenGame"), 5);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
    // The two rounds make 14 mismatched reads but 7 warnings: one for each pair of key and
    // requested kind, 5 for CountOpenGame and 2 for volume. Reads of the right kind add none.
    EXPECT_EQ(h.log().Count(LogLevel::Warning), 7) << h.log().Dump();
    EXPECT_EQ(h.log().Count("'CountOpenGame'"), 5);
    EXPECT_EQ(h.log().Count("'volume'"), 2);

    // Saving another kind replaces the value and its kind.
    SaveStore::SaveLong("CountOpenGame", 6);
    EXPECT_EQ(SaveStore::LoadLong("CountOpenGame"), 6);
    // The value is a long now, so even the kind it had before reads as a mismatch.
    EXPECT_EQ(SaveStore::LoadInt("CountOpenGame", -1), -1);
}

TEST(Stores, DamagedFileIsReportedMovedAsideAndDefaultsAreUsed) {
    struct Case {
        const char* what;
        const char* file;
        std::string text;
    };
    // A sound entry looks like {"sound": {"int": 1}}: exactly one known kind, with a value that
    // fits it. The first two rows are not complete JSON, while most others parse but break that
    // shape. For instance, 3000000000 is a valid JSON number but above the int maximum of
    // 2147483647.
    const Case cases[] = {
        {"empty file", "prefs.json", ""},
        {"truncated", "prefs.json", "{\"sound\": {\"int\": 1"},
        {"not an object", "prefs.json", "[1, 2]"},
        {"untagged value", "prefs.json", "{\"sound\": 1}"},
        {"unknown kind", "prefs.json", "{\"sound\": {\"short\": 1}}"},
        {"two kinds", "save.json", "{\"sound\": {\"int\": 1, \"long\": 1}}"},
        {"int out of range", "save.json", "{\"sound\": {\"int\": 3000000000}}"},
        {"int as real", "save.json", "{\"sound\": {\"int\": 1.5}}"},
        {"bool as number", "save.json", "{\"sound\": {\"bool\": 1}}"},
        {"invalid UTF-8", "save.json", "{\"sound\": {\"string\": \"\xff\"}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new harness for each case gives a fresh folder and log, so the counts of one error and
        // one copy below belong to this case alone.
        Harness h;
        const bool prefs = std::string(c.file) == "prefs.json";
        const fs::path path = fs::path(h.dataDir()) / c.file;
        WriteText(path, c.text);
        // The other store is sound and must stay untouched.
        WriteText(fs::path(h.dataDir()) / (prefs ? "save.json" : "prefs.json"), "{\"other\": {\"int\": 4}}");

        // This first access loads the damaged file, which logs the error and moves the file aside;
        // the caller just gets its default of 7.
        int got = prefs ? Prefs::GetInt("sound", 7) : SaveStore::LoadInt("sound", 7);
        EXPECT_EQ(got, 7);
        EXPECT_EQ(prefs ? SaveStore::LoadInt("other") : Prefs::GetInt("other"), 4);
        ASSERT_EQ(h.log().Count(LogLevel::Error), 1) << h.log().Dump();
        EXPECT_TRUE(h.log().Contains(path.string())) << h.log().Dump();
        // The file is moved, not copied, so nothing is at the original path until the next write.
        EXPECT_FALSE(fs::exists(path));
        auto copies = CorruptCopies(h.dataDir(), c.file);
        // ASSERT rather than EXPECT, because copies[0] below would be out of range on an empty
        // list.
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadText(fs::path(h.dataDir()) / copies[0]), c.text);
        EXPECT_TRUE(h.log().Contains(copies[0]));

        if (prefs) Prefs::SetInt("new", 1);
        else SaveStore::SaveInt("new", 1);
        h.StepFrame();
        auto written = nlohmann::json::parse(ReadText(path));
        // Compared as parsed JSON, so spacing does not matter. "sound" must be absent: nothing is
        // salvaged from the damaged file.
        EXPECT_EQ(written, nlohmann::json::parse(R"({"new": {"int": 1}})"));
        EXPECT_EQ(CorruptCopies(h.dataDir(), c.file).size(), 1u);
    }
}

TEST(Stores, EveryDamagedCopyIsKept) {
    Harness h;
    // With the clock held at one moment, a copy name made from the time alone would repeat, and
    // the second move would hit the first copy.
    engine::Clock::Set(DateTime{1767026400000});   // both moves in the same second
    const fs::path path = fs::path(h.dataDir()) / "prefs.json";
    for (const char* text : {"first {", "second {"}) {
        WriteText(path, text);
        // Asking for a key makes the store load the planted file and move it aside. The restart
        // then makes the next round load anew.
        EXPECT_FALSE(Prefs::HasKey("x"));
        h.Restart();
        engine::Clock::Set(DateTime{1767026400000});
    }
    auto copies = CorruptCopies(h.dataDir(), "prefs.json");
    ASSERT_EQ(copies.size(), 2u);
    // Contents are compared as a set because the test does not fix which copy has which name. Two
    // files with two different texts mean that neither replaced the other.
    std::set<std::string> texts;
    for (auto& n : copies) texts.insert(ReadText(fs::path(h.dataDir()) / n));
    EXPECT_EQ(texts, (std::set<std::string>{"first {", "second {"}));
}

TEST(Stores, FailedWriteIsLoggedOnceAndRetriedWithTheValuesKept) {
    Harness h;
    // A folder where the temporary file goes makes every write fail.
    const fs::path blocker = fs::path(h.dataDir()) / "save.json.tmp";
    fs::create_directory(blocker);
    SaveStore::SaveInt("CountOpenGame", 1);
    h.StepFrame();
    // An explicit write reports the failure to its caller, though it adds no second error to the
    // log.
    EXPECT_FALSE(SaveStore::Flush());
    SaveStore::SaveInt("CountOpenGame", 2);
    // With the first frame and the Flush, this makes five occasions to write, and still one logged
    // error.
    h.StepFrames(3);

    ASSERT_EQ(h.log().Count(LogLevel::Error), 1) << h.log().Dump();
    EXPECT_TRUE(h.log().Contains((fs::path(h.dataDir()) / "save.json").string()));
    EXPECT_EQ(SaveStore::LoadInt("CountOpenGame"), 2);
    EXPECT_FALSE(fs::exists(fs::path(h.dataDir()) / "save.json"));

    fs::remove(blocker);
    // Nothing is set after the blocker is gone, so the 2 reaches the file only if the failed
    // change was still pending.
    h.StepFrame();
    h.Restart();
    EXPECT_EQ(SaveStore::LoadInt("CountOpenGame"), 2);
}

TEST(Stores, InvalidUtf8IsRefused) {
    Harness h;
    Prefs::SetInt("ok", 1);
    Prefs::SetInt("bad\xff", 1);
    // 0xC0 0xAF spells '/' in two bytes, where UTF-8 allows only the one-byte form.
    Prefs::SetString("text", "overlong \xc0\xaf");
    // These bytes encode U+D800, a surrogate, which UTF-8 does not allow.
    SaveStore::SaveString("surrogate", "\xed\xa0\x80");
    EXPECT_EQ(h.log().Count(LogLevel::Error), 3) << h.log().Dump();
    // The refusal happens when the value is set, so memory does not hold it even before a frame
    // ends.
    EXPECT_FALSE(Prefs::HasKey("bad\xff"));
    EXPECT_FALSE(Prefs::HasKey("text"));
    EXPECT_FALSE(SaveStore::HasKey("surrogate"));
    h.StepFrame();   // the refused values do not stop the others being written
    h.Restart();
    EXPECT_EQ(Prefs::GetInt("ok"), 1);
}

TEST(Stores, DataFolderFallsBackToTheUserDataDirectory) {
    Harness h;
    struct Case {
        const char* xdg;   // nullptr: unset
        const char* home;
        std::string folder;
    };
    // Only an absolute XDG_DATA_HOME is used. Unset, empty and relative values all lead to
    // .local/share under HOME.
    const Case cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/restore-game"},
        {nullptr, "/home/p", "/home/p/.local/share/restore-game"},
        {"", "/home/p", "/home/p/.local/share/restore-game"},
        {"relative/dir", "/home/p", "/home/p/.local/share/restore-game"},
    };
    // An empty path switches the fallback on; a path that is set wins over both variables, as the
    // last check shows.
    engine::Application::SetPersistentDataPath("");
    for (const Case& c : cases) {
        // setenv needs a real string, so the unset case has to go through unsetenv. The final 1
        // overwrites the value left by the previous row.
        if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1);
        else unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(engine::StoreDataFolder(), c.folder) << (c.xdg ? c.xdg : "(unset)");
    }
    engine::Application::SetPersistentDataPath(h.dataDir());
    EXPECT_EQ(engine::StoreDataFolder(), h.dataDir());
}
