/*
 * Declares the option and the list that owns the choice among options. An option knows only its id
 * and its look; it reports clicks through the callback given to Setup and never changes the
 * selection itself. The list has to be set up before options can report anything.
 */
#pragma once

#include <string>
#include <vector>

#include "core/Vantel.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class Graphic;
}  // namespace engine

namespace vantel {

class Localizer;

/// One entry of a pop-up list.
class SelectSettingOption : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/Settings/SettingOption";

    /// Its text id is `prefix` followed by `optionId`.
    void Setup(const std::string& optionId, bool isSelected, const std::string& prefix,
               Callback<SelectSettingOption&> onClick);
    void SetIsSelected(bool isSelected);
    const std::string& Id() const { return id; }

private:
    Ref<SceneObject> glow;
    Ref<Localizer> text;
    Ref<Graphic> textGraphic;
    Ref<Button> button;
    Color selectedTextColor;
    Color deselectedTextColor;
    // Assigned by Setup, so it is not listed in VANTEL_FIELDS below.
    std::string id;

    VANTEL_FIELDS(SelectSettingOption, Component, glow, text, textGraphic, button, selectedTextColor,
                  deselectedTextColor);
};

/// A pop-up list of which one entry is chosen.
class SettingsScrollSelector : public Component {
public:
    void Setup(const std::vector<std::string>& ids, const std::string& initialSelectionId,
               Callback<const std::string&> onSelected);
    // Expects an option that this list created, because it keeps a reference to it in
    // selectedElement.
    void OnOptionSelected(SelectSettingOption& option);

private:
    Ref<SceneObject> container;
    std::string lingrovePrefix;
    // Unset until an initial id matches or an option is clicked.
    Ref<SelectSettingOption> selectedElement;
    Callback<const std::string&> onElementSelected;

    VANTEL_FIELDS(SettingsScrollSelector, Component, container, lingrovePrefix);
};

}  // namespace vantel
