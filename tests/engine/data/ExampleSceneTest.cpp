// The example scene of the content folder loads by name and runs.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"

// Loads the scene named Example, then reaches its objects by name, from the camera to the sponge's
// child. Invoking the button's onClick stands in for a press and must show the foam and hide the
// label. Ten frames run on each side of that press, and the harness log must end without errors.
TEST(ExampleScene, LoadsByNameAndItsButtonIsWired) {
    engine::testing::Harness h;
    engine::SceneManager::LoadScene("Example");
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Example") << h.log().Dump();
    h.StepFrames(10);

    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->orthographicSize, 5.0f);
    engine::GameObject* play = engine::GameObject::Find("Play Button");
    ASSERT_NE(play, nullptr);
    ASSERT_NE(engine::GameObject::Find("Speaker")->GetComponent<engine::AudioSource>(), nullptr);
    engine::GameObject* label = engine::GameObject::Find("Label");
    ASSERT_NE(label, nullptr);
    engine::GameObject* sponge = engine::GameObject::Find("Sponge");
    ASSERT_EQ(sponge->transform().childCount(), 1);
    // Foam is reached through its parent, and this same reference must see the change after the
    // press.
    engine::GameObject& foam = sponge->transform().GetChild(0)->gameObject();
    EXPECT_FALSE(foam.activeSelf());

    play->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(foam.activeSelf());
    EXPECT_FALSE(label->activeSelf());
    h.StepFrames(10);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
}
