#pragma once

#include "core/debug/DebugCommand.h"

namespace vantel {

/// Shows and hides an object. `onToggled` is the place to rebuild whatever was batched from it.
class ToggleObjectDebugCommand final : public DebugCommand {
public:
    explicit ToggleObjectDebugCommand(Ref<SceneObject> target, Callback<> onToggled = {})
        : object(target), afterwards(std::move(onToggled)) {}

    std::string Name() const override;
    void Submit(const std::vector<DebugValue>& values) override;

private:
    Ref<SceneObject> object;
    Callback<> afterwards;
};

/// Enables and disables components together, going by the first of them.
class ToggleComponentDebugCommand final : public DebugCommand {
public:
    explicit ToggleComponentDebugCommand(std::vector<Ref<Component>> targets, Callback<> onToggled = {})
        : components(std::move(targets)), afterwards(std::move(onToggled)) {}

    std::string Name() const override;
    void Submit(const std::vector<DebugValue>& values) override;

private:
    std::vector<Ref<Component>> components;
    Callback<> afterwards;
};

}  // namespace vantel
