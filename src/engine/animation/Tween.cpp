/*
 * Moves values over time by way of shared runs that one runner advances in the tween phase.
 * `Custom` and `Sequence` register a run at once; each step adds the frame's time to it and seeks
 * it to the total. A sequence hands the seek down to its parts, which the runner drops once they
 * are inserted. Handles share the run with the runner, so a setter takes effect on it directly
 * until the run has ended.
 */
#include "engine/animation/Tween.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Services.h"
#include "engine/base/Time.h"

namespace engine {

/// One tween or sequence; a sequence is the one without `begin`.
struct TweenRun {
    // `start` counts from the end of the sequence's own delay; the delay of the part itself comes
    // on top.
    struct Part {
        float start = 0;
        std::shared_ptr<TweenRun> run;
    };

    /// Sums of frame times fall a little short of the round lengths they should reach.
    static constexpr float slackSeconds = 1e-4f;

    float End() const { return delay + seconds; }

    // Takes an absolute time with the delay included. Until the delay has passed nothing happens,
    // so the start value is not read before then.
    void Seek(float time) {
        if (ended || time < delay) return;
        time -= delay;
        // With the slack, a run of 0.5 seconds completes from 0.4999 on. A run of zero seconds is
        // complete at once, which keeps the division below from a zero divisor.
        const bool complete = time >= seconds - slackSeconds;
        if (begin) {
            // Comes before the step, which reaches into the target.
            if (!target.IsAlive()) return Kill();
            if (!step) step = begin();
            step(complete ? 1 : Easing::Ease(ease, time / seconds));
        } else {
            // By index and by copy: a completion may add parts to the sequence, or kill it.
            for (size_t index = 0; index < parts.size() && !ended; ++index) {
                const Part part = parts[index];
                // In a sequence at 1.25 a part that starts at 1 is sought to 0.25. When the
                // sequence completes, each part goes to its own end instead, so that the slack
                // leaves none unfinished.
                part.run->Seek(complete ? part.run->End() : time - part.start);
            }
        }
        // `ended` is set before the callback, so completing the run again from inside it does
        // nothing. A run that was killed by its own step or parts finds the flag already set and
        // skips the callback.
        if (complete && !std::exchange(ended, true)) Guarded("Tween completion", onComplete);
    }

    // Setting `ended` also stops the loop in `Seek` when a part's callback kills its sequence.
    void Kill() {
        ended = true;
        for (const Part& part : parts) part.run->Kill();
    }

    // Left unset for a sequence, which does not check it.
    Lifetime target;
    std::function<Tween::Step()> begin;
    Tween::Step step;
    std::vector<Part> parts;
    Callback<> onComplete;
    float seconds = 0;
    float delay = 0;
    // Time added by the runner, delay included. It is kept over a pause, so the run goes on from
    // there.
    float elapsed = 0;
    // Where `Join` puts its part: the start of the part appended last, or 0 before any.
    float lastAppendedAt = 0;
    EaseType ease = EaseType::OutQuad;
    bool unscaled = false;
    bool paused = false;
    // The sequence seeks this run, so the runner must not advance it as well.
    bool nested = false;
    bool ended = false;
};

namespace {

/// Advances the tweens that are in no sequence. A paused one is kept only by its handles, so that it cannot leak.
class TweenRunner : public Owner {
public:
    TweenRunner() { Engine::On(FramePhase::Tweens).Add(this, &TweenRunner::Step); }

    void Add(const std::shared_ptr<TweenRun>& run) {
        // A run that is paused and played again between two steps is still listed; a second entry
        // would advance it twice a frame.
        if (std::ranges::find(runs, run) == runs.end()) runs.push_back(run);
    }

private:
    void Step() {
        // Runs that are added by a callback during the loop wait for the next step.
        const size_t count = runs.size();
        for (size_t index = 0; index < count; ++index) {
            // Holds the run itself, because a callback may add others and so move the vector's
            // storage.
            const std::shared_ptr<TweenRun> run = runs[index];
            if (run->nested || run->paused) continue;
            run->elapsed += run->unscaled ? Time::UnscaledDelta() : Time::Delta();
            if (!Guarded("Tween", [&] { run->Seek(run->elapsed); })) run->Kill();
        }
        // Dropped only after the loop, so that the indices hold. A paused run comes back through
        // `Play`.
        std::erase_if(runs, [](const auto& run) { return run->ended || run->nested || run->paused; });
    }

