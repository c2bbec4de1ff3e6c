/*
 * Loads textures, sprites, shaders, materials and meshes from asset files and makes them known to
 * the engine by type. Static initialisers hand the loader functions to Assets, and a second set of
 * them enters the same types, plus RenderTexture, in the TypeRegistry with their base types. A
 * loader gets the full path for opening the file and the asset path for naming, errors and
 * lookups, and returns a type-erased shared pointer. Textures that a sprite or material refers to
 * are fetched through Assets::Load rather than opened here.
 */
#include "engine/draw/DrawAssets.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"

#include "engine/core/Assets.h"
#include "engine/draw/Material.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Texture2D.h"
#include "engine/core/Reflect.h"

namespace engine::draw {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Both failures come out as std::runtime_error naming the asset path; the library's own parse
// error would not say which asset was at fault.
json ReadJson(const std::string& fullPath, const std::string& assetPath) {
    std::ifstream f(fullPath);
    if (!f) throw std::runtime_error("cannot open " + assetPath);
    try {
        return json::parse(f);
    } catch (const json::exception& e) {
        throw std::runtime_error("bad JSON in " + assetPath + ": " + e.what());
    }
}

bool IsImage(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    // The detour through unsigned char is needed because std::tolower is undefined for negative
    // values, which a plain char gives for non-ASCII bytes. "A.PNG" ends up as ".png" and matches.
    for (auto& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".bmp" || ext == ".tga";
}

float Number(const json& v, const std::string& what, const std::string& assetPath) {
    if (!v.is_number()) throw std::runtime_error(assetPath + ": " + what + " must be a number");
    return v.get<float>();
}

// Both bounds are inclusive. Callers may index the result up to minCount without checking, but
// must test the size before reading an optional entry beyond that.
std::vector<float> Numbers(const json& v, size_t minCount, size_t maxCount, const std::string& what,
                           const std::string& assetPath) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount)
        throw std::runtime_error(minCount == maxCount
                                     ? Format("{0}: {1} must be an array of {2} numbers", assetPath, what, minCount)
                                     : Format("{0}: {1} must be an array of {2}…{3} numbers", assetPath, what, minCount,
                                              maxCount));
    std::vector<float> out;
    for (auto& x : v) out.push_back(Number(x, what, assetPath));
    return out;
}

Color ColorOf(const json& v, const std::string& what, const std::string& assetPath) {
    auto n = Numbers(v, 3, 4, what, assetPath);
    // Alpha is optional and defaults to opaque: [1, 0, 0] becomes (1, 0, 0, 1). Values are not
    // clamped to 0…1 here.
    return {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1.0f};
}

// Type erasure keeps the control block, so the object is still destroyed as its real type. The
// void pointer must later be cast back to exactly T, because the adjustment between base and
// derived addresses is no longer known.
template <class T>
std::shared_ptr<void> AsVoid(std::shared_ptr<T> p) {
    return std::static_pointer_cast<void>(std::move(p));
}

std::shared_ptr<void> LoadTexture2D(const std::string& full, const std::string& assetPath) {
    auto t = Texture2D::LoadFromFile(full);
    t->assetPath = assetPath;
    t->name = fs::path(assetPath).stem().string();
    return AsVoid(t);
}

std::shared_ptr<void> LoadTexture(const std::string&, const std::string& assetPath) {
    // One instance per file whichever type asks for it.
    std::shared_ptr<Texture> t = Assets::Load<Texture2D>(assetPath);
    return AsVoid(t);
}

