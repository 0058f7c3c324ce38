#pragma once

#include "core/content/SharedRecords.h"

namespace vantel {

enum class GraphicsPresetId { HIGH, MID, LOW };
VANTEL_ENUM(GraphicsPresetId, HIGH, MID, LOW);

/// One choice for each graphics setting, by the ids of the settings' options.
struct GraphicsPreset {
    ContentText lingroveId;
    int grassSetting = 0;
    int skySetting = 0;
    int shadowsSetting = 0;
    int msaaSetting = 0;
    int fxSetting = 0;
    int uiParticleSetting = 0;
    int uiLocationSetting = 0;
    int uiAnimationSetting = 0;
    int furSetting = 0;
    int scopeSetting = 0;
    int normalMapping = 0;
    int sortOrder = 0;
    int snowSetting = 0;
    int anisoSetting = 0;

    VANTEL_RECORD(GraphicsPreset, lingroveId, grassSetting, skySetting, shadowsSetting, msaaSetting, fxSetting,
                  uiParticleSetting, uiLocationSetting, uiAnimationSetting, furSetting, scopeSetting, normalMapping,
                  sortOrder, snowSetting, anisoSetting);
};

/// The graphics that suit one make of device.
struct DeviceGraphicsPresetContentModel {
    GraphicsPresetId graphicsPresetId = GraphicsPresetId::HIGH;
    float framebufferScale = 0;
    int maxFps = 0;

    VANTEL_RECORD(DeviceGraphicsPresetContentModel, graphicsPresetId, framebufferScale, maxFps);
};

/// The switches of the weapon feature.
struct WeaponsSettings {
    /// The weapon levels at which the traits reach their next level.
    ContentList<int> traitLevelByWeaponLevel;
    int traitRerollBulkSize = 0;
    bool enableWeapons = false;

    VANTEL_RECORD(WeaponsSettings, traitLevelByWeaponLevel, traitRerollBulkSize, enableWeapons);
};

/// The client's settings and switches.
struct SettingsContentModel {
    /// The values are those of the wire's `BadgeType`.
    enum class BadgeType {
        PLAYER_RECORD,
        PLAYER_ANIMAL_RECORD,
        WORLD_ANIMAL_RECORD,
        WORLD_RECORD,
        NEW_ANIMAL,
        PLAYER_LOCATION_RECORD
    };
    VANTEL_NESTED_ENUM(BadgeType, PLAYER_RECORD, PLAYER_ANIMAL_RECORD, WORLD_ANIMAL_RECORD, WORLD_RECORD, NEW_ANIMAL,
                       PLAYER_LOCATION_RECORD);

    enum class FtueArrowLocation {
        NONE,
        HUNT_BUTTON,
        DUEL,
        SHOP,
        LURES_WINDOW,
        RANKING,
        WEAPON,
        CHAMPIONSHIPS,
        EVENTS,
        PROFILE,
        MAIN_OFFER
    };
    VANTEL_NESTED_ENUM(FtueArrowLocation, NONE, HUNT_BUTTON, DUEL, SHOP, LURES_WINDOW, RANKING, WEAPON, CHAMPIONSHIPS,
                       EVENTS, PROFILE, MAIN_OFFER);

    /// The picture of a badge of the hunt summary, and its order among the others.
    struct BadgeInfo {
        AssetBundleEntry asset;
        int priority = 0;

        VANTEL_RECORD(BadgeInfo, asset, priority);
    };

    const std::vector<int>& platrofmSpecificLevelsRateUs() const { return specificLevelsRateUs; }
    int platformAfterSpecificLevelsEveryXLevelRateUs() const { return afterSpecificLevelsEveryXLevelRateUs; }

    bool defaultSoundSetting = false;
    bool defaultMusicSetting = false;
    bool defaultBloodSetting = false;
    ContentList<std::string> languages;
    /// The gameplay binding used when the login names none.
    ContentText defaultMinigame;
    Optional<GraphicsPreset> highSettings;
    Optional<GraphicsPreset> midSettings;
    Optional<GraphicsPreset> lowSettings;
    ContentMap<std::string, DeviceGraphicsPresetContentModel> deviceToGraphicsPresetMap;
    /// Which device rule picks the default preset.
    int graphicsPresetAbTestSettings = 0;
    ContentList<int> specificLevelsRateUs;
    int afterSpecificLevelsEveryXLevelRateUs = 0;
    ContentList<int> iosSpecificLevelsRateUs;
    int iosAfterSpecificLevelsEveryXLevelRateUs = 0;
    bool newRateUs = false;
    /// The largest change of the weapon shake in one step.
    float maxDiffPerUpdate = 0;
    /// Seconds before a reward pop-up can be skipped.
    float rewardPopupSkipDelay = 0;
    ContentText freeBoosterId;
    int freeBoostersSlotsNumber = 0;
    int freeBoosterDurationInSeconds = 0;
    bool enableFreeBoosters = false;
    ContentText shellBoosterId;
    int shellsNeeded = 10;
    int dailyShellBoostersLimit = 1;
    int maxAvailableShellBoosters = 2;
    bool enableShellBoosters = false;
    bool isIntroEnabled = false;
    bool badgesEnabled = false;
    int numberOfDisplayedBadges = 3;
    ContentMap<BadgeType, BadgeInfo> badges;
    Optional<WeaponsSettings> weaponsSettings;
    /// The index of the main screen's variant.
    int mainWindowABTest = 0;
    /// The player level at which each first-time arrow shows.
    ContentMap<FtueArrowLocation, int> ftueArrowLocationsToLevel;
    bool enableTutorialBlends = false;
    int iosSessionPushNotif = 0;

    VANTEL_RECORD(SettingsContentModel, defaultSoundSetting, defaultMusicSetting, defaultBloodSetting, languages,
                  defaultMinigame, highSettings, midSettings, lowSettings, deviceToGraphicsPresetMap,
                  graphicsPresetAbTestSettings, specificLevelsRateUs, afterSpecificLevelsEveryXLevelRateUs,
                  iosSpecificLevelsRateUs, iosAfterSpecificLevelsEveryXLevelRateUs, newRateUs, maxDiffPerUpdate,
                  rewardPopupSkipDelay, freeBoosterId, freeBoostersSlotsNumber, freeBoosterDurationInSeconds,
                  enableFreeBoosters, shellBoosterId, shellsNeeded, dailyShellBoostersLimit, maxAvailableShellBoosters,
                  enableShellBoosters, isIntroEnabled, badgesEnabled, numberOfDisplayedBadges, badges, weaponsSettings,
                  mainWindowABTest, ftueArrowLocationsToLevel, enableTutorialBlends, iosSessionPushNotif);
};

}  // namespace vantel
