/*
 * Answers the game's requests from the test's own thread and then runs frames until the background
 * work has come to rest. Start points the content manager at the local listener and counts loads
 * and failures. A login reply sets off the request for the content, and the texts follow once the
 * content with its list of languages is there. A request that a test leaves open keeps the game
 * busy, so the order of accepting, answering and settling matters.
 */
#include <openssl/ssl.h>

#include "core/settings/SettingsManager.h"
#include "core/texts/LingroveManager.h"
#include "engine/base/Background.h"
#include "tests/net/Identity.h"
#include "tests/net/Loopback.h"
#include "tests/support/GameTest.h"

// The HTTP client, and the content and texts that come through it, against a server that each test plays by hand.
namespace vantel {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view contentJson = R"({"settings": {"languages": ["en", "de", "fr"]}})";

class Download : public GameTest {
protected:
    Download() { Start(); }

    // Also called again by a test that has changed the device language or the assets, since these
    // have to be in place when the game starts. The subscriptions are made anew each time, on the
    // managers of the new game.
    void Start() {
        StartGame();
        m.contentManager->SetServer({Url()});
        m.contentManager->onContentLoaded.AddCallback(this, [this] { ++loads; });
        m.contentManager->onLoadFailed.Add(this, [this] { ++failures; });
        login.set_model_hash("m1");
        login.set_lingrove_hash("t1");
    }

    std::string Url(std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}/", scheme, listener.Port());
    }

