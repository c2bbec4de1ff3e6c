/*
 * Keeps the shaders by name and fills in their descriptions. ShaderDesc's methods return the
 * description itself so that declarations can be chained, and Register and Find share one map,
 * which holds the built-ins from its first use.
 */
#include "engine/draw/Shader.h"

#include <map>

namespace engine {

namespace {
using ShaderMap = std::map<std::string, std::shared_ptr<Shader>>;
ShaderMap MakeBuiltins();
// Built-ins are in place on first use, whatever the order of start-up.
ShaderMap& Registry() {
    // Built once, on the first call, so Register and Find also work from other files' static
    // initialisers.
    static ShaderMap r = MakeBuiltins();
    return r;
}
}  // namespace

ShaderDesc ShaderDesc::Textured(draw::Swizzle swizzle) {
    ShaderDesc d;
    d.textured = true;
    d.swizzle = swizzle;
    d.Texture("_MainTex").ColorProperty("_Color", Color::white());
    return d;
}

ShaderDesc ShaderDesc::Custom(PixelProgram program) {
    ShaderDesc d;
    d.program = std::move(program);
    return d;
}

ShaderDesc& ShaderDesc::Texture(std::string n) {
    properties.push_back({std::move(n), ShaderPropertyType::Texture, 0, Color::white()});
    return *this;
}
ShaderDesc& ShaderDesc::Float(std::string n, float def) {
    properties.push_back({std::move(n), ShaderPropertyType::Float, def, Color::white()});
    return *this;
}
ShaderDesc& ShaderDesc::Int(std::string n, int def) {
    // Defaults share one float field, so whole numbers are exact only up to 16,777,216 in size.
    properties.push_back({std::move(n), ShaderPropertyType::Int, static_cast<float>(def), Color::white()});
    return *this;
}
ShaderDesc& ShaderDesc::ColorProperty(std::string n, Color def) {
    properties.push_back({std::move(n), ShaderPropertyType::Color, 0, def});
    return *this;
}

std::shared_ptr<Shader> Shader::Register(const std::string& n, ShaderDesc desc) {
    auto& r = Registry();
    auto it = r.find(n);
    if (it != r.end()) {
        // Changes the existing object instead of the map entry, so materials holding this shader
        // need no update.
        it->second->desc_ = std::move(desc);
        return it->second;
    }
    auto s = std::make_shared<Shader>(n, std::move(desc));
    r[n] = s;
    return s;
}

std::shared_ptr<Shader> Shader::Find(const std::string& n) {
    auto& r = Registry();
    auto it = r.find(n);
    return it == r.end() ? nullptr : it->second;
}

std::vector<std::string> Shader::Names() {
    std::vector<std::string> out;
    for (auto& [n, s] : Registry()) out.push_back(n);
    return out;
}

// The pointer reaches into desc_ and lasts only until Register replaces that description. With
// duplicate names the first one wins.
const ShaderProperty* Shader::FindProperty(const std::string& n) const {
    for (auto& p : desc_.properties)
        if (p.name == n) return &p;
    return nullptr;
}

namespace {
// Fills a local map directly: calling Register here would re-enter Registry while its static is
// still being initialised.
ShaderMap MakeBuiltins() {
    ShaderMap m;
    auto add = [&m](const char* n, ShaderDesc d) { m[n] = std::make_shared<Shader>(n, std::move(d)); };
    add(Shader::kSprite, ShaderDesc::Textured().Blend(BlendState::Alpha()));
    add(Shader::kUnlit, ShaderDesc::Textured());
    add(Shader::kAdditive, ShaderDesc::Textured().Int("_BlendOp", 0).Blend(BlendState::Additive("_BlendOp")));
    return m;
}
}  // namespace

}  // namespace engine