std::shared_ptr<void> LoadSprite(const std::string& full, const std::string& assetPath) {
    std::shared_ptr<Sprite> s;
    if (IsImage(assetPath)) {
        s = Sprite::Create(Assets::Load<Texture2D>(assetPath));
    } else {
        json j = ReadJson(full, assetPath);
        if (!j.is_object() || !j.contains("texture") || !j["texture"].is_string())
            throw std::runtime_error(assetPath + ": a sprite needs \"texture\" (a path)");
        Rect rect;
        Vector2 pivot{0.5f, 0.5f};
        float ppu = 100.0f;
        if (j.contains("rect")) {
            auto r = Numbers(j["rect"], 4, 4, "rect", assetPath);
            rect = {r[0], r[1], r[2], r[3]};
        }
        if (j.contains("pivot")) {
            auto p = Numbers(j["pivot"], 2, 2, "pivot", assetPath);
            pivot = {p[0], p[1]};
        }
        if (j.contains("pixelsPerUnit")) ppu = Number(j["pixelsPerUnit"], "pixelsPerUnit", assetPath);
        // An invalid_argument carries no asset path, so it is rethrown with the sprite's. A
        // std::runtime_error from loading the texture is not caught and passes through as it is.
        try {
            s = Sprite::Create(Assets::Load<Texture2D>(j["texture"].get<std::string>()), rect, pivot, ppu);
        } catch (const std::invalid_argument& e) {
            throw std::runtime_error(assetPath + ": " + e.what());
        }
        // The border is checked only now because it is measured against the finished sprite's
        // rect. x and z share the width, y and w the height: a rect 16 texels wide takes x = 8
        // with z = 8, but not x = 8 with z = 9.
        if (j.contains("border")) {
            auto b = Numbers(j["border"], 4, 4, "border", assetPath);
            const Vector4 border{b[0], b[1], b[2], b[3]};
            if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0 ||
                border.x + border.z > s->rect.width || border.y + border.w > s->rect.height)
                throw std::runtime_error(assetPath + ": \"border\" must be four non-negative texel widths that fit the rect");
            s->border = border;
        }
    }
    s->assetPath = assetPath;
    s->name = fs::path(assetPath).stem().string();
    // A double extension leaves part of itself in the stem: "hero.sprite.json" gives
    // "hero.sprite", and dropping the 7 characters of ".sprite" leaves "hero".
    if (s->name.ends_with(".sprite")) s->name.resize(s->name.size() - 7);
    return AsVoid(s);
}

// Collects candidate names from the most to the least specific (the name in the file, the
// path-derived name, the bare stem) and returns the first one registered. The file itself is
// optional, and the error quotes the first candidate.
std::shared_ptr<void> LoadShader(const std::string& full, const std::string& assetPath) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code overloads keep an absent or unreadable file from throwing; the name then
    // comes from the path alone.
    if (fs::is_regular_file(full, ec) && fs::file_size(full, ec) > 0) {
        std::ifstream f(full);
        // With exceptions off, text that is not JSON parses to a discarded value, for which
        // is_object() is false, so such a file falls back to its path too.
        json j = json::parse(f, nullptr, false);
        if (j.is_object() && j.contains("name") && j["name"].is_string()) names.push_back(j["name"].get<std::string>());
    }
    names.push_back(ShaderNameFromPath(assetPath));
    names.push_back(fs::path(assetPath).stem().string());
    for (auto& n : names)
        if (auto s = Shader::Find(n)) return AsVoid(s);
    throw std::runtime_error("no shader registered as \"" + names.front() + "\" (asset " + assetPath + ")");
}

std::shared_ptr<void> LoadMaterial(const std::string& full, const std::string& assetPath) {
    json j = ReadJson(full, assetPath);
    if (!j.is_object()) throw std::runtime_error(assetPath + ": a material is a JSON object");
    auto m = std::make_shared<Material>();
    if (j.contains("shader")) {
        if (!j["shader"].is_string()) throw std::runtime_error(assetPath + ": \"shader\" must be a name");
        std::string n = j["shader"].get<std::string>();
        m->shader = Shader::Find(n);
        if (!m->shader) throw std::runtime_error(assetPath + ": no shader registered as \"" + n + "\"");
    }
    // Runs fn over one optional section of the description. An absent section is skipped, while
    // one that is not an object is an error.
    auto each = [&](const char* key, auto fn) {
        if (!j.contains(key)) return;
        if (!j[key].is_object()) throw std::runtime_error(assetPath + ": \"" + key + "\" must be an object");
        for (auto it = j[key].begin(); it != j[key].end(); ++it) fn(it.key(), it.value());
    };
    each("textures", [&](const std::string& k, const json& v) {
        if (!v.is_string()) throw std::runtime_error(assetPath + ": texture " + k + " must be a path");
        // Asking for the base type leads to LoadTexture, so a material and a sprite naming the
        // same file share one texture.
        m->SetTexture(k, Assets::Load<Texture>(v.get<std::string>()));
    });
    each("floats", [&](const std::string& k, const json& v) { m->SetFloat(k, Number(v, k, assetPath)); });
    each("ints", [&](const std::string& k, const json& v) {
        // A number written as 1.0 is parsed as floating point and is refused here; it has to be
        // written as 1.
        if (!v.is_number_integer()) throw std::runtime_error(assetPath + ": " + k + " must be an integer");
        m->SetInt(k, v.get<int>());
    });
    each("colors", [&](const std::string& k, const json& v) { m->SetColor(k, ColorOf(v, k, assetPath)); });
    m->assetPath = assetPath;
    m->name = fs::path(assetPath).stem().string();
    return AsVoid(m);
}