    std::vector<std::shared_ptr<TweenRun>> runs;
};

/// The point at `t` in 0..1 of a Catmull-Rom curve through the points, each stretch taking time by its length.
Vec3 PointOnPath(const std::vector<Vec3>& points, float t) {
    // Needs at least one point, which `Path` ensures by putting the object's position in front.
    if (t >= 1 || points.size() < 2) return points.back();
    float total = 0;
    for (size_t index = 1; index < points.size(); ++index) total += glm::distance(points[index - 1], points[index]);
    float rest = std::max(t, 0.0f) * total;
    size_t from = 0;
    // Finds the stretch and the distance left within it. With stretches of 3 and 1, `t` = 0.875
    // gives 3.5 of 4, so the second stretch is taken with 0.5 left. The bound keeps `from + 1` a
    // valid index.
    for (; from + 2 < points.size() && rest > glm::distance(points[from], points[from + 1]); ++from) {
        rest -= glm::distance(points[from], points[from + 1]);
    }
    // The first and last stretches lack an outer neighbour, so the end point itself stands in for
    // it.
    const Vec3& before = points[from > 0 ? from - 1 : 0];
    const Vec3& a = points[from];
    const Vec3& b = points[from + 1];
    const Vec3& after = points[std::min(from + 2, points.size() - 1)];
    const float u = InverseLerp(0, glm::distance(a, b), rest);
    return a +
           0.5f * u *
               (b - before + u * (2.0f * before - 5.0f * a + 4.0f * b - after + u * (3.0f * (a - b) + after - before)));
}

Tween Change(const Tween& tween, const std::shared_ptr<TweenRun>& run, auto change) {
    if (run && !run->ended) change(*run);
    return tween;
}

}  // namespace

// Setting `begin` is what turns the new sequence into a tween. A negative length becomes zero.
Tween Tween::Custom(Lifetime target, float seconds, std::function<Step()> begin) {
    Tween tween = Sequence();
    tween.run->target = target;
    tween.run->seconds = std::max(seconds, 0.0f);
    tween.run->begin = std::move(begin);
    return tween;
}

Tween Tween::Move(Ref<SceneObject> object, Vec3 worldPosition, float seconds) {
    return To(
        object, [=] { return object->Position(); }, [=](Vec3 value) { object->SetPosition(value); }, worldPosition,
        seconds);
}

Tween Tween::LocalMove(Ref<SceneObject> object, Vec3 localPosition, float seconds) {
    return To(
        object, [=] { return object->LocalPosition(); }, [=](Vec3 value) { object->SetLocalPosition(value); },
        localPosition, seconds);
}

Tween Tween::Scale(Ref<SceneObject> object, Vec3 scale, float seconds) {
    return To(
        object, [=] { return object->LocalScale(); }, [=](Vec3 value) { object->SetLocalScale(value); }, scale,
        seconds);
}

Tween Tween::Rotate(Ref<SceneObject> object, Vec3 worldEuler, float seconds) {
    // The start rotation is read when `begin` runs, and `Slerp` takes the place of the linear
    // blend in `To`.
    return Custom(object->Life(), seconds, [=]() -> Step {
        return
            [=, start = object->Rotation()](float t) { object->SetRotation(Slerp(start, FromEuler(worldEuler), t)); };
    });
}

Tween Tween::Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds) {
    return Custom(object->Life(), seconds, [object, points = std::move(points)]() mutable -> Step {
        // `begin` runs once per run, so the position is put in front only once, and it is the one
        // held when the delay is over.
        points.insert(points.begin(), object->Position());
        return [=](float t) { object->SetPosition(PointOnPath(points, t)); };
    });
}

// An empty sequence has no length and completes at its first step past the delay, so its parts
// have to be added before that.
Tween Tween::Sequence() {
    auto run = std::make_shared<TweenRun>();
    Services::Get<TweenRunner>().Add(run);
    return Tween(std::move(run));
}

Tween Tween::Append(const Tween& part) const {
    // With parts that end at 2, a part of 1 second starts at 2 and moves the end to 3; a `Join`
    // after it also starts at 2.
    return Change(*this, run, [](TweenRun& sequence) { sequence.lastAppendedAt = sequence.seconds; }).Join(part);
}

Tween Tween::Join(const Tween& part) const {
    return Insert(run ? run->lastAppendedAt : 0, part);
}

Tween Tween::Insert(float atSeconds, const Tween& part) const {
    if (!part.IsActive()) return *this;
    return Change(*this, run, [&](TweenRun& sequence) {
        if (sequence.begin) throw std::logic_error("only a sequence takes other tweens");
        part.run->nested = true;
        // Keeps the parts ordered by start. Of those with the same start, the one inserted later
        // is sought later, so its value stands if both set the same thing.
        const auto place = std::ranges::upper_bound(sequence.parts, atSeconds, {}, &TweenRun::Part::start);
        sequence.parts.insert(place, {atSeconds, part.run});
        // The part's length and delay are read here; a delay set on it afterwards does not
        // lengthen the sequence.
        sequence.seconds = std::max(sequence.seconds, atSeconds + part.run->End());
    });
}

Tween Tween::SetEase(EaseType ease) const {
    return Change(*this, run, [&](TweenRun& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Change(*this, run, [&](TweenRun& tween) { tween.delay = seconds; });
}

Tween Tween::SetUnscaled() const {
    return Change(*this, run, [](TweenRun& tween) { tween.unscaled = true; });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return Change(*this, run, [&](TweenRun& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::Pause() const {
    return Change(*this, run, [](TweenRun& tween) { tween.paused = true; });
}

Tween Tween::Play() const {
    return Change(*this, run, [&](TweenRun& tween) {
        tween.paused = false;
        // Needed because the runner drops paused runs at the end of its step.
        Services::Get<TweenRunner>().Add(run);
    });
}

void Tween::Kill() const {
    if (run) run->Kill();
}

void Tween::Complete() const {
    // A copy, because the completion may assign to this handle.
    if (const std::shared_ptr<TweenRun> finishing = run) finishing->Seek(finishing->End());
}

bool Tween::IsActive() const {
    return run && !run->ended;
}

}  // namespace engine
