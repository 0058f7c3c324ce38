/*
 * Puts local substitutes in the place of the platform's services, with answers that follow a
 * chosen outcome. Provide registers them under the interfaces that the game asks for. Answers are
 * deferred, so a caller gets them only after its call has returned, and the outcome that counts is
 * the one set at that moment. On Stall, a sign-in, a social login or a Get is not answered at all.
 * Both kinds of login are remembered by a key in the preferences.
 */
#include "platform/standins/StandIns.h"

#include <numeric>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/system/Preferences.h"
#include "platform/ServiceSettings.h"

namespace vantel {
namespace {

constexpr std::string_view signedInKey = "standin.signin.remembered";
constexpr std::string_view socialLoginKey = "standin.social.loggedIn";
constexpr int avatarCount = 8;

Bitmap PictureOf(std::string_view graphPath, int size) {
    const std::string_view user = graphPath.substr(0, graphPath.find('/'));
    // The same user always gets the same picture, with a number from 1 to 8. For "me" the
    // character codes 109 and 101 add up to 210, which leaves 2 when divided by 8, so the icon is
    // avatar_3.
    const unsigned number = std::accumulate(user.begin(), user.end(), 0U) % avatarCount + 1;
    return Bitmap::LoadSvg(Resources::Find("icons", fmt::format("avatar_{}", number), {".svg"}).value(), size);
}

}  // namespace

StandIns& StandIns::Provide() {
    auto& all = Services::Get<StandIns>();
    Services::Provide<PlatformStore>(all.store);
    Services::Provide<PlatformSignIn>(all.signIn);
    Services::Provide<SocialNetwork>(all.socialNetwork);
    // One object serves all four reporting interfaces, so they share its state.
    Services::Provide<PushService>(all.reporting);
    Services::Provide<AttributionService>(all.reporting);
    Services::Provide<CrashReportService>(all.reporting);
    Services::Provide<AdvertisingService>(all.reporting);
    return all;
}

void StandInSignIn::SignIn(bool silent, Callback<bool> onFinished) {
    Engine::Defer({this, [this, silent, onFinished = std::move(onFinished)] {
                       if (outcome == Outcome::Stall) return;
                       // A silent attempt succeeds only if an earlier sign-in left the key. A
                       // failed attempt clears signedIn but not the key, so a later silent one can
                       // still succeed.
                       signedIn = outcome == Outcome::Succeed && (!silent || Preferences::HasKey(signedInKey));
                       if (signedIn) Preferences::SetInt(signedInKey, 1);
                       onFinished(signedIn);
                   }});
}

void StandInSignIn::SignOut() {
    signedIn = false;
    // If the key stayed, the next silent attempt would sign the user in again.
    Preferences::DeleteKey(signedInKey);
}

std::string StandInSignIn::UserId() const {
    return signedIn ? ServiceSettings::Current().platformUserId : std::string();
}

void StandInSocialNetwork::Initialize(const std::string& /*appId*/, const std::string& /*locale*/,
                                      Callback<> onFinished) {
    Engine::Defer({this, [this, onFinished = std::move(onFinished)] {
                       // Only Fail keeps the network down. Stall still initializes it and answers
                       // here, and takes effect in LogIn and Get.
                       initialized = outcome != Outcome::Fail;
                       onFinished();
                   }});
}

void StandInSocialNetwork::LogIn(const std::vector<std::string>& /*readPermissions*/,
                                 Callback<const LoginResult&> onResult) {
    Engine::Defer({this, [this, onResult = std::move(onResult)] {
                       if (outcome == Outcome::Stall) return;
                       // Stored before the answer is built, because CurrentAccessToken looks for
                       // this key.
                       if (outcome == Outcome::Succeed) Preferences::SetInt(socialLoginKey, 1);
                       onResult({outcome == Outcome::Fail ? "the network refused" : "", CurrentAccessToken()});
                   }});
}

void StandInSocialNetwork::LogOut() {
    Preferences::DeleteKey(socialLoginKey);
}

std::optional<SocialNetwork::AccessToken> StandInSocialNetwork::CurrentAccessToken() const {
    // The key lies in the preferences and not in the object, so an earlier login counts again as
    // soon as Initialize has succeeded.
    if (!initialized || !Preferences::HasKey(socialLoginKey)) return std::nullopt;
    return AccessToken{ServiceSettings::Current().socialUserId};
}

void StandInSocialNetwork::Get(const std::string& graphPath, Callback<const GraphResult&> onResult) {
    // Noted at once, so it shows the path even of a request that gets no answer.
    lastPath = graphPath;
    Engine::Defer({this, [this, graphPath, onResult = std::move(onResult)] {
                       if (outcome == Outcome::Stall) return;
                       if (outcome == Outcome::Fail) {
                           onResult({.error = "the network refused"});
                       } else if (graphPath.find("/picture") != std::string::npos) {
                           onResult({.picture = PictureOf(graphPath, pictureSize)});
                       } else {
                           // One body serves both requests that FacebookManager makes for text:
                           // SetUserName reads first_name, and GetFriends reads data, which gives
                           // it an empty list.
                           onResult({.json = R"({"first_name": "Robin", "data": []})"});
                       }
                   }});
}

void StandInReporting::RequestAdvertisingId(Callback<const Answer&> onAnswer) {
    // advertisingAnswer is read when the deferred call runs, so a change made before then still
    // counts.
    Engine::Defer({this, [this, onAnswer = std::move(onAnswer)] { onAnswer(advertisingAnswer); }});
}

}  // namespace vantel
