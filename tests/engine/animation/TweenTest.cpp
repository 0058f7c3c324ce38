/*
 * Lets tweens change objects and plain values over simulated time and checks positions and
 * completion calls at chosen moments. Covered are sequences, the ways a tween can end, and paths.
 */
#include "engine/animation/Tween.h"

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using TweenTest = EngineTest;

// The first move fills second 0 to 1 and the second 1 to 2, with the scale joined to its start.
// The inserted tween runs from 0.5 to 2.5 and so sets the total length. The object is inactive
// throughout, which must not hold the tweens up.
TEST_F(TweenTest, ASequenceStartsEachPartFromWhereTheLastLeftOff) {
    const auto object = SceneObject::Create("card");
    object->SetActive(false);
    float value = 2;
    int completions = 0;
    const Tween flight = Tween::Sequence()
                             .Append(Tween::Move(object, {4, 0, 0}, 1))
                             .Append(Tween::Move(object, {4, 8, 0}, 1).SetEase(EaseType::Lerp))
                             .Join(Tween::Scale(object, 3, 0.5f))
                             .Insert(0.5f, Tween::To(
                                               this, [&] { return value; }, [&](float v) { value = v; }, 0.1f, 2))
                             .OnComplete({this, [&] { ++completions; }})
                             .Pause();
    Seconds(1);
    EXPECT_EQ(object->Position(), Vec3(0));
    flight.Play();
    Seconds(0.5);
    // Without a chosen ease, half the time covers three quarters of the way: 4 * 0.75 = 3.
    EXPECT_NEAR(object->Position().x, 3, 1e-3f);
    Seconds(1.1);
    // The second move is linear and 0.6 seconds old: 8 * 0.6 = 4.8.
    EXPECT_NEAR(glm::distance(object->Position(), Vec3(4, 4.8f, 0)), 0, 1e-3f);
    EXPECT_EQ(object->LocalScale(), Vec3(3));
    EXPECT_EQ(completions, 0);
    Seconds(0.9);
    EXPECT_EQ(value, 0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(flight.IsActive());
}

TEST_F(TweenTest, KillingCompletingAndLosingTheTarget) {
    const auto object = SceneObject::Create("button");
    int completions = 0;
    const auto grow = [&](float scale) {
        return Tween::Scale(object, scale, 1).OnComplete({this, [&] { ++completions; }});
    };
    grow(2).Kill();
    Seconds(2);
    EXPECT_EQ(object->LocalScale(), Vec3(1));

    const Tween both = Tween::Sequence().Append(grow(2)).Append(grow(5));
    both.Complete();
    // Completing again must not repeat the two callbacks, one from each part.
    both.Complete();
    EXPECT_EQ(object->LocalScale(), Vec3(5));
    EXPECT_EQ(completions, 2);

    const Tween orphan = grow(7);
    Frames(3);
    // A tween whose target is gone ends without reporting completion.
    object->Destroy();
    Seconds(2);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(completions, 2);
}

// After the delay, half the time remains for the path at the first check, and its middle point is
// reached just then.
TEST_F(TweenTest, APathPassesThroughItsPointsWhateverTheTimeScale) {
    const auto object = SceneObject::Create("coin");
    Time::SetScale(0);
    Tween::Path(object, {{1, 1, 0}, {2, 0, 0}}, 1).SetEase(EaseType::Lerp).SetDelay(0.5f).SetUnscaled();
    Seconds(1);
    EXPECT_NEAR(glm::distance(object->Position(), Vec3(1, 1, 0)), 0, 1e-3f);
    Seconds(0.5);
    EXPECT_EQ(object->Position(), Vec3(2, 0, 0));
}

}  // namespace
}  // namespace engine
