#pragma once

#include <vector>

#include "ui/windows/Window.h"

namespace engine {
class Button;
class Slider;
class Toggle;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class ISetting;
class Location;

/// A row of toggles, one for each option of a graphics setting in the order of their ids.
class DebugSettingSelector : public Component {
public:
    void Setup(ISetting& setting);

private:
    std::vector<Ref<Toggle>> toggles;

    VANTEL_FIELDS(DebugSettingSelector, Component, toggles);
};

/// Base of a slider with a label, which shows a setting and changes it when it is moved.
class DebugSlider : public Component {
public:
    void ResetSlider();

private:
    virtual float Read() const = 0;
    virtual void Write(float value) = 0;
    void OnStart() override { ResetSlider(); }
    void OnFrame() override;

    Ref<Slider> slider;
    Ref<AmountDisplayer> label;
    float lastValue = 0;

    VANTEL_FIELDS(DebugSlider, Component, slider, label);
};

/// The size of the drawn picture against the screen's.
class FramebufferScaler : public DebugSlider {
    float Read() const override;
    void Write(float value) override;

    VANTEL_FIELDS(FramebufferScaler, DebugSlider);
};

/// The lobby's field of view in the current location.
class FieldOfViewScaler : public DebugSlider {
    float Read() const override;
    void Write(float value) override;

    VANTEL_FIELDS(FieldOfViewScaler, DebugSlider);
};

/// The anisotropic filtering of the current location's textures.
class AnisoSettingsMenu : public DebugSlider {
    float Read() const override;
    void Write(float value) override;

    VANTEL_FIELDS(AnisoSettingsMenu, DebugSlider);
};

/// Lets a developer try each graphics setting by itself, over the location.
class DebugSettingsMenu : public Window {
public:
    static constexpr std::string_view templatePath = "Debug/SettingsMenu";

    LocationVisibility ShowLocation() const override { return LocationVisibility::ON_IF_SETTINGS; }
    BlendKind BlendType() const override { return BlendKind::POPUP; }
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::DISABLED; }
    ESortLayer SortLayer() const override { return ESortLayer::ABOVE_TOP_BAR; }
    bool MeasureTime() const override { return false; }

    void Setup();

private:
    void Reset();

    /// In the order of the settings manager's list.
    std::vector<Ref<DebugSettingSelector>> selectors;
    Ref<FramebufferScaler> fbScaler;
    Ref<Button> closeButton, resetButton;

    VANTEL_FIELDS(DebugSettingsMenu, Window, selectors, fbScaler, closeButton, resetButton);
};

/// Makes the button on its object open that menu from the main window. Outside debug builds it hides the button.
class ShowSettingsButton : public Component {
    void OnCreate() override;

    VANTEL_FIELDS(ShowSettingsButton, Component);
};

}  // namespace vantel
