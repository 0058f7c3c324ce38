#include "tests/platform/PlatformTest.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

class ShopWindow : public Window {
    VANTEL_FIELDS(ShopWindow, Window);
};

class Reporting : public PlatformTest {
protected:
    // Moves the clock by one frame before each drawn step. At 60 frames a second, 0.8 seconds make
    // 48 steps.
    void Draw(double seconds) {
        for (int frame = RoundToInt(seconds * Time::framesPerSecond); frame > 0; --frame) {
            clock.Advance(FromSeconds(Time::frameSeconds));
            engine.Step(true);
        }
    }

    /// The last request of that type, as the server read it.
    template <class Request>
    Request Last() {
        // Gives a report that is still waiting the frames it needs to be sent.
        Frames(2);
        Request request;
        ParseWire(Server("last " + Request::descriptor()->name()), request);
        return request;
    }
};

TEST_F(Reporting, PushTagsComeFromTheLoginAndFromNotices) {
    editLogin = [](LoginReply& reply) {
        // The repeated tag collapses into one, and the tag `name` gives way to the player's name.
        // The notice further down replaces the whole set.
        for (const char* tag : {"vip", "name", "vip"}) reply.add_tags(tag);
        reply.mutable_info()->set_name("Ann");
        reply.mutable_levelinfo()->set_level(7);
    };
    LogIn();
    EXPECT_EQ(standIns.reporting->tags.at("vip"), "vip");
    EXPECT_EQ(standIns.reporting->tags.at("name"), "Ann");
    EXPECT_EQ(standIns.reporting->tags.at("player_level"), "7");
    Server("notice tag tester");
    EXPECT_EQ(standIns.reporting->tags, (TextMap{{"tester", "tester"}}));
}

TEST_F(Reporting, OnlyTheRunningGameReportsAChangeOfSubscription) {
    LogIn();
    LogIn();
    EXPECT_EQ(Last<OneSignalSetUserIdRequest>().user_id(), "");
    standIns.reporting->onSubscriptionChanged({true, "device-1"});
    EXPECT_EQ(Last<OneSignalSetUserIdRequest>().user_id(), "device-1");
    // One request for each login and one for the change. A listener left over from the first game
    // would make it four.
    EXPECT_EQ(Received("OneSignalSetUserIdRequest"), 3);
}

TEST_F(Reporting, LoadingTimesAreSentForTheFirstStartOnly) {
    LogIn();
    EXPECT_EQ(Received("TimeElapsedSampleInfoRequest"), 4);
    EXPECT_EQ(Last<TimeElapsedSampleInfoRequest>().type(), "GAME_LOADED");
    LogIn();
    EXPECT_EQ(Received("TimeElapsedSampleInfoRequest"), 4);
}

TEST_F(Reporting, ALongStayGivesASampleEveryTenSecondsAndTheyTravelTogether) {
    ComponentTypes::Add<ShopWindow>();
    WriteAsset("templates/TestShop.xml", "<Object><Canvas/><ShopWindow/></Object>");
    LogIn();
    const auto shop = Templates::Require("TestShop")->GetComponent<ShopWindow>();
    // The short stay gives no sample; 25 seconds give three, of 10, 10 and 5 seconds. They are
    // held back at first and then arrive in a single request.
    for (const double stay : {0.8, 25.0}) {
        m.windowManager->Push(shop);
        Draw(stay);
        m.windowManager->Pop();
    }
    EXPECT_EQ(Received("FrameRateSampleRequest"), 0);
    Seconds(16);
    const auto batch = Last<FrameRateSampleRequest>();
    ASSERT_EQ(batch.samples_size(), 3);
    EXPECT_EQ(batch.samples(2).current_location(), "shop");
    EXPECT_NEAR(batch.samples(2).average_fps(), 60, 0.1);
    EXPECT_NEAR(batch.samples(2).time_elapsed(), 5000, 50);
    EXPECT_TRUE(batch.samples(2).is_default());
}

TEST_F(Reporting, TheSlowestTwentiethOfThePicturesGivesTheLowRate) {
    FrameRateSample few(FrameRateSample::Type::SHOP);
    FrameRateSample many(FrameRateSample::Type::SHOP);
    for (int frame = 0; frame < 100; ++frame) {
        // Frames 0, 20, 40, 60 and 80 are slow, which is 5 of 100 or exactly a twentieth. Their
        // rate is 1 / 0.1 = 10, and that of the others 1 / 0.01 = 100.
        const float seconds = frame % 20 == 0 ? 0.1f : 0.01f;
        many.AddFrame(seconds);
        if (frame < 19) few.AddFrame(seconds);
    }
    clock.Advance(FromSeconds(2));
    EXPECT_NEAR(many.Close()->low_fps(), 10, 1e-3);
    EXPECT_NEAR(many.Close()->discard_fps(), 100, 1e-3);
    // A twentieth of 19 frames is less than one frame, so the low rate falls back to the average.
    EXPECT_EQ(few.Close()->low_fps(), few.Close()->average_fps());
}

TEST_F(Reporting, APauseReportsTheScreenTimeUnlessItWasAnInstant) {
    LogIn();
    m.statsManager->StartTimeMeasure();
    Seconds(2);
    // The first pause reports the two seconds. The second follows the return with no time in
    // between and reports nothing, hence a single request.
    for (const bool paused : {true, false, true}) Engine::SetPaused(paused);
    const auto record = Last<UrlMeasureTimeRequest>();
    EXPECT_EQ(record.next_name(), "Application_Pause");
    EXPECT_NEAR(record.time(), 2, 0.01);
    EXPECT_EQ(Received("UrlMeasureTimeRequest"), 1);
}

}  // namespace
}  // namespace vantel