std::shared_ptr<void> LoadMesh(const std::string& full, const std::string& assetPath) {
    json j = ReadJson(full, assetPath);
    if (!j.is_object() || !j.contains("vertices") || !j["vertices"].is_array())
        throw std::runtime_error(assetPath + ": a mesh needs \"vertices\"");
    auto m = std::make_shared<Mesh>();
    for (auto& v : j["vertices"]) {
        auto n = Numbers(v, 2, 3, "vertex", assetPath);
        m->vertices.push_back({n[0], n[1], n.size() > 2 ? n[2] : 0.0f});
    }
    if (j.contains("uv"))
        for (auto& v : j["uv"]) {
            auto n = Numbers(v, 2, 2, "uv", assetPath);
            m->uv.push_back({n[0], n[1]});
        }
    if (j.contains("colors"))
        for (auto& v : j["colors"]) m->colors.push_back(ColorOf(v, "colour", assetPath));
    if (j.contains("triangles"))
        for (auto& v : j["triangles"]) {
            if (!v.is_number_integer()) throw std::runtime_error(assetPath + ": triangle indices must be integers");
            m->triangles.push_back(v.get<int>());
        }
    // The arrays were read independently of each other, so the mesh as a whole is judged only
    // here; any text returned becomes the error.
    std::string bad = m->Validate();
    if (!bad.empty()) throw std::runtime_error(assetPath + ": " + bad);
    m->assetPath = assetPath;
    m->name = fs::path(assetPath).stem().string();
    return AsVoid(m);
}

// Nothing reads this flag. It exists so that its initialiser runs the registrations as part of
// static initialisation.
[[maybe_unused]] const bool g_registered = [] {
    Assets::RegisterLoader(typeid(Texture2D), LoadTexture2D);
    Assets::RegisterLoader(typeid(Texture), LoadTexture);
    Assets::RegisterLoader(typeid(Sprite), LoadSprite);
    Assets::RegisterLoader(typeid(Shader), LoadShader);
    Assets::RegisterLoader(typeid(Material), LoadMaterial);
    Assets::RegisterLoader(typeid(Mesh), LoadMesh);
    return true;
}();

}  // namespace

std::string ShaderNameFromPath(const std::string& assetPath) {
    fs::path p(assetPath);
    // generic_string() gives forward slashes on every platform, which the prefix test below and
    // names such as "Game/Brush" depend on. Only the last extension is removed.
    std::string s = (p.parent_path() / p.stem()).generic_string();
    if (s.starts_with("shaders/")) s = s.substr(8);
    return s;
}

}  // namespace engine::draw

// Media assets are named by scene data too (as field types); their own loaders
// above read their files.
namespace engine {
namespace {
// Registers T, then sets B as the base type on the record that Add returns. The constant true lets
// calls be chained with && without stopping early.
template <class T, class B>
bool RegisterMedia(const char* name) {
    TypeRegistry::Register<T>(name);
    TypeRegistry::Add(name, std::type_index(typeid(T))).baseType = std::type_index(typeid(B));
    return true;
}
// && evaluates left to right, so Texture is registered before the two types that name it as their
// base.
[[maybe_unused]] const bool kMediaRegistered = RegisterMedia<Texture, Asset>("Texture") &&
                                               RegisterMedia<Texture2D, Texture>("Texture2D") &&
                                               RegisterMedia<RenderTexture, Texture>("RenderTexture") &&
                                               RegisterMedia<Material, Asset>("Material") &&
                                               RegisterMedia<Shader, Asset>("Shader") &&
                                               RegisterMedia<Sprite, Asset>("Sprite") &&
                                               RegisterMedia<Mesh, Asset>("Mesh");
}  // namespace
}  // namespace engine
