/*
 * Walks a catalogue once and throws a `std::runtime_error` at the first value or reference that
 * breaks a rule. `Run` sets the order: general settings, then the keyed content records, then
 * baskets, offers and the server's own rules. The checks share `subject`, the name of the entry
 * being looked at, which has to be set before a check runs because `Require` and `Known` put it at
 * the front of their message. Nothing in the catalogue is changed, and a normal return means that
 * every check held.
 */
#include "server/content/Validation.h"

#include <set>

#include <fmt/format.h>

#include "server/content/Catalogue.h"

namespace server {

namespace {

using namespace vantel;

/// Checks one catalogue, knowing which entry it is looking at.
class Validator {
public:
    // Keeps references only, so the catalogue has to outlive the validator.
    explicit Validator(const Catalogue& catalogue)
        : catalogue(catalogue), content(catalogue.Content()), rules(catalogue.ServerRules()) {}

    void Run() {
        Settings();
        // `Each` sets the subject for these six; baskets, offers and the two sections without a
        // key set their own.
        Each("animal", content.animals, &Validator::Animal);
        Each("location", content.locations, &Validator::Location);
        Each("booster", content.boosters, &Validator::Booster);
        Each("duel booster", content.duelBoosters, &Validator::DuelBooster);
        Each("weapon", content.weapons, &Validator::Weapon);
        Each("event", content.events, &Validator::Event);
        for (const auto& basket : content.championships.baskets) Basket(basket);
        for (const auto& [id, offer] : rules.offers) Offer(id, offer);
        ServerRules();
    }

private:
    void Require(bool holds, std::string_view need) const {
        if (!holds) throw std::runtime_error(fmt::format("{} needs {}", subject, need));
    }

    // Takes anything with `contains`, so the sets of trait and task ids gathered below go through
    // the same check as the content maps.
    void Known(const auto& map, const std::string& id) const {
        if (!map.contains(id)) throw std::runtime_error(fmt::format("{} names the unknown \"{}\"", subject, id));
    }

    void Each(std::string_view kind, const auto& records, auto check) {
        for (const auto& [id, record] : records) {
            subject = fmt::format("the {} \"{}\"", kind, id);
            // Other code looks a record up by key and then stores its `id`, as
            // `backpack::AddTokens` does, so a record whose two ids differ would be stored under
            // the wrong one.
            Require(record.id == id, "an id equal to its key");
            (this->*check)(record);
        }
    }

    // Leaves `subject` alone, so a bad id in a reward is reported under the event, basket, offer
    // or section that holds the pack.
    void Pack(const ItemPackModel& pack) const {
        for (const std::string& id : pack.boosters) Known(content.boosters, id);
        for (const auto& [id, amount] : pack.cards) Known(content.animals, id);
        for (const auto& [id, amount] : pack.weaponTokens) Known(content.weaponTokens, id);
        for (const auto& [buff, amount] : pack.buffs) Require(!engine::EnumName(buff).empty(), "known buffs");
    }

    void Settings() {
        subject = "the content";
        Require(!content.progress.levels.empty(), "player levels");
        Require(!content.duels.ranks.empty(), "duel ranks");
        Require(!content.championships.baskets.empty(), "a championship basket");
        Require(content.championships.duration > 0, "a championship duration");
        Require(content.settings.freeBoosterDurationInSeconds > 0, "a free booster duration");
        Require(!content.playerGenerator.firstNames.empty() && !content.playerGenerator.secondNames.empty(), "names");
        Known(content.boosters, content.settings.freeBoosterId);
        Known(content.boosters, content.settings.shellBoosterId);
        Known(content.locations, content.progress.startingLocation);
        for (const auto& step : content.progress.locationsProgress) Known(content.locations, step.location);
    }

    void Animal(const AnimalContentModel& animal) const {
        Known(content.locations, animal.locationId);
        // An animal may go without a weapon, but an id that is given must exist.
        if (!animal.weaponId.empty()) Known(content.weapons, animal.weaponId);
        // The first card lifts a lure to level 1, and the login reply caps levels at the last
        // index of this list, so index 1 has to exist.
        Require(animal.lureLevels.size() >= 2, "two lure levels or more");
        Require(animal.maxPoints > 0, "points");
    }

    void Location(const LocationContentModel& location) const {
        // One that no level opens is only announced, and may still be empty.
        const auto opensIt = [&](const auto& step) { return step.location == location.id; };
        const bool isComingSoon = location.id != content.progress.startingLocation &&
                                  std::ranges::none_of(content.progress.locationsProgress, opensIt);
        // The comparison is strict: if a duel offers 3 preys, an open location needs at least 4
        // animals, while one still to come passes with none.
        Require(isComingSoon || std::ssize(catalogue.AnimalsOf(location.id)) > rules.duel.preysOffered,
                "more animals than a duel offers");
    }

