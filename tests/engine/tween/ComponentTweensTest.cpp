/*
 * Runs tweens that change one property of a component, such as alpha, colour, fill or camera size,
 * and checks them against values worked out for whole frames. The fixture steps a harness scene,
 * so a tween of 0.5 s is halfway after two frames and finished after four. The second test covers
 * lifetime: a tween belongs to the component it was given, and ends when that component is killed
 * as a target or destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tw = engine::tween;
using engine::Color;
using tw::Ease;

namespace {

// Frames of 1/8 s; every tween below takes 0.5 s, Linear.
class ComponentTweens : public ::testing::Test {
protected:
    engine::testing::Harness h{{.frameStep = 0.125f}};
    // Declared after h because its initialiser uses h; members are built in the order they are
    // declared.
    engine::Scene& scene = h.NewScene("ComponentTweens");
    template <class T>
    T& Make(const char* name) {
        return scene.CreateObject(name).AddComponent<T>();
    }
};

TEST_F(ComponentTweens, EachPropertyGoesToItsEnd) {
    auto& sprite = Make<engine::SpriteRenderer>("Sprite");
    auto& image = Make<engine::Image>("Image");
    auto& text = Make<engine::Text>("Text");
    auto& group = Make<engine::CanvasGroup>("Group");
    auto& camera = Make<engine::Camera>("Camera");
    sprite.color = {1, 0.5f, 0.25f, 1};
    text.color = {0, 0, 0, 1};
    image.fillAmount = 1;
    tw::Fade(sprite, 0, 0.5f).SetEase(Ease::Linear);
    tw::Color(image, {0, 0, 1, 0.5f}, 0.5f).SetEase(Ease::Linear);
    // A second tween on the same image: colour and fill run side by side without replacing each
    // other.
    tw::FillAmount(image, 0.25f, 0.5f).SetEase(Ease::Linear);
    tw::Fade(text, 0.5f, 0.5f).SetEase(Ease::Linear);
    tw::Fade(group, 0, 0.5f).SetEase(Ease::Linear);
    tw::OrthoSize(camera, 3, 0.5f).SetEase(Ease::Linear);
    h.StepFrames(2);
    EXPECT_EQ(sprite.color, (Color{1, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ(image.color, (Color{0.5f, 0.5f, 1, 0.75f}));
    // Halfway from 1 to 0.25: 1 - 0.75 × 0.5 = 0.625.
    EXPECT_FLOAT_EQ(image.fillAmount, 0.625f);
    EXPECT_FLOAT_EQ(text.color.a, 0.75f);
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 4.0f);
    // A fade owns the alpha only: a colour set meanwhile stays.
    sprite.color.r = 0.2f;
    h.StepFrames(2);
    // Red keeps the 0.2 set in mid-tween, while alpha still reaches 0.
    EXPECT_EQ(sprite.color, (Color{0.2f, 0.5f, 0.25f, 0}));
    EXPECT_EQ(image.color, (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(image.fillAmount, 0.25f);
    EXPECT_EQ(text.color, (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_EQ(camera.orthographicSize, 3.0f);
    EXPECT_EQ(tw::ActiveCount(), 0);
}

TEST_F(ComponentTweens, TheComponentIsTheTarget) {
    auto& image = Make<engine::Image>("Image");
    auto& group = Make<engine::CanvasGroup>("Group");
    bool called = false;
    auto fill = tw::FillAmount(image, 0, 0.5f).OnKill([&] { called = true; });
    auto fade = tw::Fade(group, 0, 0.5f);
    h.StepFrames(1);
    // Killed through the component, not through its object's transform.
    EXPECT_EQ(tw::Kill(group.transform()), 0);
    // Kill returns how many tweens it ended, so 1 shows that the image's tween was not counted.
    EXPECT_EQ(tw::Kill(group), 1);
    EXPECT_FALSE(fade.IsActive());
    // The image alone is destroyed; its tween goes quietly.
    engine::Destroy(image);
    // Runs past the 0.5 s end, so the fill tween would have finished by now had it outlived its
    // image.
    h.StepFrames(4);
    EXPECT_FALSE(fill.IsActive());
    EXPECT_FALSE(called);
}

}  // namespace
