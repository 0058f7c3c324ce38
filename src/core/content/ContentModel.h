#pragma once

#include <memory>
#include <string_view>

#include "core/content/AnimalContentModel.h"
#include "core/content/BoosterContentModel.h"
#include "core/content/ChampionshipsContentModel.h"
#include "core/content/DuelsContentModel.h"
#include "core/content/EventContentModel.h"
#include "core/content/LocationContentModel.h"
#include "core/content/MinigameContentModel.h"
#include "core/content/ProgressContentModel.h"
#include "core/content/SettingsContentModel.h"
#include "core/content/WeaponContentModel.h"

namespace vantel {

/// The shop has no settings: its offers come in the server's messages.
struct ShopContentModel {
    VANTEL_RECORD(ShopContentModel);
};

/// An in-app product, with its ids in the stores.
struct StoreProductContentModel {
    ContentText id;
    ContentText appStoreId;
    ContentText googlePlayId;

    VANTEL_RECORD(StoreProductContentModel, id, appStoreId, googlePlayId);
};

/// What new players are made from.
struct PlayerGeneratorContentModel {
    ContentList<std::string> firstNames;
    ContentList<std::string> secondNames;
    ContentList<AssetBundleEntry> startingAvatars;

    VANTEL_RECORD(PlayerGeneratorContentModel, firstNames, secondNames, startingAvatars);
};

/// The whole game design, as the server publishes it. It is read once and never changed, so any thread may use it.
struct ContentModel {
    /// Parses and converts a content document. One value that does not fit its field fails the whole: the way to it is
    /// logged, and a `std::exception` is thrown.
    static std::shared_ptr<const ContentModel> Parse(std::string_view json);

    ContentMap<std::string, AnimalContentModel> animals;
    ContentMap<std::string, LocationContentModel> locations;
    Optional<MinigameContentModel> minigame;
    Optional<ProgressContentModel> progress;
    Optional<ChampionshipsContentModel> championships;
    ContentMap<std::string, BoosterContentModel> boosters;
    Optional<ShopContentModel> shop;
    ContentMap<std::string, StoreProductContentModel> storeProducts;
    Optional<SettingsContentModel> settings;
    Optional<DuelsContentModel> duels;
    ContentMap<std::string, DuelBoosterContentModel> duelBoosters;
    ContentMap<std::string, EventContentModel> events;
    Optional<PlayerGeneratorContentModel> playerGenerator;
    ContentMap<std::string, WeaponContentModel> weapons;
    ContentMap<std::string, WeaponTokenContentModel> weaponTokens;

    VANTEL_RECORD(ContentModel, animals, locations, minigame, progress, championships, boosters, shop, storeProducts,
                  settings, duels, duelBoosters, events, playerGenerator, weapons, weaponTokens);
};

}  // namespace vantel