    void Booster(const BoosterContentModel& booster) const {
        for (const std::string& id : booster.staticPool) Known(content.animals, id);
        for (const auto& [id, amount] : booster.guaranteedCards) Known(content.animals, id);
        for (const auto& [id, range] : booster.weaponTokens) Known(content.weaponTokens, id);
        if (booster.dynamicPool == DynamicPool::LOCATION) Known(content.locations, booster.location);
    }

    void DuelBooster(const DuelBoosterContentModel& booster) const {
        Require(booster.boosters.size() >= content.duels.ranks.size(), "a booster for every rank");
        // `boosters::EarlyPrice` divides by this duration, so zero must not get through.
        Require(booster.durationInSeconds > 0, "a duration");
        for (const std::string& id : booster.boosters) Known(content.boosters, id);
    }

    void Weapon(const WeaponContentModel& weapon) const {
        Known(content.weaponTokens, weapon.upgradesTokenId);
        std::set<std::string> traits;
        // `insert` reports false for an id that is already in the set, which makes a duplicate
        // throw.
        for (const auto& trait : weapon.traits) Require(traits.insert(trait.id).second, "distinct trait ids");
        // A second pass, since a trait may name a parent that is listed after it and the set has
        // to be complete first.
        for (const auto& trait : weapon.traits) {
            // Strictly more values than table entries: a table of 4 entries calls for 5 values or
            // more.
            Require(trait.levels.size() > content.settings.weaponsSettings.traitLevelByWeaponLevel.size(),
                    "a value for every trait level");
            for (const auto& parent : trait.unlockedBy) Known(traits, parent.traitId);
        }
    }

    void Event(const EventContentModel& event) const {
        Require(event.durationInMinutes > 0, "a duration");
        for (const std::string& id : event.offers) Known(rules.offers, id);
        for (const auto& threshold : event.thresholdRewards) Pack(threshold.reward);
        for (const auto& item : event.rankingRewards) Pack(item.reward);

        // Gathered over all groups before any id is looked up, so ids must be distinct across the
        // whole event, and a group may depend on tasks of a later one.
        std::set<std::string> tasks;
        for (const auto& group : event.tasksGroups) {
            // A null task fails here too, with the same message, before its id would be read.
            for (const auto& task : group.tasks) Require(task && tasks.insert(task->id).second, "distinct task ids");
        }
        for (const auto& group : event.tasksGroups) {
            for (const std::string& id : group.unlockedBy.requiredTasks) Known(tasks, id);
            for (const std::string& id : group.lockedBy.requiredTasks) Known(tasks, id);
        }
    }

    void Basket(const ChampionshipsBasketContentModel& basket) {
        subject = fmt::format("the basket \"{}\"", basket.id.c_str());
        // With 30 bots, sizes 1 to 30 pass, while 0 and 31 throw.
        Require(basket.bucketSize >= 1 && basket.bucketSize <= rules.bots.count, "a bucket that the bots can fill");
        for (const std::string& id : basket.locations) Known(content.locations, id);
        for (const std::string& id : basket.mandatoryPreys) Known(content.animals, id);
        for (const auto& item : basket.rewards) Pack(item.reward);
    }

    void Offer(const std::string& id, const OfferRules& offer) {
        subject = fmt::format("the offer \"{}\"", id);
        Pack(offer.reward);
        if (!offer.product.empty()) Known(content.storeProducts, offer.product);
        Require(offer.turns >= 1, "one turn or more");
        Require(offer.scPrice >= 0 && offer.hcPrice >= 0, "prices that are not negative");
        // Only the result of the parse counts; `tag` is there because protobuf needs somewhere to
        // write the value.
        ShopItemInfo::ShopItemTag tag{};
        for (const std::string& name : offer.tags) Require(ShopItemInfo::ShopItemTag_Parse(name, &tag), "known tags");
    }

    void ServerRules() {
        subject = "the \"server\" section";
        // The login picks a minigame by the remainder over the size of this list, so an empty one
        // would mean a division by zero.
        Require(!rules.minigames.empty(), "minigames");
        Require(rules.hunt.preys >= 1 && rules.duel.preysOffered >= 1, "preys");
        Require(rules.bots.count >= 2 && !rules.bots.countries.empty(), "bots");
        Require(rules.duel.botHuntSeconds.min >= 1 && rules.duel.botRestSeconds.min >= 0, "times for the duel bot");
        Require(!rules.duel.packWeights.empty(), "duel packs");
        Known(content.animals, rules.newPlayer.lure);
        Pack(rules.newPlayer.belongings);
        for (const auto& [level, reward] : rules.levelRewards) Pack(reward);
        for (const auto& [id, weight] : rules.duel.packWeights) Known(content.duelBoosters, id);
        for (const auto& [id, event] : rules.events) Known(content.events, id);
    }

    const Catalogue& catalogue;
    const ContentModel& content;
    const Rules& rules;
    // Used for messages only; no check reads it to decide anything.
    std::string subject;
};

}  // namespace

void Validate(const Catalogue& catalogue) {
    Validator(catalogue).Run();
}

}  // namespace server