    static std::string Answer(Peer peer, std::string_view body, int status = 200) {
        std::string request = peer.ReadRequest();
        peer.Write(fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
        return request;
    }

    /// Answers the next request and gives its head, once the game has dealt with the answer or asked again.
    std::string Serve(std::string_view body, int status = 200) {
        std::string request = Answer(listener.Accept(), body, status);
        Settle();
        return request;
    }

    // Waits until nothing runs in the background or a new caller has arrived. The second case is
    // needed where a failed request is followed by another: that one stays open until the test
    // answers it, so waiting for idleness alone would time out.
    void Settle() {
        EXPECT_TRUE(Eventually([this] {
            Frames();
            return !Background::IsBusy() || listener.HasCaller();
        }));
    }

    // The content is handed over directly, so the next request to arrive is the one for the texts.
    void LogInForTexts() {
        m.lingroveManager->OnLoginReply(login);
        LoadContent(contentJson);
    }

    std::string Hello() const { return m.lingroveManager->GetLingrove("hello"); }

    Listener listener;
    LoginReply login;
    int loads = 0;
    int failures = 0;
};

TEST_F(Download, AFormIsPostedAndAStatusIsToldFromANetworkError) {
    HttpResponse response;
    const Callback<const HttpResponse&> keep(this, [&](const HttpResponse& ended) { response = ended; });
    Http::Send(HttpRequest::PostForm(Url(), {{"a b", "1&2"}, {"empty", ""}}), keep);
    Peer peer = listener.Accept();
    std::string request;
    while (!request.ends_with("empty=")) request += peer.ReadSome();
    // A space becomes %20 and an ampersand inside a value %26, so "1&2" is not split into two
    // fields. An empty value keeps its equals sign.
    EXPECT_THAT(request, testing::AllOf(StartsWith("POST / "), HasSubstr("\r\n\r\na%20b=1%262&empty=")));
    peer.Write("HTTP/1.1 503 Busy\r\nRetry-After: 7\r\nContent-Length: 0\r\n\r\n");
    Settle();
    EXPECT_TRUE(response.IsHttpError() && !response.IsNetworkError());
    // The header was sent as "Retry-After", so names are stored in lower case.
    EXPECT_EQ(response.headers.at("retry-after"), "7");

    // A file address must end as a network error with an empty body, not with the file's text.
    Http::Send(HttpRequest::Get("file:///etc/passwd"), keep);
    Settle();
    EXPECT_TRUE(response.IsNetworkError() && response.body.empty());

    const HttpCall unanswered = Http::Send(HttpRequest::Get(Url()));
    // The peer has to live until the call has ended, or closing it would end the call in place of
    // Abort.
    const Peer silent = listener.Accept();
    unanswered.Abort();
    Settle();
    EXPECT_TRUE(unanswered.Response().IsNetworkError());
}

TEST_F(Download, TheContentIsAnnouncedOnceEvenIfASubscriberFails) {
    m.contentManager->onContentLoaded.AddCallback(this, [] { throw std::runtime_error("broken feature"); });
    ExpectError("broken feature");
    login.set_model_patch_id("a&b");
    m.contentManager->OnLoginReply(login);
    EXPECT_THAT(Serve(contentJson), StartsWith("GET /content/model?model=m1&patch=a&b "));
    // The extra frames give a repeated announcement time to show, after the failing subscriber has
    // thrown.
    Frames(3);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(m.contentManager->Content().settings.languages.size(), 3U);
}

TEST_F(Download, BadContentIsReportedAndNeverAnnounced) {
    ExpectError("Can not load content: ");
    // The first body breaks off in the middle of a string. The second opens 10,000 arrays, which
    // must end as an ordinary failure however deep the nesting goes.
    for (const std::string& body : {std::string(R"({"settings": {"lang)"), std::string(10'000, '[')}) {
        m.contentManager->OnLoginReply(login);
        Serve(body);
    }
    m.contentManager->OnLoginReply(login);
    // An empty object would load as content, so here it is the status alone that must cause the
    // failure.
    Serve("{}", 404);
    m.contentManager->OnLoginReply(login);
    Peer cut = listener.Accept();
    cut.ReadRequest();
    // Two of the 99 announced bytes arrive before the end, so a shortened body must not pass for a
    // whole one, even though it parses.
    cut.Write("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{}");
    cut.Close();
    Settle();
    EXPECT_EQ(std::pair(loads, failures), std::pair(0, 4));
    EXPECT_FALSE(m.contentManager->HasContent());
}

TEST_F(Download, OnlyAServerWithAKnownKeyIsAsked) {
    // The certificate is signed by itself and names another host, so the key is the only thing by
    // which this server can be accepted.
    const Identity server("anyone", nullptr, NID_subject_alt_name, "DNS:elsewhere");
    const std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_certificate(context.get(), server.certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), server.key.get());
    unsigned char* point = nullptr;
    const int size = i2d_PublicKey(server.key.get(), &point);
    // The key is compared as the hexadecimal digits of the bare curve point.
    const std::string key = fmt::format("{:02X}", fmt::join(point, point + size, ""));
    OPENSSL_free(point);

    ExpectError("Can not load content: ");
    using Keys = std::vector<std::string>;
    // No keys at all means refusal, as does a list with only a wrong key. With a wrong and a right
    // key, one match is enough. That makes two failures and one load.
    for (const auto& [keys, accepted] : {std::pair(Keys{}, false), {Keys{"00AB"}, false}, {Keys{"00AB", key}, true}}) {
        m.contentManager->SetServer({Url("https"), keys});
        m.contentManager->OnLoginReply(login);
        Peer peer = listener.Accept();
        // The refusal comes during the handshake, before any request is sent.
        ASSERT_EQ(peer.StartTls(context.get()), accepted);
        if (accepted) Answer(std::move(peer), "{}");
        Settle();
    }
    EXPECT_EQ(std::pair(loads, failures), std::pair(1, 2));
}

TEST_F(Download, ABuiltInModelIsPatchedAndOtherwiseFetchedWhole) {
    WriteAsset("content/built_in_model.json", contentJson);
    WriteAsset("scenes/Patched.xml", R"(<Scene><Object><Game createMissingManagers="false"/>
        <ContentManager><localManifest modelHash="m0"/></ContentManager></Object></Scene>)");
    // The scene brings its own content manager, whose built-in model is "m0", so the server has to
    // be set again.
    Scenes::LoadSingle("Patched");
    Frames(2);
    m.contentManager->SetServer({Url()});
    m.contentManager->OnLoginReply(login);
    // The patch leads from "m0" to the "m1" of the login. It removes the first of "en", "de" and
    // "fr", so "de" is then in front.
    EXPECT_THAT(Serve(R"([{"op": "remove", "path": "/settings/languages/0"}])"),
                HasSubstr("model-diff?source=m0&target=m1&"));
    EXPECT_EQ(m.contentManager->Content().settings.languages.front(), "de");

    m.contentManager->OnLoginReply(login);
    // Without a patch the game asks again, this time for the whole model.
    Serve("", 404);
    EXPECT_THAT(Serve(contentJson), HasSubstr("model?model=m1&"));
}

TEST_F(Download, TheServersTextsReplaceTheBuiltInOnesAndFallBackToEnglish) {
    device->facts.systemLanguage = "de_AT.UTF-8";
    WriteTexts(R"({"hello": "Servus"})", "de");
    Start();
    EXPECT_EQ(Hello(), "Servus");

    LogInForTexts();
    // The built-in texts can be read already, but loading counts as finished only when the
    // server's texts are there.
    EXPECT_FALSE(m.lingroveManager->onLingroveLoaded.IsFinished());
    EXPECT_THAT(Serve("", 500), StartsWith("GET /content/lingrove?lang=de&hash=t1 "));
    // The failed German request is followed by an English one. The number 42 is taken as the text
    // "42", and English is also what the settings then hold.
    EXPECT_THAT(Serve(R"({"hello": "Hello", "answer": 42})"), HasSubstr("lang=en"));
    EXPECT_EQ(Hello() + m.lingroveManager->GetLingrove("answer"), "Hello42");
    EXPECT_EQ(m.settingsManager->settings.Lang(), "en");
    EXPECT_FALSE(Background::IsBusy());

    ExpectError("Can not load translations: ");
    for (const std::string& body :
         {std::string(R"({"hello": null})"), std::string("[]"), "{\"a\":" + std::string(100'000, '[')}) {
        // Picks a language other than the current one, so each round really asks the server. Each
        // of the bad bodies must leave the old texts in use.
        m.lingroveManager->SetCurrentLang(m.lingroveManager->CurrentLang() == "fr" ? "de" : "fr");
        Serve(body);
        EXPECT_EQ(Hello(), "Hello");
    }
}

TEST_F(Download, OfTwoQuickChangesOfLanguageOnlyTheLatestCounts) {
    LogInForTexts();
    Serve(R"({"hello": "Hello"})");
    m.lingroveManager->SetCurrentLang("de");
    Peer slow = listener.Accept();
    m.lingroveManager->SetCurrentLang("fr");
    Answer(listener.Accept(), R"({"hello": "Salut"})");
    // Settle would not do here, as the unanswered German request still keeps the background busy.
    ASSERT_TRUE(Eventually([this] {
        Frames();
        return Hello() == "Salut";
    }));
    // The answer to the older request comes last and must not replace the French texts.
    Answer(std::move(slow), R"({"hello": "Hallo"})");
    Settle();
    EXPECT_EQ(Hello() + m.lingroveManager->CurrentLang(), "Salutfr");
    EXPECT_FALSE(Background::IsBusy());
}

}  // namespace
}  // namespace vantel
