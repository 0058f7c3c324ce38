/*
 * Builds a list of options from a template and keeps at most one of them as the current choice.
 * Setup creates one option per id and hands each a callback to OnOptionSelected. A click passes
 * the option itself to that method, which moves the highlight and reports the option's bare id to
 * whoever called Setup.
 */
#include "screens/settings/SettingsScrollSelector.h"

#include "core/assets/TemplateManager.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/controls/Button.h"
#include "ui/texts/Localizer.h"

namespace vantel {

void SelectSettingOption::Setup(const std::string& optionId, bool isSelected, const std::string& prefix,
                                Callback<SelectSettingOption&> onClick) {
    id = optionId;
    // With prefix "lang_" and id "de", the object's name and the text id are both "lang_de", while
    // Id() still returns "de".
    Host().SetName(prefix + id);
    SetIsSelected(isSelected);
    text->SetId(prefix + id);
    button->SetOnClick(this, [this, onClick = std::move(onClick)] { onClick(*this); });
}

void SelectSettingOption::SetIsSelected(bool isSelected) {
    glow->SetActive(isSelected);
    textGraphic->SetColor(isSelected ? selectedTextColor : deselectedTextColor);
}

void SettingsScrollSelector::Setup(const std::vector<std::string>& ids, const std::string& initialSelectionId,
                                   Callback<const std::string&> onSelected) {
    onElementSelected = std::move(onSelected);
    for (const std::string& id : ids) {
        const auto option = TemplateManager::CreateFromTemplate<SelectSettingOption>(container);
        option->Setup(id, id == initialSelectionId, lingrovePrefix, {this, &SettingsScrollSelector::OnOptionSelected});
        // If no id matches initialSelectionId, selectedElement stays unset, hence the null check
        // in OnOptionSelected.
        if (id == initialSelectionId) selectedElement = option;
    }
}

void SettingsScrollSelector::OnOptionSelected(SelectSettingOption& option) {
    // Clearing the old highlight first matters when the chosen option is clicked again: it goes
    // off, then on, and onElementSelected still runs.
    if (selectedElement) selectedElement->SetIsSelected(false);
    selectedElement = &option;
    option.SetIsSelected(true);
    onElementSelected(option.Id());
}

}  // namespace vantel
