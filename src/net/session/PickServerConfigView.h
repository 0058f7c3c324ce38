#pragma once

#include "core/Vantel.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/TextInput.h"
#include "engine/canvas/controls/Toggle.h"
#include "net/session/ConnectionConfig.h"

namespace vantel {

class ConnectionManager;

/// In a debug build, lets the developer choose and edit a server, and log in as somebody else, before the game
/// connects.
class PickServerConfigView : public Component {
public:
    void Setup(Ref<ConnectionManager> manager);
    /// Stays open if the configuration is unusable.
    void Connect(const ConnectionConfig& config);

private:
    void AddConfigButton(const ConnectionConfig& config, int index);
    void Edit(const ConnectionConfig& config);
    void Bind(Ref<TextInput> input, std::string ConnectionConfig::*field);
    void OnPortEdited(const std::string& text);
    void ShowAuthId() const { authId->Host().SetActive(overrideAuth->IsOn()); }

    Ref<ConnectionManager> connectionManager;
    /// A copy: edits last until another is chosen.
    ConnectionConfig current;

    /// An inactive pattern, cloned for each server.
    Ref<Button> configButton;
    Ref<Text> title;
    Ref<TextInput> host;
    Ref<TextInput> port;
    Ref<TextInput> path;
    Ref<TextInput> httpUrl;
    Ref<TextInput> assetBundlesUrl;
    Ref<Toggle> overrideAuth;
    Ref<TextInput> authId;
    Ref<Button> connect;

    VANTEL_FIELDS(PickServerConfigView, Component, configButton, title, host, port, path, httpUrl, assetBundlesUrl,
                  overrideAuth, authId, connect);
};

}  // namespace vantel
