#pragma once

#include <string>

#include "core/Vantel.h"
#include "core/settings/DeviceRule.h"

namespace vantel {

/// The player's own settings. Those not chosen fall back to the device's default.
class SettingsState : public Owner {
public:
    /// The values of `GraphicsPresetId()`; any other means the device's default.
    static constexpr int highPresetId = 1;
    static constexpr int midPresetId = 2;
    static constexpr int lowPresetId = 3;

    SettingsState();
    SettingsState(const SettingsState&) = delete;
    SettingsState& operator=(const SettingsState&) = delete;

    // The three switches raise their events also when they are set to what they were.
    bool SoundsEnabled() const { return stored.sounds; }
    bool MusicEnabled() const { return stored.music; }
    bool BloodEnabled() const { return stored.blood; }
    void SetSoundsEnabled(bool value) { OnSoundsChanged(stored.sounds = value); }
    void SetMusicEnabled(bool value) { OnMusicChanged(stored.music = value); }
    void SetBloodEnabled(bool value) { OnBloodChanged(stored.blood = value); }

    int GraphicsPresetId() const { return stored.gfxPresetId; }
    void SetGraphicsPresetId(int id);
    /// Throws until the content has loaded.
    const vantel::GraphicsPreset& GraphicsPreset() const;
    const vantel::GraphicsPreset& DefaultGraphicsPreset() const;

    int FpsCap() const { return stored.fpsCap > 0 ? stored.fpsCap : defaultGfxPreset.fpsCap; }
    void SetFpsCap(int cap);
    float FramebufferScale() const { return stored.fbScale > 0 ? stored.fbScale : defaultGfxPreset.framebufferScale; }
    void SetFramebufferScale(float scale);

    std::string Lang() const;
    void SetLang(std::string code);

    /// Saved with the next change of another setting.
    bool ShowGfxSettings() const { return stored.showGfxSettings; }
    void SetShowGfxSettings(bool value) { stored.showGfxSettings = value; }

    const DeviceDefault& DefaultGfxPreset() const { return defaultGfxPreset; }
    void SetDefaultGfxPreset(DeviceDefault value) { defaultGfxPreset = value; }
    /// The default for this device, by the rule that the content names.
    static DeviceDefault GraphicsDefaultSetting();
    /// A first start: the content's switches and the device's graphics, announced as one change.
    void SetDefaultValues();

    std::string ToJson() const;
    /// Takes the members that the document has, and raises nothing. Throws, with nothing taken, when it is malformed.
    void ReadJson(std::string_view json);

    Event<bool> OnSoundsChanged;
    Event<bool> OnMusicChanged;
    Event<bool> OnBloodChanged;
    Event<std::string> OnLangChanged;
    Event<const vantel::GraphicsPreset&> OnGraphicsPresetChanged;
    /// These two carry the stored value, which is 0 or less for the device's default.
    Event<int> OnFpsCapChanged;
    Event<float> OnFramebufferScaleChanged;
    /// Any stored value changed; raised before that setting's other subscribers hear of it.
    Event<> onValueChanged;

private:
    struct Stored {
        bool sounds = true;
        bool music = true;
        bool blood = true;
        int gfxPresetId = -1;
        int fpsCap = -1;
        float fbScale = -1;
        std::string lang;
        bool showGfxSettings = false;

        VANTEL_RECORD(Stored, sounds, music, blood, gfxPresetId, fpsCap, fbScale, lang, showGfxSettings);
    };

    void OnSettingsChanged();

    Stored stored;
    DeviceDefault defaultGfxPreset;
    bool disallowCallbacks = false;
};

}  // namespace vantel
