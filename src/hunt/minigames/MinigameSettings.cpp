/*
 * Loads a settings file as the class that its node name states, trying the candidate classes one
 * after another until one matches.
 */
#include "hunt/minigames/MinigameSettings.h"

#include "engine/assets/Resources.h"

namespace vantel {
namespace {

template <class Settings, class... Others>
std::shared_ptr<GameplaySettings> ReadAsNamedClass(const DataNode& file) {
    if (file.name == Settings::className) {
        auto settings = std::make_shared<Settings>();
        ReadValue(*settings, ValueSource(file));
        return settings;
    }
    // With a plain if, the last class would still instantiate a call without any class, which does
    // not compile.
    if constexpr (sizeof...(Others) > 0) return ReadAsNamedClass<Others...>(file);
    throw std::invalid_argument(file.name + " is no kind of gameplay settings");
}

}  // namespace

// A file that is not found gives null, but a name outside this list throws.
std::shared_ptr<GameplaySettings> GameplaySettings::LoadAsset(const std::string& name) {
    const auto file = Resources::ReadXml("settings", name);
    if (!file) return nullptr;
    return ReadAsNamedClass<GameplaySettings, ShakeGameplaySettings, FollowGameplaySettings, TapZoomGameplaySettings,
                            ManualMultiGameplaySettings>(*file);
}

}  // namespace vantel
