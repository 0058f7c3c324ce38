/*
 * Exercises the promotion icon, event batches, installation statistics and advertising id over
 * real HTTP on the loopback address. A test first triggers a request, then calls `Serve`, which
 * accepts it, answers, lets the client finish and returns what was asked in a compact form for
 * comparison. `Serve` blocks until a connection comes, so it must follow the call that causes one,
 * and several requests are served in the order they are made.
 */
#include "core/content/json/Json.h"
#include "engine/base/Background.h"
#include "engine/canvas/Canvases.h"
#include "engine/system/Preferences.h"
#include "platform/PlatformComponents.h"
#include "platform/ServiceSettings.h"
#include "platform/common/CrosspromoController.h"
#include "platform/common/Datapile.h"
#include "platform/common/Stats.h"
#include "platform/reporting/AdvertisingIdTracking.h"
#include "platform/standins/StandIns.h"
#include "tests/net/Loopback.h"
#include "tests/support/CanvasTest.h"
#include "tests/support/Finger.h"
#include "tests/support/GameTest.h"

namespace vantel::common {
namespace {

using testing::HasSubstr;

class CommonLibrary : public CanvasTestOn<GameTest> {
protected:
    CommonLibrary() {
        // Both promotion addresses lead to the listener, so the test does not depend on which of
        // them the controller picks.
        RegisterPlatformComponents();
        Services::Get<ServiceSettings>().crosspromoUrl = Services::Get<ServiceSettings>().crosspromoDevUrl =
            url + "/jsonrpc";
        Show(R"(<Object name="pivot" anchor="bottom-left" size="10 10"/>)");
    }

    /// Plays the web server for one request, and gives its first line and its body.
    std::string Serve(std::string_view body = "ok", int status = 200) {
        Peer peer = listener.Accept();
        std::string request;
        // A request is whole once the blank line has come and, if a length was announced, that
        // many bytes after it. With the blank line at offset 100 and a length of 5, that takes 109
        // bytes. A header not found gives `npos`, which is greater than `end` and so counts as no
        // body.
        const auto isWhole = [&] {
            const size_t end = request.find("\r\n\r\n");
            const size_t length = request.find("Content-Length: ");
            return end != std::string::npos &&
                   (length > end || request.size() - end - 4 >= std::stoul(request.substr(length + 16)));
        };
        while (!isWhole()) request += peer.ReadSome();
        peer.Write(fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                               body.size(), body));
        // The client receives the answer in the background; the frame after the wait lets the game
        // act on it.
        Background::Wait();
        Frames();
        return request.substr(0, request.find(" HTTP/")) + " " + request.substr(request.find("\r\n\r\n") + 4);
    }

    // The address has no scheme at its start but contains one in its query, and the duration is a
    // number in a string. Both are relied on by the tests below. Doubled braces are the
    // formatter's escape for single ones.
    std::string Definition(std::string_view imageUrl) const {
        return fmt::format(
            R"({{"result": {{"imageUrl": "{}", "hrefUrl": "shop.example/?from=https://x", "campaignId": 1,
                               "bannerId": "b", "duration": "7.5"}}}})",
            imageUrl);
    }

    /// Gives the icon.
    Ref<SceneObject> ShowPromotion() {
        const auto picture = assets.Path() / "promotion.png";
        Bitmap(8, 8).SavePng(picture);
        CrosspromoController::get()->gamename = "vantel";
        CrosspromoController::get()->TryToShowIcon(&The<RectTransform>("pivot"), "New!");
        EXPECT_EQ(
            Serve(Definition(url + "/icon.png")),
            R"(POST /jsonrpc {"method":"view","id":"foo","params":{"app":"vantel","platform":"android","playerId":""}})");
        // The picture is a second request, made once the definition has been read.
        Serve(Resources::ReadFile(picture));
        Frames();
        return root->FindChild("Prefab(Clone)");
    }

    // Must stay above `url`, whose initializer asks it for the port; members are initialized in
    // the order of declaration.
    Listener listener;
    const std::string url = fmt::format("http://127.0.0.1:{}", listener.Port());
    Finger finger{[this] { Frames(); }};
};

TEST_F(CommonLibrary, APromotionFitsOnTheScreenAndGoesWhenItsTimeIsUp) {
    const auto icon = ShowPromotion();
    const Rect box = Canvases::ScreenRect(*icon->GetComponent<RectTransform>());
    EXPECT_NEAR(box.Width(), 170, 0.1);
    // The pivot is a 10-unit box in the bottom-left corner and the icon is 170 wide, so the icon
    // has to be shifted to keep its edges from going below zero.
    EXPECT_GE(std::min(box.min.x, box.min.y), 0);
    // The definition gives 7.5 seconds: the icon is still there after 7.3 and gone after 7.6.
    Seconds(7.3);
    EXPECT_TRUE(icon);
    Seconds(0.3);
    EXPECT_FALSE(icon);
    EXPECT_THAT(Serve(R"({"result": {"enabled": "false"}})"), HasSubstr("\"view\""))
        << "the next one is fetched at once";
    EXPECT_FALSE(CrosspromoController::get()->DefinitionDownloaded());
}

