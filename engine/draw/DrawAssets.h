#pragma once
// Asset loaders of the drawing module, registered with engine::Assets at
// start-up (nothing to call). What each type loads from:
//
//   Texture2D, Texture   .png (or .jpg, .bmp, .tga)
//   Sprite               an image (whole texture, pivot centre, 100 pixels
//                        per unit) or a JSON description, see Sprite.h
//   Material             JSON: {"shader": "Game/Mask",
//                               "textures": {"_MainTex": "textures/a.png"},
//                               "floats": {"_Cutoff": 0.3}, "ints": {"_BlendOpValue": 0},
//                               "colors": {"_Color": [1, 1, 1, 1]}}
//   Shader               a registered shader named by the asset path less
//                        its extension and any leading "shaders/"
//                        ("shaders/Game/Brush.shader" is "Game/Brush"), or
//                        by {"name": "..."} inside the file when it exists
//   Mesh                 JSON: {"vertices": [[x, y, z], ...], "uv": [[u, v], ...],
//                               "colors": [[r, g, b, a], ...], "triangles": [0, 1, 2, ...]}
//
// Loaders throw std::runtime_error naming the path when they fail.
#include <string>

namespace engine::draw {
// The shader name an asset path stands for (see above), without looking it up.
std::string ShaderNameFromPath(const std::string& assetPath);
}  // namespace engine::draw
