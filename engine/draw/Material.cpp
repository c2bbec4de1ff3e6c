/*
 * Keeps property values in three small name-value lists, one each for textures, numbers and
 * colours, searched linearly by FindIn and written by SetIn. Number and colour reads try the
 * material first, then the shader's declaration, then a fixed fallback; texture reads stop at the
 * material.
 */
#include "engine/draw/Material.h"

namespace engine {

namespace {
template <class V>
const V* FindIn(const std::vector<std::pair<std::string, V>>& list, const std::string& name) {
    for (auto& [n, v] : list)
        if (n == name) return &v;
    // A found pointer aims into the vector, so it must not be kept across a SetIn that may append.
    return nullptr;
}
template <class V>
void SetIn(std::vector<std::pair<std::string, V>>& list, const std::string& name, V value) {
    for (auto& [n, v] : list)
        if (n == name) {
            // Overwriting in place keeps each name unique within its list.
            v = std::move(value);
            return;
        }
    list.emplace_back(name, std::move(value));
}
}  // namespace

bool Material::HasProperty(const std::string& name) const {
    // With a shader, its declarations alone decide, even if a value of that name was set here.
    if (shader) return shader->HasProperty(name);
    return FindIn(textures_, name) || FindIn(numbers_, name) || FindIn(colors_, name);
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> t) {
    SetIn(textures_, name, std::move(t));
    // Goes up even when the same texture is set again.
    ++version_;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto* t = FindIn(textures_, name);
    return t ? *t : nullptr;
}

Texture* Material::FindTexture(const std::string& name) const {
    auto* t = FindIn(textures_, name);
    return t ? t->get() : nullptr;
}

void Material::SetFloat(const std::string& name, float v) {
    SetIn(numbers_, name, v);
    ++version_;
}

float Material::GetFloat(const std::string& name) const {
    if (auto* v = FindIn(numbers_, name)) return *v;
    if (shader)
        if (auto* p = shader->FindProperty(name)) return p->number;
    return 0.0f;
}

void Material::SetColor(const std::string& name, Color c) {
    SetIn(colors_, name, c);
    ++version_;
}

Color Material::GetColor(const std::string& name) const {
    if (auto* v = FindIn(colors_, name)) return *v;
    if (shader)
        if (auto* p = shader->FindProperty(name)) return p->color;
    return Color::white();
}

BlendState Material::blendState() const {
    if (!shader) return BlendState::Opaque();
    BlendState b = shader->desc().blend;
    if (!b.opProperty.empty()) {
        int op = GetInt(b.opProperty);
        // A stored 2 selects op 2; 7 is out of range and leaves the shader's own op.
        if (op >= 0 && op <= 4) b.op = static_cast<BlendOp>(op);
    }
    return b;
}

}  // namespace engine
