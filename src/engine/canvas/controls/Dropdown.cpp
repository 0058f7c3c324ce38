/*
 * Keeps the chosen index within the options and its text in the caption. `Open` copies one row for
 * each option and `Close` destroys them. A chosen row goes through `SetValue` just as calling code
 * does, so listeners hear only of real changes.
 */
#include "engine/canvas/controls/Dropdown.h"

#include "engine/canvas/Text.h"

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    Close();
    // Brings the old index into the new range and renews the caption: index 4 becomes 2 when three
    // options are left.
    SetValue(value);
}

void Dropdown::SetValue(int index) {
    const int allowed = options.empty() ? 0 : Clamp(index, 0, static_cast<int>(options.size()) - 1);
    const bool changed = std::exchange(value, allowed) != allowed;
    caption->SetText(SelectedText());
    if (changed) onValueChanged(value);
}

std::string Dropdown::SelectedText() const {
    return value >= 0 && value < std::ssize(options) ? options[value] : std::string();
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    // A second `Open` would add another set of rows.
    if (CanBeUsed() && !list->IsActive()) Open();
}

void Dropdown::OnEnable() {
    Control::OnEnable();
    caption->SetText(SelectedText());
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::Open() {
    for (int index = 0; index < std::ssize(options); ++index) {
        const Ref<Button> row = rows.emplace_back(Instantiate(item, item->Host().Parent()));
        row->Host().SetName(options[index]);
        row->Host().SetActive(true);
        row->GetComponentInChildren<Text>()->SetText(options[index]);
        row->SetOnClick(this, [this, index] {
            // Closes first, so listeners find the list already shut.
            Close();
            SetValue(index);
        });
    }
    if (blocker) blocker->SetOnClick(this, &Dropdown::Close);
    list->SetActive(true);
}

void Dropdown::Close() {
    for (const Ref<Button>& row : std::exchange(rows, {})) {
        if (row) row->Host().Destroy();
    }
    if (list) list->SetActive(false);
}

}  // namespace engine
