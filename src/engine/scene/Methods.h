#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <boost/describe/detail/pp_for_each.hpp>

#include "engine/base/Ref.h"

/// Lists the methods of a component that animation events and templates may call by name. Each takes nothing, or one
/// bool, int, float or string; one that returns a `Routine` is started. It stands beside the class's `VANTEL_FIELDS`.
#define VANTEL_METHODS(Class, ...)                                         \
public:                                                                    \
    template <class Visitor, class Self = Class>                           \
    static void ForEachMethod(Visitor&& visit) {                           \
        BOOST_DESCRIBE_PP_FOR_EACH(VANTEL_VISIT_METHOD, Self, __VA_ARGS__) \
    }                                                                      \
    static_assert(true)

#define VANTEL_VISIT_METHOD(Self, method) visit(#method, &Self::method);

namespace engine {

class Component;

/// A method that can be called by name, with its argument as text.
struct MethodInfo {
    std::string_view name;
    std::function<void(Component&, std::string_view argument)> call;
};

/// A call that a template sets up: "@object:Method" or "@object:Method(argument)".
struct BoundCall {
    /// Does nothing when none is set or its target has gone.
    void operator()() const {
        if (target) method->call(*target, argument);
    }

    Ref<Component> target;
    const MethodInfo* method = nullptr;
    std::string argument;
};

}  // namespace engine
