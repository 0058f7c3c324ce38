/*
 * Defines the debug console's commands and hands them to the console in two lists, one of which
 * holds the commands whose choices are read from the game's content. A command describes its
 * arguments in Arguments, and Submit receives the values by position in that same order. Some
 * commands act on the managers in Manager::m, others send a request to the server. The two
 * granting commands share GrantCommand and add to the local backpack only once the server has
 * replied.
 */
#include "app/debug/ConsoleCommands.h"

#include "core/debug/DebugCommand.h"
#include "engine/base/Services.h"
#include "hunt/flows/HuntingManager.h"
#include "locations/LocationManager.h"
#include "meta/Common.h"
#include "meta/equipment/WeaponTokenState.h"
#include "meta/player/BackpackModel.h"
#include "meta/world/AnimalModel.h"
#include "platform/accounts/SocialManager.h"
#include "platform/social/FacebookManager.h"

namespace vantel {
namespace {

using Editors = std::vector<CommandArgument>;
using Ids = std::vector<std::string>;
using Values = std::vector<DebugValue>;

// The index and the type must agree with the command's Arguments: a position past the end throws
// std::out_of_range, and a value of another type throws std::bad_variant_access.
int NumberAt(const Values& values, size_t index) {
    return std::get<int>(values.at(index));
}

const std::string& TextAt(const Values& values, size_t index) {
    return std::get<std::string>(values.at(index));
}

// Works on any container of pairs and copies the keys, so the result stays valid if the records
// change. The order is the container's own.
Ids KeysOf(const auto& records) {
    Ids keys;
    for (const auto& [key, record] : records) keys.emplace_back(key);
    return keys;
}

Ids GetAnimals() {
    return KeysOf(meta::Content().animals);
}

Ids GetLocations() {
    return KeysOf(meta::Content().locations);
}

Ids GetWeaponTokens() {
    return KeysOf(meta::Content().weaponTokens);
}

/// Every animal has just the one model.
Ids GetAnimalsAssetBundles() {
    return {};
}

class GiveXpDebugCommand final : public DebugCommand {
    std::string Name() const override { return "Give XP"; }
    Editors Arguments() const override { return {CommandArgument::Int("amount")}; }

    void Submit(const Values& values) override {
        GibXpRequest request;
        request.set_amount(NumberAt(values, 0));
        meta::Connection().SendRequest(request);
    }
};

class SocialConnectDebugCommand final : public DebugCommand {
    std::string Name() const override { return "Social Test"; }
    void Submit(const Values& /*values*/) override { Manager::m.socialManager->Authenticate(); }
};

class FacebookConnectDebugCommand final : public DebugCommand {
    std::string Name() const override { return "Facebook Test"; }

    // One command serves as a toggle: the login state at the moment of submission decides whether
    // it connects or disconnects.
    void Submit(const Values& /*values*/) override {
        FacebookManager& facebook = *Manager::m.facebookManager;
        if (facebook.IsLoggedIn()) {
            facebook.DisconnectFromFacebook({this, [] { Log::Message("DISCONNECTED"); }});
        } else {
            facebook.ConnectWithFacebook({this, [] { Log::Message("CONNECTED"); }});
        }
    }
};

class SelectGameplayDebugCommand final : public DebugCommand {
    std::string Name() const override { return "Select Gameplay Id"; }
    Editors Arguments() const override { return {CommandArgument::Int("id")}; }

    void Submit(const Values& values) override {
        const int id = NumberAt(values, 0);
        // Allows -1 as well as every index into the bindings, so with 3 bindings the ids from -1
        // to 2 pass and others are ignored without a message. std::ssize gives a signed count;
        // compared with an unsigned size, -1 would turn into a huge number and be refused.
        if (id >= -1 && id < std::ssize(Manager::m.huntingManager->gameplayBindings))
            HuntingManager::SetCurrentBinding(id);
    }
};

class ForceOfferDebugCommand final : public DebugCommand {
    std::string Name() const override { return "Force Offer"; }
    Editors Arguments() const override { return {CommandArgument::String("offerId")}; }

    void Submit(const Values& values) override {
        ForceOfferRequest request;
        request.set_offer_id(TextAt(values, 0));
        meta::Connection().SendRequest(request);
    }
};

class SpawnAnimalDebugCommand final : public DebugCommand {
    std::string Name() const override { return "Spawn Animal"; }
    Editors Arguments() const override {
        return {CommandArgument::Choice("animalId", GetAnimals),
                CommandArgument::Choice("assetBundleId", GetAnimalsAssetBundles)};
    }

    void Submit(const Values& values) override {
        const std::string& id = TextAt(values, 0);
        const auto& location = Manager::m.locationManager->CurrentLocationModel();
        // Having no current location and having no such animal there both end as a null animal, so
        // the one warning below covers the two cases. The search is limited to the current
        // location, although the choices list every animal in the content.
        const auto animal = location ? meta::FindById(location->Animals(), id) : nullptr;
        if (!animal) return Log::Warning("The current location has no animal \"{}\"", id);
        if (TextAt(values, 1).empty()) Manager::m.huntingManager->DebugSpawnAnimal(*animal);
    }
};

class ChangeLocationDebugCommand final : public DebugCommand {
    std::string Name() const override { return "Change Location"; }
    Editors Arguments() const override { return {CommandArgument::Choice("locationId", GetLocations)}; }

