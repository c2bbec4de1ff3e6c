/*
 * Builds physics components from JSON in the steps a scene loader takes. TypeRegistry turns a type
 * name into a descriptor, the descriptor creates the component, and each JSON key picks the field
 * reader that writes its value. A table pairs the type name and JSON text with a check on the
 * finished component, which is then attached to an object in a running world.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Context for data that holds no references: both lookups give null. Fail may not return, so it
// throws, and a reader that rejects a value ends the test instead of carrying on with a half-read
// component.
struct NoRefs : ReadContext {
    Object* ResolveRef(const Json&, const TypeDesc*) override { return nullptr; }
    std::shared_ptr<void> ResolveAsset(const Json&, std::type_index) override { return nullptr; }
    [[noreturn]] void Fail(const std::string& message) override { throw LoadError(message); }
};

}  // namespace

// Scene files name the components and fields as the game does; the fields
// written by hand (not plain members) are the ones worth reading back.
TEST(PhysicsSceneData, ComponentsAreMadeAndReadByName) {
    struct Case {
        const char* type;
        const char* json;
        std::function<void(Component&)> check;
    } cases[] = {
        {"BoxCollider2D", R"({"size": [2, 3], "offset": [1, 0], "isTrigger": true})",
         [](Component& c) {
             auto& b = dynamic_cast<BoxCollider2D&>(c);
             EXPECT_EQ(b.size, Vector2(2, 3));
             EXPECT_EQ(b.offset, Vector2(1, 0));
             EXPECT_TRUE(b.isTrigger);
         }},
        {"CircleCollider2D", R"({"radius": 0.25})",
         [](Component& c) { EXPECT_FLOAT_EQ(dynamic_cast<CircleCollider2D&>(c).radius, 0.25f); }},
        {"PolygonCollider2D", R"({"points": [[0, 0], [1, 0], [0, 1]]})",
         [](Component& c) {
             auto& p = dynamic_cast<PolygonCollider2D&>(c);
             // The plain "points" form fills a single path. A failed ASSERT here leaves only this
             // lambda, so the later cases still run.
             ASSERT_EQ(p.pathCount(), 1);
             EXPECT_EQ(p.points(), (std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}}));
         }},
        {"PolygonCollider2D", R"({"paths": [[[0, 0], [1, 0], [0, 1]], [[2, 2], [3, 2], [2, 3]]]})",
         [](Component& c) { EXPECT_EQ(dynamic_cast<PolygonCollider2D&>(c).pathCount(), 2); }},
        {"Rigidbody2D", R"({"bodyType": "Kinematic", "mass": 0.2, "gravityScale": 0, "simulated": false})",
         [](Component& c) {
             auto& rb = dynamic_cast<Rigidbody2D&>(c);
             EXPECT_TRUE(rb.isKinematic());
             EXPECT_FLOAT_EQ(rb.mass, 0.2f);
             EXPECT_FLOAT_EQ(rb.gravityScale, 0);
             EXPECT_FALSE(rb.simulated());
         }},
        {"Rigidbody2D", R"({"bodyType": "Static", "isKinematic": true})",
         [](Component& c) { EXPECT_EQ(dynamic_cast<Rigidbody2D&>(c).bodyType, RigidbodyType2D::Kinematic); }},
    };
    engine::testing::Harness h;
    auto& s = h.NewScene("Data");
    NoRefs ctx;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const TypeDesc* desc = TypeRegistry::Find(c.type);
        ASSERT_NE(desc, nullptr);
        ASSERT_TRUE(desc->createComponent);
        std::unique_ptr<Component> comp = desc->createComponent();
        Json data = Json::parse(c.json);
        // Fields are applied one at a time, so one can override another: the last case gives both
        // bodyType Static and isKinematic true and must end up Kinematic.
        for (auto it = data.begin(); it != data.end(); ++it) {
            const FieldInfo* f = desc->FindField(it.key());
            ASSERT_NE(f, nullptr) << it.key();
            f->read(comp.get(), it.value(), ctx);
        }
        // The check comes before the move below, which empties comp, and sees only what the field
        // readers wrote.
        c.check(*comp);
        // Attached the way a loader does, it takes part in the world.
        s.CreateObject(c.type).AddComponent(std::move(comp), desc->hookMask);
    }
    // The abstract side of the registry: Collider2D can be found and serves as a base for IsA, but
    // has no creator, so data cannot make one by name.
    const TypeDesc* base = TypeRegistry::Find("Collider2D");
    ASSERT_NE(base, nullptr);
    EXPECT_FALSE(base->createComponent);
    EXPECT_TRUE(TypeRegistry::Find("BoxCollider2D")->IsA(*base));
    h.StepFrames(2);
}
