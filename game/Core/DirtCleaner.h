#pragma once
#include <memory>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/CommandBuffer.h"
#include "engine/draw/Material.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Texture.h"

// A self-contained brush: while the pointer is held it paints a 64 x 64
// pixel stamp of brushTexture into dirtMask under the pointer. The mask
// covers the world rectangle x -5…5, y -3…3.
class DirtCleaner : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCamera;
    std::shared_ptr<engine::RenderTexture> dirtMask;
    std::shared_ptr<engine::Material> brushMaterial;
    std::shared_ptr<engine::Texture> brushTexture;

    void Update() override;

    static void Reflect(engine::TypeInfo<DirtCleaner>& t);

private:
    std::shared_ptr<engine::Mesh> quad_;
    engine::CommandBuffer commands_{"DirtCleaner"};
};
