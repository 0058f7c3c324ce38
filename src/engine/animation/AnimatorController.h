#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorId.h"

namespace engine {

/// States, transitions and clips, from assets/controllers or written in place; see docs/animation.md. It is shared by
/// its animators and never changes.
class AnimatorController {
public:
    struct Parameter {
        enum class Kind { Trigger, Flag, Int, Float };
        VANTEL_NESTED_ENUM(Kind, Trigger, Flag, Int, Float);

        std::string name;
        int hash = 0;
        Kind kind = Kind::Trigger;
        float initial = 0;
    };

    struct Condition {
        enum class Test { Equal, Unequal, Less, Greater };

        int parameter = 0;
        Test test = Test::Unequal;
        float value = 0;
    };

    struct Transition {
        int to = 0;
        /// All of them must hold.
        std::vector<Condition> conditions;
        /// The share of the state that must have played.
        float after = 0;
        float fadeSeconds = 0;
    };

    /// One of the clips that a state blends, with the parameter value at which it plays alone.
    struct Motion {
        float threshold = 0;
        AnimationClip clip;
    };

    struct State {
        std::string name;
        /// At least one, by rising threshold.
        std::vector<Motion> motions;
        std::vector<Transition> transitions;
        std::vector<DataNode> behaviours;
        /// Parameters that choose among the motions, and that set the time in place of the clock; -1 for none.
        int blend = -1;
        int scrub = -1;
        float speed = 1;
        bool loop = false;
        bool restore = false;
    };

    struct Layer {
        std::string name;
        /// The first is where the layer starts.
        std::vector<State> states;
        /// Taken from any state, each time their conditions come true.
        std::vector<Transition> anyState;
        float weight = 1;
        bool additive = false;
    };

    static constexpr bool keepLoaded = true;
    static std::shared_ptr<AnimatorController> LoadAsset(const std::string& name);
    static AnimatorController Read(const ValueSource& source);

    /// Throws `DataError` for the first object, field or method that the tree below `root` lacks.
    void Validate(SceneObject& root) const;

    /// Both give -1 for an unknown name.
    int FindParameter(AnimatorId id) const;
    int FindLayer(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<PropertyPath> properties;
    /// It ignores the time scale.
    bool unscaled = false;
};

}  // namespace engine
