#pragma once
// A shader and its property values. Values not set on the material read as
// the shader's declared defaults (or zero / white / none).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw/Shader.h"
#include "engine/draw/Texture.h"

namespace engine {

class Material : public Asset {
public:
    Material() = default;
    explicit Material(std::shared_ptr<Shader> s) : shader(std::move(s)) {}
    // Copies the shader and every value (textures stay shared).
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::shared_ptr<Shader> shader;

    // The shader declares it; without a shader, a value was set.
    bool HasProperty(const std::string& name) const;

    void SetTexture(const std::string& name, std::shared_ptr<Texture> t);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    // No reference count traffic, for pixel programs.
    Texture* FindTexture(const std::string& name) const;

    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;
    // Ints are stored as floats, as shaders see them.
    void SetInt(const std::string& name, int v) { SetFloat(name, static_cast<float>(v)); }
    int GetInt(const std::string& name) const { return Mathf::RoundToInt(GetFloat(name)); }
    void SetInteger(const std::string& name, int v) { SetInt(name, v); }
    int GetInteger(const std::string& name) const { return GetInt(name); }

    void SetColor(const std::string& name, Color c);
    Color GetColor(const std::string& name) const;

    // "_MainTex" and "_Color".
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }

    // The shader's blend state with the op taken from the material where
    // the shader names an op property. Opaque without a shader.
    BlendState blendState() const;

    // Bumped by every change of a value.
    uint64_t version() const { return version_; }

private:
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> textures_;
    std::vector<std::pair<std::string, float>> numbers_;
    std::vector<std::pair<std::string, Color>> colors_;
    uint64_t version_ = 0;
};

}  // namespace engine
