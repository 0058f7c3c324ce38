#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Easing.h"
#include "engine/base/Callback.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct TweenRun;

/// A value on its way to a goal, or a sequence of such. It starts by itself in this frame's tween phase, reads its
/// start value when its turn comes, goes on over inactive objects, and ends silently when its target is destroyed.
/// Dropping the handle does not stop it; an empty or finished one ignores every call.
class Tween {
public:
    Tween() = default;

    static Tween Move(Ref<SceneObject> object, Vec3 worldPosition, float seconds);
    static Tween LocalMove(Ref<SceneObject> object, Vec3 localPosition, float seconds);
    /// Takes the short way.
    static Tween Rotate(Ref<SceneObject> object, Vec3 worldEuler, float seconds);
    static Tween Scale(Ref<SceneObject> object, Vec3 scale, float seconds);
    static Tween Scale(Ref<SceneObject> object, float scale, float seconds) {
        return Scale(object, Vec3(scale), seconds);
    }
    /// Along a smooth curve from where the object is through the points, in the world.
    static Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds);

    /// Any number, vector or colour, for as long as `target` lives.
    template <class Get, class Set>
    static Tween To(const auto& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> goal, float seconds) {
        return Custom(target->Life(), seconds, [get, set, goal]() -> Step {
            return [set, goal, start = get()](float t) { set(t == 1 ? goal : LerpUnclamped(start, goal, t)); };
        });
    }

    /// An empty sequence. A tween that is put into one runs, ends and is killed with it.
    static Tween Sequence();
    /// After everything so far.
    Tween Append(const Tween& part) const;
    /// Together with the part appended last.
    Tween Join(const Tween& part) const;
    Tween Insert(float atSeconds, const Tween& part) const;

    /// `OutQuad` unless set; a sequence leaves the easing to its parts.
    Tween SetEase(EaseType ease) const;
    Tween SetDelay(float seconds) const;
    /// Ignores the time scale.
    Tween SetUnscaled() const;
    Tween OnComplete(Callback<> callback) const;
    Tween Pause() const;
    Tween Play() const;

    /// Stops where it is, without its completion.
    void Kill() const;
    /// Jumps to the end and runs the completion.
    void Complete() const;
    /// Neither completed nor killed.
    bool IsActive() const;

private:
    friend struct TweenRun;

    /// Applies an eased progress.
    using Step = std::function<void(float)>;

    explicit Tween(std::shared_ptr<TweenRun> started) : run(std::move(started)) {}
    static Tween Custom(Lifetime target, float seconds, std::function<Step()> begin);

    std::shared_ptr<TweenRun> run;
};

}  // namespace engine
