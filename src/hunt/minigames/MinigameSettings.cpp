#include "hunt/minigames/MinigameSettings.h"

#include "engine/assets/Resources.h"

namespace vantel {
namespace {

constexpr std::string_view folder = "settings";
constexpr int deepestBase = 8;

template <class Settings>
void ReadOver(Settings& settings, DataNode file, int depth = 0) {
    if (const std::string* base = file.attributes.Find("base")) {
        auto below = Resources::ReadXml(folder, *base);
        if (!below || depth == deepestBase) throw std::invalid_argument("cannot build on the settings " + *base);
        ReadOver(settings, std::move(*below), depth + 1);
        file.attributes.erase("base");
    }
    ReadValue(settings, ValueSource(file));
}

template <class Settings, class... Others>
std::shared_ptr<GameplaySettings> ReadAsNamedClass(const DataNode& file) {
    if (file.name == Settings::className) {
        auto settings = std::make_shared<Settings>();
        ReadOver(*settings, file);
        return settings;
    }
    if constexpr (sizeof...(Others) > 0) return ReadAsNamedClass<Others...>(file);
    throw std::invalid_argument(file.name + " is no kind of gameplay settings");
}

}  // namespace

std::shared_ptr<GameplaySettings> GameplaySettings::LoadAsset(const std::string& name) {
    const auto file = Resources::ReadXml(folder, name);
    if (!file) return nullptr;
    return ReadAsNamedClass<GameplaySettings, ShakeGameplaySettings, FollowGameplaySettings, TapZoomGameplaySettings,
                            ManualMultiGameplaySettings>(*file);
}

}  // namespace vantel
