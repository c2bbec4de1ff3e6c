#pragma once
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/GamePlay/StateController/ToolType.h"

// A step's tools by kind: an ordinary map at run time, filled by the scene
// data as {"Broom": {"ref": "broom"}, ...} or [["Broom", {"ref": "broom"}], ...].
// A kind given twice is an error of the scene data.
class ToolTypeDictionary : public std::map<ToolType, engine::Ref<engine::GameObject>> {
public:
    using std::map<ToolType, engine::Ref<engine::GameObject>>::map;
};

template <>
struct engine::FieldCodec<ToolTypeDictionary> {
    static void Read(ToolTypeDictionary& out, const engine::Json& v, engine::ReadContext& ctx);
    static engine::Json Write(const ToolTypeDictionary& v, engine::WriteContext& ctx);
};
