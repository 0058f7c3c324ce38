#pragma once

#include <memory>

#include "platform/accounts/PlatformSignIn.h"
#include "platform/purchases/PlatformStore.h"
#include "platform/reporting/ReportingServices.h"
#include "platform/social/SocialNetwork.h"

// What stands in for the outside services on a desktop. Nothing here leaves the machine. Each answers at the start of
// the next frame, and what a real service would remember is kept in the preferences.
namespace vantel {

/// How a stand-in answers from now on.
enum class Outcome {
    Succeed,
    Fail,
    Cancel,
    /// It does its part but never answers, as if the game had been killed just then.
    Stall
};
VANTEL_ENUM(Outcome, Succeed, Fail, Cancel, Stall);

/// A store that takes no money. Its prices are in assets/settings/StandInStore.xml.
class StandInStore final : public PlatformStore, public Owner {
public:
    void Initialize(Ref<StoreCallback> listener) override { callback = listener; }
    void RetrieveProducts(std::vector<StoreProduct> definitions) override;
    void Purchase(const StoreProduct& product, const std::string& developerPayload) override;
    void FinishTransaction(const StoreProduct& product, const std::string& transactionId) override;

    static int UnconfirmedCount();

    bool available = true;
    Outcome outcome = Outcome::Succeed;

private:
    void Answer(std::function<void(StoreCallback&)> report);

    Ref<StoreCallback> callback;
};

class StandInSignIn final : public PlatformSignIn, public Owner {
public:
    void Activate(bool /*debugLog*/) override {}
    void SignIn(bool silent, Callback<bool> onFinished) override;
    void SignOut() override;
    bool IsSignedIn() const override { return signedIn; }
    std::string UserId() const override;
    std::string ServerAuthCode() override { return "stand-in-code"; }

    Outcome outcome = Outcome::Succeed;

private:
    bool signedIn = false;
};

/// Everybody's picture is one of the game's own avatars.
class StandInSocialNetwork final : public SocialNetwork, public Owner {
public:
    void Initialize(const std::string& appId, const std::string& locale, Callback<> onFinished) override;
    bool IsInitialized() const override { return initialized; }
    void LogIn(const std::vector<std::string>& readPermissions, Callback<const LoginResult&> onResult) override;
    void LogOut() override;
    std::optional<AccessToken> CurrentAccessToken() const override;
    void Get(const std::string& graphPath, Callback<const GraphResult&> onResult) override;

    Outcome outcome = Outcome::Succeed;
    int pictureSize = 128;
    std::string lastPath;

private:
    bool initialized = false;
};

/// The three services that only listen keep the last thing that they were told.
class StandInReporting final : public PushService,
                               public AttributionService,
                               public CrashReportService,
                               public AdvertisingService,
                               public Owner {
public:
    void Initialize(const Setup& setup) override { pushSetup = setup; }
    void ProvideConsent() override { hasConsent = true; }
    void SetExternalUserId(const std::string& id) override { pushUserId = id; }
    void SendTags(const TextMap& sent) override { tags = sent; }
    Subscription CurrentSubscription() const override { return subscription; }

    void Initialize(const std::string& /*developerKey*/, const std::string& /*appId*/,
                    const std::string& /*receiver*/) override {}
    void SetCustomerUserId(const std::string& id) override { customerUserId = id; }
    void TrackEvent(const std::string& name, const TextMap& values) override { events[name] = values; }

    void ReportUnhandledExceptions(AttachmentSource source) override { attachmentSource = std::move(source); }
    void SetUserId(const std::string& id) override { crashUserId = id; }

    void RequestAdvertisingId(Callback<const Answer&> onAnswer) override;

    Setup pushSetup;
    bool hasConsent = false;
    std::string pushUserId;
    TextMap tags;
    Subscription subscription;
    std::string customerUserId;
    OrderedMap<std::string, TextMap> events;
    AttachmentSource attachmentSource;
    std::string crashUserId;
    Answer advertisingAnswer;
};

/// All of them, as a service.
struct StandIns {
    /// Makes them the outside services of the running engine.
    static StandIns& Provide();

    const std::shared_ptr<StandInStore> store = std::make_shared<StandInStore>();
    const std::shared_ptr<StandInSignIn> signIn = std::make_shared<StandInSignIn>();
    const std::shared_ptr<StandInSocialNetwork> socialNetwork = std::make_shared<StandInSocialNetwork>();
    const std::shared_ptr<StandInReporting> reporting = std::make_shared<StandInReporting>();
};

}  // namespace vantel