TEST_F(CommonLibrary, AHoldDragsTheIconAndATapOpensItsAddress) {
    const auto icon = ShowPromotion();
    const Vec2 home = Finger::CenterOf(*icon);
    finger.Press(home);
    finger.MoveTo({600, 300}, 40);
    finger.Release();
    // The icon follows the finger and, once released, returns to within one unit of its place. A
    // drag must not open the address.
    EXPECT_GT(Finger::CenterOf(*icon).x, 400);
    Seconds(2);
    EXPECT_LT(glm::distance(Finger::CenterOf(*icon), home), 1);
    EXPECT_TRUE(device->openedAddresses.empty());

    finger.Tap(home);
    Seconds(0.6);
    EXPECT_THAT(device->openedAddresses, testing::ElementsAre("http://shop.example/?from=https://x"));
    EXPECT_FALSE(icon);
}

TEST_F(CommonLibrary, ABadAnswerLeavesThePromotionWaiting) {
    // Each answer is paired with a piece of the warning it must log exactly once. The third lacks
    // `hrefUrl`; the last is complete, but its picture is not on the web.
    const std::pair<std::string, std::string_view> answers[] = {
        {"", "empty response"},
        {R"({"error": {"code": 7}})", "code --> 7"},
        {R"({"result": {"imageUrl": "x"}})", "hrefUrl"},
        {Definition("file:///etc/passwd"), "not a web address"},
    };
    const auto controller = CrosspromoController::get();
    for (const auto& [answer, warning] : answers) {
        Background::Wait();
        controller->TryToShowIcon(root->GetComponent<Canvas>(), {}, "");
        Serve(answer);
        EXPECT_EQ(log.Count(warning), 1) << warning;
        EXPECT_TRUE(controller->InstanceWaitingToBeStarted());
    }
    Engine::RequestQuit();
    EXPECT_FALSE(CrosspromoController::get());
}

TEST_F(CommonLibrary, BatchesSurviveAFailedPostAndGoAfterAGoodOne) {
    Services::Get<ServiceSettings>().analyticsTestUrl = url;
    const auto host = root->AddComponent<common::Test>();
    host->OnCollisionEnter();
    Serve("", 500);
    ExpectError("Event Data not sent");
    // The failed post leaves the batch in the preferences under id 1, where the next pile finds
    // it.
    const Json rows = ParseJson(Preferences::GetString(DatapileUtil::key(1)));
    EXPECT_EQ(rows.at(1).at("op"), "ensure");
    EXPECT_EQ(rows.at(1).at("col").at(1).dump(), R"({"n":"os_family_id","ref":0})");
    EXPECT_EQ(rows.at(2).at("col").at(0).dump(), R"({"n":"player_id","v":1337})");

    Datapile pile(url);
    pile.add("[]");
    host->StartRoutine(pile.send());
    // Both batches go in one post, as an array of strings with the stored one first. Success
    // removes the stored batch, and ids start from 1 again.
    EXPECT_EQ(Serve(), "POST /event/track data=" + Http::Escape(Json::array({rows.dump(), "[]"}).dump()));
    EXPECT_FALSE(Preferences::HasKey(DatapileUtil::key(1)));
    EXPECT_EQ(pile.generateId(), 1);
}

TEST_F(CommonLibrary, AnInstallationRegistersOnce) {
    const Stats stats("vantel", url + "/", "42");
    Component& host = The<RectTransform>("pivot");
    const std::string loginPost =
        fmt::format("POST /stats/login app=vantel&registrationTs={}&playerId=42", Util::now());
    host.StartRoutine(stats.OnInit());
    EXPECT_EQ(Serve(), "POST /stats/registration app=vantel");
    EXPECT_EQ(Serve(), loginPost);
    // `loginPost` holds the time of the first start. After three seconds a freshly taken time
    // would differ, so the match below shows that the registration time is remembered.
    Seconds(3);
    host.StartRoutine(stats.OnInit());
    EXPECT_EQ(Serve(), loginPost);
}

TEST_F(CommonLibrary, TheAdvertisingIdIsPostedOnlyIfTheUserAllowsIt) {
    auto& answer = StandIns::Provide().reporting->advertisingAnswer;
    const auto tracking = root->AddComponent<AdvertisingIdTracking>();
    tracking->init("vantel", url + "/track");
    answer.id = "a&b";
    tracking->trackUserId("1");
    Frames();
    answer.trackingEnabled = true;
    tracking->trackUserId("2");
    Frames();
    // Had the first call posted anything, this would receive it first and show player 1. The `&`
    // in the id is escaped, or it would end the parameter.
    EXPECT_EQ(Serve(), "POST /track?app=vantel&playerPortalId=2&advertisingId=a%26b ensurePost=");
}

}  // namespace
}  // namespace vantel::common
