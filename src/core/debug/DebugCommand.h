#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/Vantel.h"

namespace vantel {

class DebugCommandView;

using DebugValue = std::variant<int, std::string>;

/// One parameter of a debug command, which its row gives an editor.
struct CommandArgument {
    enum class Editor { Number, Text, Selector };
    using Options = std::function<std::vector<std::string>()>;

    static CommandArgument Int(std::string name) { return {Editor::Number, std::move(name)}; }
    static CommandArgument String(std::string name) { return {Editor::Text, std::move(name)}; }
    /// A text out of those that `options` gives when the row is built.
    static CommandArgument Choice(std::string name, Options options) {
        return {Editor::Selector, std::move(name), std::move(options)};
    }

    Editor editor;
    std::string name;
    Options options;
};

/// Something that a developer can do from the console. Its row is built from its arguments.
class DebugCommand : public Owner {
public:
    virtual ~DebugCommand() = default;

    /// Read again after each submit, so it may tell what the next one will do.
    virtual std::string Name() const = 0;
    virtual std::vector<CommandArgument> Arguments() const { return {}; }
    /// One value an argument: an int for a number, else a string.
    virtual void Submit(const std::vector<DebugValue>& values) = 0;

    /// A row for this command, which works for as long as the command lives.
    Ref<DebugCommandView> CreateDebugView(Ref<SceneObject> parent);
};

/// The console's commands in the order of their rows. It is a service, which the program fills.
struct DebugCommands {
    std::vector<std::unique_ptr<DebugCommand>> commands;
    /// Offered only once the content has loaded.
    std::vector<std::unique_ptr<DebugCommand>> commandsUsingContent;
};

}  // namespace vantel
