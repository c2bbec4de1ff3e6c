#pragma once
// Shaders are named C++ pixel programs registered at start-up:
//
//   engine::ShaderDesc d = engine::ShaderDesc::Textured(engine::draw::Swizzle{3, 3, 3, 3});
//   d.blend = engine::BlendState::Additive("_BlendOpValue");
//   engine::Shader::Register("Game/Brush", d);
//   ...
//   auto mat = std::make_shared<engine::Material>(engine::Shader::Find("Game/Brush"));
//
// A program computes the colour of one fragment; the blend state then
// combines it with the target. The built-in textured program (sample of
// "_MainTex" by the fragment's uv, channels swizzled, times vertex colour,
// times "_Color") lets the rasteriser take integer fast paths.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Kernels.h"

namespace engine {

class Material;
class Texture;

// Numbering as game materials store it in an int property.
enum class BlendOp { Add = 0, Subtract = 1, ReverseSubtract = 2, Min = 3, Max = 4 };
enum class BlendFactor {
    Zero, One, SrcColor, OneMinusSrcColor, SrcAlpha, OneMinusSrcAlpha,
    DstColor, OneMinusDstColor, DstAlpha, OneMinusDstAlpha
};

// result = op(src * srcFactor, dst * dstFactor); Subtract is src - dst,
// ReverseSubtract dst - src. Every channel is clamped to 0…1 and stored as
// 8 bits (rounded).
struct BlendState {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::Zero;
    BlendOp op = BlendOp::Add;
    // When not empty, the material's int property of this name picks op.
    std::string opProperty;

    static BlendState Opaque() { return {}; }
    static BlendState Alpha() { return {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, BlendOp::Add, {}}; }
    // One, One: with op Add, dst + src; with ReverseSubtract, dst - src.
    static BlendState Additive(std::string opProperty = {}) {
        return {BlendFactor::One, BlendFactor::One, BlendOp::Add, std::move(opProperty)};
    }
};

enum class ShaderPropertyType { Texture, Float, Int, Color };

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    float number = 0;              // Float and Int defaults
    Color color = Color::white();  // Color default
};

// What a pixel program sees of one fragment.
struct Fragment {
    Vector2 uv;          // interpolated texture coordinate
    Color color;         // interpolated vertex colour
    int x = 0, y = 0;    // target pixel (0, 0 lower-left)
};
using PixelProgram = std::function<Color(const Fragment&, const Material&)>;

struct ShaderDesc {
    std::vector<ShaderProperty> properties;
    BlendState blend;
    // The built-in textured program when `textured`, else `program`.
    bool textured = false;
    draw::Swizzle swizzle = draw::kSwizzleRGBA;
    PixelProgram program;

    // Declares "_MainTex" and "_Color" (white).
    static ShaderDesc Textured(draw::Swizzle swizzle = draw::kSwizzleRGBA);
    static ShaderDesc Custom(PixelProgram program);

    ShaderDesc& Texture(std::string name);
    ShaderDesc& Float(std::string name, float def = 0);
    ShaderDesc& Int(std::string name, int def = 0);
    ShaderDesc& ColorProperty(std::string name, Color def = Color::white());
    ShaderDesc& Blend(BlendState b) { blend = std::move(b); return *this; }
};

class Shader : public Asset {
public:
    // Registers (or replaces the program of) the shader of that name; every
    // holder of the old one sees the new program.
    static std::shared_ptr<Shader> Register(const std::string& name, ShaderDesc desc);
    // nullptr when no shader has that name.
    static std::shared_ptr<Shader> Find(const std::string& name);
    static std::vector<std::string> Names();

    // Built in: "Engine/Sprite" (textured, alpha blend), "Engine/Unlit"
    // (textured, opaque), "Engine/Additive" (textured, one-one, op from the
    // int property "_BlendOp").
    static constexpr const char* kSprite = "Engine/Sprite";
    static constexpr const char* kUnlit = "Engine/Unlit";
    static constexpr const char* kAdditive = "Engine/Additive";

    explicit Shader(std::string n, ShaderDesc d) : desc_(std::move(d)) { name = std::move(n); }
    const ShaderDesc& desc() const { return desc_; }
    const ShaderProperty* FindProperty(const std::string& propertyName) const;
    bool HasProperty(const std::string& propertyName) const { return FindProperty(propertyName) != nullptr; }

private:
    ShaderDesc desc_;
};

}  // namespace engine
