#pragma once

#include "meta/Common.h"
#include "meta/player/PlayerManager.h"
#include "server/LocalServer.h"
#include "tests/online/FakePorts.h"
#include "tests/support/GameTest.h"

namespace vantel {

/// The game up to the meta layer, playing against the local server over a real connection on the manual clock. Whatever
/// is sent in one frame has been answered by the next. The ports are fakes, and a blank window stands for the main one.
///
/// A higher layer's fixture registers its components, adds its managers to `moreObjects` and to `login`, and provides
/// its own side of the ports, all before `LogIn`.
class OnlineTest : public GameTest {
public:
    /// A window without any looks, on top of the stack.
    static Ref<Window> PushBlankWindow();

protected:
    OnlineTest();
    ~OnlineTest() override;

    /// Changes the content document by a JSON merge patch. It comes before anything that needs the server.
    void PatchContent(std::string_view patch);
    /// Runs a server command (see docs/server.md), and a frame for its pushes if the game runs.
    std::string Server(std::string_view command);
    /// Has the server push a message of the test's own making.
    void Push(const WireMessage& message);
    /// Pushes a message that the client has received but not yet read: the next frame reads it, along with whatever
    /// else that frame brings.
    void PushUnread(const WireMessage& message);
    /// How many requests of that type have reached the server, once those under way have.
    int Received(std::string_view requestType);
    /// What a fresh login would be told.
    LoginReply ServerState();

    /// Starts the game, or restarts it, and runs until the login is answered. The content is then on its way.
    void BeginLogin();
    /// Runs until the content has loaded and the main window is on top, with one frame for the pop-ups.
    void FinishLogin();
    void LogIn();

    /// Moves the calendar for the client and the server at once, and runs a few frames.
    void Skip(Duration time);
    void PopWindow();

    /// Changes the reply before the managers see it.
    std::function<void(LoginReply&)> editLogin;
    std::string moreObjects;
    LoginHandlers login;
    const std::shared_ptr<FakePresenter> presenter = std::make_shared<FakePresenter>();
    const std::shared_ptr<FakeGear> gear = std::make_shared<FakeGear>();
    const std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();

private:
    server::LocalServer& RunningServer();
    void Settle();
    void AwaitTransport();
    void OnLoginReply(LoginReply reply);

    server::ServerOptions serverOptions;
    std::unique_ptr<server::LocalServer> localServer;
    bool hasLoggedIn = false;
};

/// A message written in the text format of protocol buffers: `Wire<Lure>("prey_id: 'elk' level: 2")`.
void ParseWire(const std::string& text, WireMessage& message);
template <class Message>
Message Wire(const std::string& text) {
    Message message;
    ParseWire(text, message);
    return message;
}

}  // namespace vantel
