#pragma once

#include <string>
#include <vector>

#include "core/content/SharedRecords.h"

namespace server {

using engine::OrderedMap;
using vantel::ItemPackModel;

/// A catch as the client shows it, which the server takes as it is.
struct CatchRules {
    int score = 0;
    int stars = 0;
    double weight = 0;

    VANTEL_RECORD(CatchRules, score, stars, weight);
};

/// What a new account holds.
struct NewPlayerRules {
    std::string country;
    /// The animal whose lure is owned and equipped.
    std::string lure;
    ItemPackModel belongings;
    int freeBoosters = 0;
    /// The soft currency that the client adds by itself after the intro hunt.
    int introReward = 0;
    /// What the client's summary of the intro hunt shows, of the first lure's animal.
    CatchRules introCatch;

    VANTEL_RECORD(NewPlayerRules, country, lure, belongings, freeBoosters, introReward, introCatch);
};

/// How preys are drawn and hunts are scored. Chances and shares run from 0 to 1.
struct HuntRules {
    /// How many animals a hunt offers.
    int preys = 0;
    /// How often each rarity turns up when the lure does not call its animal.
    OrderedMap<vantel::Rarity, float> strayWeights;
    /// The share of an animal's points that the lightest of its kind is worth.
    float smallestShare = 0;
    /// The share of the points that depends on the combo.
    float comboShare = 0;
    int starsAtMaxPoints = 0;
    int maxStars = 0;
    int xpPerHunt = 0;
    int xpPerStar = 0;
    int xpPerRarity = 0;
    /// Added to the lure's spawn chance.
    float chanceBuff = 0;
    /// The share by which the animal is better grown.
    float weightBuff = 0;
    /// The chance of a prize animal.
    float luckBuff = 0;
    /// The share of its missing growth that a prize animal makes up.
    float prizeGrowth = 0;
    /// The share by which the sonar widens the range at each end.
    float sonarBlur = 0;
    /// The share of a level's range of coins that each rarity above COMMON adds to the pay of a catch: from 1 on, the
    /// poorest catch of a kind pays more than the best of a commoner kind.
    float coinsPerRarity = 0;

    VANTEL_RECORD(HuntRules, preys, strayWeights, smallestShare, comboShare, starsAtMaxPoints, maxStars, xpPerHunt,
                  xpPerStar, xpPerRarity, chanceBuff, weightBuff, luckBuff, prizeGrowth, sonarBlur, coinsPerRarity);
};

/// The course of a duel and its prizes.
struct DuelRules {
    int queueSeconds = 0;
    int confirmSeconds = 0;
    int pickSeconds = 0;
    int huntSeconds = 0;
    /// Counted from the end of the pick phase.
    int concedeSeconds = 0;
    /// How long the end waits for a hunt that is under way.
    int graceSeconds = 0;
    int preysOffered = 0;
    int botPickSeconds = 0;
    vantel::Range botHuntSeconds;
    vantel::Range botRestSeconds;
    float botHitChance = 0;
    /// Its animals' growth, as a share of what the player's lures bring.
    float botStrength = 0;
    int trophiesWon = 0;
    int trophiesLost = 0;
    /// The share of the rank's soft currency that a draw pays.
    float drawShare = 0;
    float lossShare = 0;
    int shellsWon = 0;
    int shellsDrawn = 0;
    int shellsLost = 0;
    int packSlots = 0;
    /// How often each duel booster is won.
    OrderedMap<std::string, float> packWeights;

    VANTEL_RECORD(DuelRules, queueSeconds, confirmSeconds, pickSeconds, huntSeconds, concedeSeconds, graceSeconds,
                  preysOffered, botPickSeconds, botHuntSeconds, botRestSeconds, botHitChance, botStrength, trophiesWon,
                  trophiesLost, drawShare, lossShare, shellsWon, shellsDrawn, shellsLost, packSlots, packWeights);
};

/// The made-up players.
struct BotRules {
    int count = 0;
    std::vector<std::string> countries;
    int maxTrophies = 0;
    /// The share of the points that the best championship rival reaches, and its rise with the player's level.
    float rivalStrength = 0;
    float rivalStrengthPerLevel = 0;
    /// The best score in a ranked event, as a share of its last threshold.
    float eventStrength = 0;
    int rankingLength = 0;

    VANTEL_RECORD(BotRules, count, countries, maxTrophies, rivalStrength, rivalStrengthPerLevel, eventStrength,
                  rankingLength);
};

/// A shop offer.
struct OfferRules {
    std::string category;
    /// The store product that pays for it; else the currency of `hcPrice` or `scPrice` does.
    std::string product;
    int scPrice = 0;
    int hcPrice = 0;
    ItemPackModel reward;
    /// Cards of one animal of this rarity, drawn anew for each run.
    OrderedMap<vantel::Rarity, int> dailyCards;
    std::vector<std::string> tags;
    bool separated = false;
    bool mainScreen = false;
    /// Purchases a run; -1 for any number.
    int limit = -1;
    /// The length of a run; 0 for one endless run, or for an event's offer, which runs with the event.
    int periodMinutes = 0;
    /// Offers can share a place: this one runs in period `turn` of every `turns`.
    int turns = 1;
    int turn = 0;
    int minLevel = 0;
    std::string slotTemplate;
    std::string previewTemplate;
    std::string titleId;
    std::string descriptionId;
    std::string picture;
    std::string mainScreenPicture;

    VANTEL_RECORD(OfferRules, category, product, scPrice, hcPrice, reward, dailyCards, tags, separated, mainScreen,
                  limit, periodMinutes, turns, turn, minLevel, slotTemplate, previewTemplate, titleId, descriptionId,
                  picture, mainScreenPicture);
};

/// When an event runs: again and again, each time for its `durationInMinutes`.
struct EventRules {
    int offsetMinutes = 0;
    /// For the tabs with times of their own, whose `ends` counts minutes from the event's start too.
    OrderedMap<std::string, int> tabOpensAfterMinutes;

    VANTEL_RECORD(EventRules, offsetMinutes, tabOpensAfterMinutes);
};

/// The part of the content document under "server", which the client is never sent.
struct Rules {
    int minimumVersion = 0;
    /// One a login, in turn.
    std::vector<std::string> minigames;
    NewPlayerRules newPlayer;
    OrderedMap<int, ItemPackModel> levelRewards;
    /// How often a booster draws each rarity.
    OrderedMap<vantel::Rarity, float> cardWeights;
    HuntRules hunt;
    DuelRules duel;
    BotRules bots;
    /// In the order of the shop.
    OrderedMap<std::string, OfferRules> offers;
    OrderedMap<std::string, EventRules> events;

    VANTEL_RECORD(Rules, minimumVersion, minigames, newPlayer, levelRewards, cardWeights, hunt, duel, bots, offers,
                  events);
};

}  // namespace server
