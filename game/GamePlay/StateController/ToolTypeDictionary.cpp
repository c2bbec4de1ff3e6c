/*
 * Converts a step's tool table between scene data and a map. Reading accepts an object or an array
 * of pairs, and both shapes pass through ReadEntry; writing produces an object.
 */
#include "game/GamePlay/StateController/ToolTypeDictionary.h"

namespace {

using Tools = engine::Ref<engine::GameObject>;

void ReadEntry(ToolTypeDictionary& m, const engine::Json& key, const engine::Json& value, engine::ReadContext& ctx) {
    ToolType kind{};
    engine::FieldCodec<ToolType>::Read(kind, key, ctx);
    Tools tool;
    engine::FieldCodec<Tools>::Read(tool, value, ctx);
    // emplace keeps the first entry and returns false for a repeat, so two "Broom" pairs end in
    // this failure.
    if (!m.emplace(kind, tool).second) ctx.Fail("the tool kind " + key.dump() + " is given twice");
}

}  // namespace

void engine::FieldCodec<ToolTypeDictionary>::Read(ToolTypeDictionary& out, const engine::Json& v,
                                                  engine::ReadContext& ctx) {
    ToolTypeDictionary m;
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            // The path holds the current entry's place while it is read and is popped afterwards,
            // so errors can name it.
            ctx.path.push_back(it.key());
            ReadEntry(m, engine::Json(it.key()), it.value(), ctx);
            ctx.path.pop_back();
        }
    } else if (v.is_array()) {
        for (size_t i = 0; i < v.size(); ++i) {
            const engine::Json& pair = v[i];
            ctx.path.push_back(engine::detail::IndexSegment(i));
            // A pair such as ["Broom"] has size 1 and is reported here, ahead of the reads of
            // pair[0] and pair[1].
            if (!pair.is_array() || pair.size() != 2) engine::detail::WrongKind(ctx, "a [kind, tool] pair", pair);
            ReadEntry(m, pair[0], pair[1], ctx);
            ctx.path.pop_back();
        }
    } else {
        engine::detail::WrongKind(ctx, "a table of tool kinds", v);
    }
    // The output is replaced only after the whole table has been read.
    out = std::move(m);
}

engine::Json engine::FieldCodec<ToolTypeDictionary>::Write(const ToolTypeDictionary& v, engine::WriteContext& ctx) {
    engine::Json o = engine::Json::object();
    for (auto& [kind, tool] : v) {
        const engine::Json k = engine::FieldCodec<ToolType>::Write(kind, ctx);
        // Object keys must be strings, so a kind written as the number 3 becomes the key "3".
        o[k.is_string() ? k.get<std::string>() : k.dump()] = engine::FieldCodec<Tools>::Write(tool, ctx);
    }
    return o;
}
