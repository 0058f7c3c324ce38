#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/Values.h"

namespace engine {

class Animator;

/// What an animator tells of one of its states.
struct AnimatorStateInfo {
    std::string_view name;
    int shortNameHash = 0;
    /// In seconds.
    float length = 0;
    /// From 0 to 1, within the running cycle of a loop.
    float normalizedTime = 0;
};

/// Code that a controller attaches to a state, as an element named after its class. Every animator has its own
/// instance.
class StateBehaviour : public Owner {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// Runs on a transition; a reset leaves a state without it.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

/// The behaviour classes that controllers can name. Each needs `VANTEL_RECORD`, which may list no field.
class StateBehaviours {
public:
    using Factory = std::unique_ptr<StateBehaviour> (*)(const DataNode& element);

    template <class... Classes>
    static void Add() {
        (Add(Classes::className, &Create<Classes>), ...);
    }
    /// Null when the class is not registered.
    static Factory Find(std::string_view name);

private:
    static void Add(std::string_view name, Factory factory);

    template <class T>
    static std::unique_ptr<StateBehaviour> Create(const DataNode& element) {
        auto behaviour = std::make_unique<T>();
        ReadValue(*behaviour, ValueSource(element));
        return behaviour;
    }
};

}  // namespace engine
