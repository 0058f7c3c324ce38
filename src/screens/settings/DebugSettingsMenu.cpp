/*
 * Binds debug controls straight to the graphics settings, so a change takes effect without a
 * confirm step. Selectors write through toggle events, whereas sliders are polled each frame and
 * written when their value differs from the last one seen. The field of view and the anisotropy
 * are kept by location name and also applied to the live camera or textures. Reset restores the
 * settings first and then reads the controls from them again.
 */
#include "screens/settings/DebugSettingsMenu.h"

#include <cmath>

#include "core/settings/SettingsManager.h"
#include "engine/Engine.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/render/Texture.h"
#include "hunt/cameras/CameraManager.h"
#include "locations/Location.h"
#include "locations/LocationManager.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

SettingsManager& Settings() {
    return *Manager::m.settingsManager;
}

/// Empty while one is loading.
Ref<Location> CurrentLocation() {
    return Manager::m.locationManager->CurrentLocation();
}

}  // namespace

// A toggle's index is the option's id. The handlers hold the setting by reference, so it must
// outlive them.
void DebugSettingSelector::Setup(ISetting& setting) {
    // A preset's id may name no option, and then no toggle is on.
    const int current = setting.GetCurrentOrDefaultSettingId();
    for (int id = 0; id < std::ssize(toggles); ++id) {
        Toggle& toggle = *toggles[id];
        toggle.onValueChanged.Clear();
        // Set without notifying, so that showing the current option does not store it as a choice.
        toggle.SetIsOnWithoutNotify(id == current);
        toggle.onValueChanged.Add(&Settings(), [&setting, id](bool isOn) {
            // A toggle that goes off reports too; acting on it would store the option that was
            // just left.
            if (isOn) setting.SetCurrentSettingId(id);
        });
    }
}

void DebugSlider::ResetSlider() {
    // The label takes the setting itself, not the slider's value. On a slider that ends at 1, a
    // setting of 1.5 leaves the handle at 1 while the label reads 1.5.
    slider->SetValue(Read());
    label->SetAmount(Read());
    // The slider's own value, so that a setting beyond its range stays as it is until the slider is moved.
    lastValue = slider->Value();
}

void DebugSlider::OnFrame() {
    // Exact comparison is enough here, since lastValue is a copy of what the slider returned
    // earlier.
    if (slider->Value() == lastValue) return;
    lastValue = slider->Value();
    Write(lastValue);
    label->SetAmount(lastValue);
}

float FramebufferScaler::Read() const {
    return Settings().settings.FramebufferScale();
}

void FramebufferScaler::Write(float value) {
    Settings().settings.SetFramebufferScale(value);
}

float FieldOfViewScaler::Read() const {
    const auto location = CurrentLocation();
    // Reads 0 while no location is loaded; Write then does nothing, so that 0 is never stored for
    // a location.
    return location ? SettingsManager::GetFov(location->Host().Name(), location->lobbyFov) : 0;
}

void FieldOfViewScaler::Write(float value) {
    const auto location = CurrentLocation();
    if (!location) return;
    Settings().SetFov(location->Host().Name(), value);
    Manager::m.cameraManager->SetLobbyFieldOfView(value);
}

float AnisoSettingsMenu::Read() const {
    const auto location = CurrentLocation();
    if (!location) return 0;
    // The first texture stands for all of them, and a location without such textures counts as
    // level 0.
    const int ownLevel = location->anisoTextures.empty() ? 0 : location->anisoTextures.front()->anisoLevel;
    return static_cast<float>(SettingsManager::GetAniso(location->Host().Name(), ownLevel));
}

void AnisoSettingsMenu::Write(float value) {
    const auto location = CurrentLocation();
    if (!location) return;
    // Levels are whole numbers, so the slider's value goes to the nearest one: 3.6 becomes 4,
    // where a bare cast would give 3.
    const int level = static_cast<int>(std::nearbyint(value));
    Settings().SetAniso(location->Host().Name(), level);
    for (const auto& texture : location->anisoTextures) texture->anisoLevel = level;
}

void DebugSettingsMenu::Setup() {
    // Rows are matched to settings by position. A selector more than the list has settings makes
    // at() throw.
    for (size_t row = 0; row < selectors.size(); ++row) selectors[row]->Setup(*Settings().graphicsSettingList.at(row));
    closeButton->SetOnClick(this, [] { Manager::m.windowManager->Pop(); });
    resetButton->SetOnClick(this, &DebugSettingsMenu::Reset);
}

void DebugSettingsMenu::Reset() {
    // Has to come first, because the slider and the selectors below read their values from the
    // settings.
    Settings().ResetGraphicsSettings();
    fbScaler->ResetSlider();
    Setup();
}

void ShowSettingsButton::OnCreate() {
    // Returns before a handler is bound, so outside debug builds the button is hidden and also
    // does nothing.
    if (!Engine::IsDebugBuild()) return Host().SetActive(false);
    GetComponent<Button>()->SetOnClick(this, [] {
        WindowManager& windows = *Manager::m.windowManager;
        // Checked at each press, so the menu does not open on top of another window.
        if (windows.IsCurrentWindow(WindowKind::Main)) windows.Push<DebugSettingsMenu>()->Setup();
    });
}

}  // namespace vantel