    void Submit(const Values& values) override {
        // The lookup with at throws std::out_of_range for an id that the content lacks, so no
        // change of location is begun for it.
        const auto record = meta::Share(meta::Content().locations.at(TextAt(values, 0)));
        Manager::m.locationManager->ChangeLocationAndDownloadAssets(
            std::make_shared<LocationModel>(record), {this, [] { Log::Message("debug change location suceeded"); }},
            {this, [] { Log::Warning("debug change location failed"); }});
    }
};

/// Base of the commands that grant an amount of the chosen thing or, for an amount of 0, plenty of every one.
class GrantCommand : public DebugCommand {
protected:
    // The choice is built once from the subclass's option source, then used both to describe the
    // argument and to list the ids when everything is granted.
    GrantCommand(std::string idName, CommandArgument::Options ids)
        : choice(CommandArgument::Choice(std::move(idName), std::move(ids))) {}

private:
    // The amount granted of each id when the user enters 0.
    static constexpr int plenty = 10'000;

    virtual void Grant(const std::string& id, int amount) = 0;
    Editors Arguments() const override { return {choice, CommandArgument::Int("amount")}; }

    void Submit(const Values& values) override {
        // With amount 5 only the chosen id is granted, 5 times over. With amount 0 the chosen id
        // is ignored, and 3 options lead to three calls of Grant with 10000 each. A negative
        // amount is not 0, so it goes to the chosen id unchanged.
        if (const int amount = NumberAt(values, 1); amount != 0) return Grant(TextAt(values, 0), amount);
        for (const std::string& id : choice.options()) Grant(id, plenty);
    }

    // Must be set before Arguments or Submit runs, which the constructor ensures.
    CommandArgument choice;
};

class GiveLuresCommand final : public GrantCommand {
public:
    GiveLuresCommand() : GrantCommand("animalId", GetAnimals) {}

private:
    std::string Name() const override { return "Give Lures Cards"; }

    void Grant(const std::string& id, int amount) override {
        GibLureRequest request;
        request.set_prey_id(id);
        request.set_amount(amount);
        // The id and the amount are captured by copy because the reply comes after Grant has
        // returned, when the reference to the id may no longer be valid. The local count changes
        // only here, so a request that gets no such reply leaves the backpack as it was.
        const auto credit = [id, amount](const GibLureReply&) {
            const auto* lure = meta::Backpack().Lures().Find(id);
            // Find yields a pointer to the entry, which is itself a handle to the lure, hence the
            // double dereference below. A missing lure is reported, not created.
            if (!lure) return Log::Warning("The backpack has no lure \"{}\"", id);
            (*lure)->SetAmount((*lure)->Amount() + amount);
        };
        meta::Connection().SendRequest<GibLureReply>(request, {this, credit});
    }
};

class GiveWeaponTokensCommand final : public GrantCommand {
public:
    GiveWeaponTokensCommand() : GrantCommand("tokenId", GetWeaponTokens) {}

private:
    std::string Name() const override { return "Give Weapon Tokens"; }

    void Grant(const std::string& id, int amount) override {
        GibWeaponTokensRequest request;
        request.set_token_id(id);
        request.set_amount(amount);
        // Copies its captures for the same reason as the lure command, since it too runs after
        // Grant has ended.
        const auto credit = [id, amount](const GibWeaponTokensReply&) {
            const auto token = WeaponTokenState::GetState(id);
            if (!token) return Log::Warning("The backpack has no token \"{}\"", id);
            // Adds to the value held at the time of the reply, so two grants of 10 that are both
            // under way end up as 20 more.
            token->amount.SetValue(token->amount.Value() + amount);
        };
        meta::Connection().SendRequest<GibWeaponTokensReply>(request, {this, credit});
    }
};

// The fold over the comma operator runs from left to right, so the commands keep the order of the
// template arguments. They are pushed one by one because an initializer list would have to copy
// the unique_ptrs.
template <class... Commands>
std::vector<std::unique_ptr<DebugCommand>> Make() {
    std::vector<std::unique_ptr<DebugCommand>> commands;
    (commands.push_back(std::make_unique<Commands>()), ...);
    return commands;
}

}  // namespace

void ProvideConsoleCommands() {
    DebugCommands& console = Services::Get<DebugCommands>();
    // Assigning replaces the whole list, so calling this function again does not pile up
    // duplicates.
    console.commands = Make<GiveXpDebugCommand, SocialConnectDebugCommand, FacebookConnectDebugCommand,
                            SelectGameplayDebugCommand, ForceOfferDebugCommand>();
    // These commands offer ids taken from meta::Content(), which makes them depend on the content
    // in a way the list above does not.
    console.commandsUsingContent =
        Make<SpawnAnimalDebugCommand, ChangeLocationDebugCommand, GiveLuresCommand, GiveWeaponTokensCommand>();
}

}  // namespace vantel
