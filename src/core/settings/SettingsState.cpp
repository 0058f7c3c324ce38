/*
 * Keeps the player's choices and works out what applies where none was made, from the device's
 * default and the loaded content. The setters store a value before raising its event, and the
 * handler subscribed in the constructor turns those events into the common onValueChanged. The
 * JSON methods go through the fields of Stored by name, so renaming a field loses its saved value.
 */
#include "core/settings/SettingsState.h"

#include "core/content/ContentManager.h"
#include "core/content/json/Json.h"
#include "core/texts/LingroveManager.h"
#include "core/util/ScopedFlag.h"

namespace vantel {
namespace {

const SettingsContentModel& ContentSettings() {
    return Manager::m.contentManager->Content().settings;
}

}  // namespace

SettingsState::SettingsState() {
    const auto listenTo = [this](auto&... events) { (events.Add(this, &SettingsState::OnSettingsChanged), ...); };
    listenTo(OnSoundsChanged, OnMusicChanged, OnBloodChanged, OnLangChanged, OnGraphicsPresetChanged, OnFpsCapChanged,
             OnFramebufferScaleChanged);
}

void SettingsState::OnSettingsChanged() {
    if (!disallowCallbacks) onValueChanged();
}

void SettingsState::SetGraphicsPresetId(int id) {
    // Setting the same id again raises nothing. The event carries the resolved preset, so for an
    // id such as -1 listeners receive the device's default.
    if (std::exchange(stored.gfxPresetId, id) != id) OnGraphicsPresetChanged(GraphicsPreset());
}

const GraphicsPreset& SettingsState::GraphicsPreset() const {
    const SettingsContentModel& content = ContentSettings();
    switch (stored.gfxPresetId) {
        case highPresetId: return content.highSettings;
        case midPresetId: return content.midSettings;
        case lowPresetId: return content.lowSettings;
        default: return DefaultGraphicsPreset();
    }
}

const GraphicsPreset& SettingsState::DefaultGraphicsPreset() const {
    const SettingsContentModel& content = ContentSettings();
    if (defaultGfxPreset.preset == vantel::GraphicsPresetId::HIGH) return content.highSettings;
    return defaultGfxPreset.preset == vantel::GraphicsPresetId::MID ? content.midSettings : content.lowSettings;
}

void SettingsState::SetFpsCap(int cap) {
    if (std::exchange(stored.fpsCap, cap) != cap) OnFpsCapChanged(cap);
}

void SettingsState::SetFramebufferScale(float scale) {
    if (std::exchange(stored.fbScale, scale) != scale) OnFramebufferScaleChanged(scale);
}

std::string SettingsState::Lang() const {
    return stored.lang.empty() ? LingroveManager::GetDefaultLanguage() : stored.lang;
}

void SettingsState::SetLang(std::string code) {
    // Compared with the language in effect: choosing the default while none is stored leaves the
    // field empty, and the setting goes on following the default.
    if (code == Lang()) return;
    stored.lang = std::move(code);
    OnLangChanged(stored.lang);
}

DeviceDefault SettingsState::GraphicsDefaultSetting() {
    const auto rule = static_cast<GraphicsPresetABTestEnum>(ContentSettings().graphicsPresetAbTestSettings);
    return ChooseDeviceDefault(Device::Current().facts, rule);
}

void SettingsState::SetDefaultValues() {
    const SettingsContentModel& content = ContentSettings();
    {
        // Holds back only the common onValueChanged; the separate events still go out. The inner
        // block ends before the call below, so the whole reset leads to one save instead of
        // several.
        const ScopedFlag quiet(disallowCallbacks);
        SetSoundsEnabled(content.defaultSoundSetting);
        SetMusicEnabled(content.defaultMusicSetting);
        SetBloodEnabled(content.defaultBloodSetting);
        // On a first start this goes from -1 to 0, which counts as a change and raises the preset
        // event, although both ids mean the device's default.
        SetGraphicsPresetId(0);
        SetFpsCap(-1);
        stored.fbScale = -1;
    }
    onValueChanged();
}

std::string SettingsState::ToJson() const {
    Json document;
    ForEachField<Stored>([&](std::string_view name, auto member) { document[std::string(name)] = stored.*member; });
    // The replace handler substitutes invalid UTF-8, where the default handler would throw and the
    // save would fail.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void SettingsState::ReadJson(std::string_view json) {
    const Json document = ParseJson(json);
    // Works on a copy, so that a member of the wrong type, which makes value throw, leaves the
    // current settings whole. A member the document lacks keeps its present value.
    Stored read = stored;
    ForEachField<Stored>(
        [&](std::string_view name, auto member) { read.*member = document.value(std::string(name), read.*member); });
    stored = std::move(read);
}

}  // namespace vantel
