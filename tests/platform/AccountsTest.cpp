#include "engine/canvas/Sprite.h"
#include "engine/system/Preferences.h"
#include "net/session/ConnectionManager.h"
#include "platform/ServiceSettings.h"
#include "platform/social/FacebookManager.h"
#include "tests/platform/PlatformTest.h"

namespace vantel {
namespace {

class Accounts : public PlatformTest {
protected:
    Accounts() {
        // Nothing is decided here, so a conflict stays open until the test calls one of the stored
        // callbacks. `offered` stays 0 as long as no conflict is shown.
        Services::Get<AccountConflictPort>().show = [this](const AccountLinkInfo& info, Callback<> remote,
                                                           Callback<> local) {
            offered = info.playerInfo->playerId;
            EXPECT_EQ(info.playerInfo->level.Value(), 1);
            chooseRemote = std::move(remote);
            chooseLocal = std::move(local);
        };
    }

    /// Links a first account, then starts as a new player who is still signed in to the platform.
    int64_t RunIntoConflict() {
        LogIn();
        m.socialManager->Authenticate();
        Frames(10);
        const int64_t first = m.playerManager->PlayerId();
        // Without the stored id the next login creates a new player. The platform sign-in still
        // belongs to the first one, and that is the conflict.
        Preferences::DeleteKey(ConnectionManager::authIdKey);
        LogIn();
        Frames(10);
        return first;
    }

    int64_t offered = 0;
    Callback<> chooseRemote;
    Callback<> chooseLocal;
};

TEST_F(Accounts, AFirstSignInLinksAndLaterOnesOnlyAsk) {
    LogIn();
    EXPECT_FALSE(m.socialManager->Authenticated());
    int finished = 0;
    m.socialManager->onAuthFinished.Add(this, [&] { ++finished; });
    for (const Outcome outcome : {Outcome::Cancel, Outcome::Succeed, Outcome::Succeed}) {
        standIns.signIn->outcome = outcome;
        m.socialManager->Authenticate();
        Frames(10);
    }
    // Three attempts, the first cancelled, give two finished sign-ins but a single link request:
    // the second success finds the link in place.
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Received("ConnectUsingGpgsRequest"), 1);
    EXPECT_EQ(offered, 0);

    bool signedOut = false;
    m.socialManager->Logout({this, [&] { signedOut = true; }});
    // The callback is due between 0.9 and 1.1 seconds after the call.
    Seconds(0.9);
    EXPECT_FALSE(signedOut);
    Seconds(0.2);
    EXPECT_TRUE(signedOut);
}

TEST_F(Accounts, ChoosingTheLinkedAccountRestartsAsThatPlayer) {
    const int64_t first = RunIntoConflict();
    EXPECT_EQ(offered, first);
    EXPECT_NE(m.playerManager->PlayerId(), first);
    chooseRemote();
    EXPECT_TRUE(RunUntil([&] { return m.playerManager->PlayerId() == first; }));
}

TEST_F(Accounts, ChoosingTheLocalAccountMovesTheLinkToIt) {
    RunIntoConflict();
    chooseLocal();
    Frames(5);
    // `RunIntoConflict` has set this already; only after a reset does a 0 below prove that the new
    // login met no conflict.
    offered = 0;
    LogIn();
    Frames(10);
    EXPECT_EQ(offered, 0);
}

TEST_F(Accounts, ARestoreThatNamesNoAccountKeepsTheOneOnThisDevice) {
    // Opens `RestartAs` to the test. The empty overrides merely complete the interface: the
    // function is called without an object.
    struct Answering final : LinkingAuthentication {
        using LinkingAuthentication::RestartAs;
        void Authenticate(bool /*silent*/, bool /*autoConnect*/) override {}
        bool IsAuthenticated() const override { return false; }
        void Logout(Callback<> /*onLogout*/) override {}
        void Connect() override {}
        void Restore() override {}
    };
    LogIn();
    const std::string authId = Preferences::GetString(ConnectionManager::authIdKey);
    // A restart would destroy this manager and empty the reference, so a reference that still
    // holds shows that the game went on.
    const Ref<SocialManager> running = m.socialManager;
    ExpectError("restored no account");
    Answering::RestartAs("");
    Frames(5);
    EXPECT_TRUE(running) << "the game has not restarted";
    EXPECT_EQ(Preferences::GetString(ConnectionManager::authIdKey), authId);
}

TEST_F(Accounts, TheSocialLinkIsMadeEvenIfTheButtonHasGoneAndCanBeUndone) {
    LogIn();
    const auto& linked = m.playerManager->Model()->PublicInfo()->facebookId;
    standIns.socialNetwork->outcome = Outcome::Cancel;
    m.facebookManager->ConnectWithFacebook({this, [] { ADD_FAILURE(); }});
    Frames(3);
    EXPECT_EQ(Received("UpdateFacebookIdRequest"), 0);

    standIns.socialNetwork->outcome = Outcome::Succeed;
    // The callback's owner is a temporary, gone by the time the answer comes. The callback must
    // then stay silent, while the link is made all the same.
    m.facebookManager->ConnectWithFacebook({std::make_unique<Owner>(), [] { ADD_FAILURE(); }});
    Frames(3);
    EXPECT_EQ(linked.Value(), ServiceSettings::Current().socialUserId);
    EXPECT_EQ(ServerState().info().faceboook_id(), linked.Value());

    m.facebookManager->DisconnectFromFacebook({});
    Frames(3);
    EXPECT_EQ(linked.Value(), "");
    EXPECT_EQ(ServerState().info().faceboook_id(), "");
}

TEST_F(Accounts, AvatarsAreCachedUnlessTooSmallAndTheirIdStaysOnePathSegment) {
    LogIn();
    int delivered = 0;
    const FacebookManager::AvatarCallback count(this, [&] { ++delivered; });
    standIns.socialNetwork->pictureSize = 126;
    m.facebookManager->GetAvatar("../me?x", count);
    Frames();
    EXPECT_EQ(delivered, 0);
    // Dots, slash and question mark are all escaped, so an id can neither climb to another path
    // nor begin the query.
    EXPECT_THAT(standIns.socialNetwork->lastPath, testing::StartsWith("%2E%2E%2Fme%3Fx/picture?"));

    standIns.socialNetwork->pictureSize = 128;
    m.facebookManager->GetAvatar("7", count);
    Frames();
    // No frame runs between this call and the check, so the second delivery can only come from the
    // cache. The 126-pixel picture above was not delivered at all.
    m.facebookManager->GetAvatar("7", count);
    EXPECT_EQ(delivered, 2);
}

}  // namespace
}  // namespace vantel
