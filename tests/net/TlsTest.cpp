/*
 * Checks which certificate chains the client accepts, using authorities made for the test. The
 * fixture writes its root to a file and names it in SSL_CERT_FILE before a client exists. LogIn
 * then starts a client for a host and its pins, and Serve answers it with a chain and reports
 * whether frames were exchanged. LogIn has to come first, since Serve blocks until a caller
 * arrives.
 */
#include <filesystem>

#include <openssl/pem.h>
#include <openssl/ssl.h>

#include "tests/net/Identity.h"
#include "tests/net/TransportFixture.h"

namespace vantel {
namespace {

class TlsTest : public TransportFixture {
protected:
    TlsTest() {
        const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(trustFile.c_str(), "w"), BIO_free);
        PEM_write_bio_X509(file.get(), root.certificate.get());
        setenv("SSL_CERT_FILE", trustFile.c_str(), 1);
        settings.encrypted = true;
        // Every name leads to the same listener twice, so a client that gives up on the first
        // address calls here again.
        settings.resolver = [](const std::string&) { return std::vector<std::string>{"127.0.0.1", "127.0.0.1"}; };
    }
    ~TlsTest() override {
        // The client goes first, while the variable and the trust file it was started with still
        // exist.
        client.reset();
        unsetenv("SSL_CERT_FILE");
        std::filesystem::remove(trustFile);
    }

    /// Shows the chain to the next caller, and tells whether the client went on to exchange frames.
    bool Serve(const std::vector<Identity>& chain) {
        // The first identity is the server's own; the others are sent along as intermediates.
        // SSL_CTX_add1_chain_cert takes its own reference, so the chain keeps its certificates.
        const std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
        SSL_CTX_use_certificate(context.get(), chain[0].certificate.get());
        SSL_CTX_use_PrivateKey(context.get(), chain[0].key.get());
        for (size_t i = 1; i < chain.size(); ++i) SSL_CTX_add1_chain_cert(context.get(), chain[i].certificate.get());

        Peer peer = listener.Accept();
        // A refusal can show during the handshake or just after it, when the connection ends
        // before any upgrade request.
        if (!peer.StartTls(context.get()) || peer.Upgrade().empty()) return false;
        EXPECT_EQ(peer.ReadFrame(), (Frame{0, 1, 2, "login"}));
        peer.Write({2, 1, 2, "welcome"});
        peer.Write({23, 2, 0, "push"});
        EXPECT_EQ(NextFrame().payload, "welcome");
        EXPECT_EQ(NextFrame().payload, "push");
        return true;
    }

    void LogIn(const std::string& host, std::vector<CertificatePin> pins) {
        // A refused client may have left a connection for its second address in the queue. With
        // the old client gone the queue is emptied, or Serve would answer the wrong caller.
        client.reset();
        while (listener.HasCaller()) listener.Accept();
        settings.host = host;
        settings.certificatePins = std::move(pins);
        Start();
        client->SendRequest(0, 2, "login");
    }

    // The port in the name keeps test processes running at the same time from sharing a file.
    const std::string trustFile = testing::TempDir() + "vantel-trust-" + std::to_string(listener.Port()) + ".pem";
    const Identity root = Identity::Authority("Root");
    // Each issuer must be declared before what it signs, as members are built in this order.
    const Identity middle = Identity::Authority("Middle", &root);
    const Identity server{"server", &middle, NID_subject_alt_name, "DNS:game.example,IP:127.0.0.1"};
};

TEST_F(TlsTest, ChecksIssuerHostAndPins) {
    const Identity stranger = Identity::Authority("Stranger");
    // Name and pin both fit, but the issuer is not in the trust file: a matching pin doesn't
    // replace the check of the chain.
    const Identity forged("server", &stranger, NID_subject_alt_name, "DNS:game.example");
    // Signed by the root directly, so an appended intermediate is no part of the verified path and
    // its pin must not count. It names no IP address either, which is why connecting by address
    // fails.
    const Identity misissued("server", &root, NID_subject_alt_name, "DNS:game.example");
    const struct {
        const char* what;
        const char* host;
        std::vector<CertificatePin> pins;
        std::vector<Identity> chain;
        bool accepted;
    } cases[] = {
        {"no pins", "game.example", {}, {server, middle}, true},
        {"by address", "127.0.0.1", {}, {server, middle}, true},
        {"own key pinned", "game.example", {stranger.Pin(), server.Pin()}, {server, middle}, true},
        {"intermediate pinned", "game.example", {middle.Pin()}, {server, middle}, true},
        {"wrong pin", "game.example", {stranger.Pin()}, {server, middle}, false},
        {"wrong name", "other.example", {server.Pin()}, {server, middle}, false},
        {"wrong address", "127.0.0.1", {}, {misissued}, false},
        {"unknown issuer", "game.example", {forged.Pin()}, {forged, stranger}, false},
        {"pinned key merely appended", "game.example", {middle.Pin()}, {misissued, middle}, false},
    };
    for (const auto& test : cases) {
        LogIn(test.host, test.pins);
        EXPECT_EQ(Serve(test.chain), test.accepted) << test.what;
    }
}

TEST_F(TlsTest, AStalledHandshakeMovesOnToTheNextAddress) {
    LogIn("game.example", {});
    Peer silent = listener.Accept();
    // The client's first handshake bytes must be here before time passes. The socket then stays
    // open, so the timeout and not a closed connection moves the client on.
    ASSERT_FALSE(silent.ReadSome().empty());
    Pass(20s);
    EXPECT_TRUE(Serve({server, middle}));
}

TEST(CertificatePin, IsExactlyThirtyTwoBytes) {
    // 64 hex digits of either case make 32 bytes: 0xab, then 31 zeros. The refused texts give 31
    // bytes, 33 bytes, and 64 characters that are no hex digits.
    EXPECT_EQ(ParseCertificatePin("aB" + std::string(62, '0')), CertificatePin{0xab});
    for (const std::string& text : {std::string(62, '0'), std::string(66, '0'), std::string(64, 'x')}) {
        EXPECT_THROW(ParseCertificatePin(text), std::invalid_argument);
    }
}

}  // namespace
}  // namespace vantel
