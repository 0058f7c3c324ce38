#pragma once

#include <string>
#include <vector>

#include "engine/canvas/controls/Button.h"

namespace engine {

class Text;

/// Shows one of several texts, and on a click a list to choose another from.
class Dropdown : public Control, public ClickHandler {
public:
    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);

    /// The index of the chosen option.
    int Value() const { return value; }
    void SetValue(int index);
    /// Empty when there are no options.
    std::string SelectedText() const;

    void OnPointerClick(const PointerEvent& event) override;

    Event<int> onValueChanged;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Open();
    void Close();

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> caption;
    /// Inactive while closed. It holds the other two, and has a canvas of its own that puts it on top.
    Ref<SceneObject> list;
    /// An inactive button with a text below it, copied beside itself for each option.
    Ref<Button> item;
    /// Covers the screen behind the list, and closes it.
    Ref<Button> blocker;

    std::vector<Ref<Button>> rows;

    VANTEL_FIELDS(Dropdown, Control, options, value, caption, list, item, blocker);
};

}  // namespace engine
