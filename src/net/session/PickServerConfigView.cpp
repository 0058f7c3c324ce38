/*
 * Fills a form from a server entry, lets it be edited and opens the connection with the result.
 * Setup makes a button for each table entry and ties the inputs to current; Edit loads an entry
 * into both, and typing then changes current but not the table. Connect stores the login override
 * and passes the id and configuration to the connection manager.
 */
#include "net/session/PickServerConfigView.h"

#include <utility>

#include "engine/assets/Templates.h"
#include "engine/base/Services.h"
#include "engine/base/Strings.h"
#include "engine/system/Preferences.h"
#include "net/session/ConnectionManager.h"

namespace vantel {
namespace {

constexpr std::string_view lastIndexKey = "last-server-index";
constexpr std::string_view authIdKey = "dev-auth-id";
constexpr std::string_view overrideKey = "dev-override-auth-id";

}  // namespace

void PickServerConfigView::Setup(Ref<ConnectionManager> manager) {
    connectionManager = manager;
    const auto& configs = Services::Get<ServerTable>().configs;
    for (int index = 0; index < std::ssize(configs); ++index) AddConfigButton(configs[index], index);

    // The stored index may be absent or lie past the end of a table that has shrunk; both fall
    // back to the default server.
    const int last = Preferences::GetInt(lastIndexKey, -1);
    Edit(last >= 0 && last < std::ssize(configs) ? configs[last] : ConnectionManager::GetDefaultConfig());
    Bind(host, &ConnectionConfig::host);
    Bind(path, &ConnectionConfig::path);
    Bind(httpUrl, &ConnectionConfig::httpUrl);
    Bind(assetBundlesUrl, &ConnectionConfig::assetBundlesUrl);
    port->onValueChanged.Add(this, &PickServerConfigView::OnPortEdited);
    port->onEndEdit.Add(this, [this] { port->SetText(std::to_string(current.port)); });

    authId->SetText(Preferences::GetString(authIdKey));
    // Set without notifying and before the listener is added, so ShowAuthId is called once by hand
    // to match the toggle.
    overrideAuth->SetIsOnWithoutNotify(Preferences::GetInt(overrideKey) == 1);
    overrideAuth->onValueChanged.Add(this, &PickServerConfigView::ShowAuthId);
    ShowAuthId();
    connect->onClick.Add(this, [this] { Connect(current); });
}

void PickServerConfigView::AddConfigButton(const ConnectionConfig& config, int index) {
    const Ref<Button> button = Instantiate(configButton, configButton->Host().Parent());
    button->Host().SetName(config.id);
    button->Host().SetActive(true);
    button->GetComponentInChildren<Text>()->SetText(config.id);
    // The entry is captured by value, so pressing its button again brings back the table's values
    // and discards the edits.
    button->onClick.Add(this, [this, config, index] {
        Edit(config);
        Preferences::SetInt(lastIndexKey, index);
    });
}

void PickServerConfigView::Edit(const ConnectionConfig& config) {
    current = config;
    // The host may be edited to one that the pins were never meant for.
    current.pins.clear();
    title->SetText("Config: " + config.id);
    host->SetText(config.host);
    port->SetText(std::to_string(config.port));
    path->SetText(config.path);
    httpUrl->SetText(config.httpUrl);
    assetBundlesUrl->SetText(config.assetBundlesUrl);
}

void PickServerConfigView::Bind(Ref<TextInput> input, std::string ConnectionConfig::*field) {
    input->onValueChanged.Add(this, [this, field](const std::string& text) { current.*field = text; });
}

void PickServerConfigView::OnPortEdited(const std::string& text) {
    const auto number = TryParseInteger(text);
    // Other text leaves the last good port: typing 7000 and then another 0 keeps 7000, which
    // onEndEdit writes back into the input.
    if (number && std::in_range<uint16_t>(*number)) current.port = static_cast<uint16_t>(*number);
}

void PickServerConfigView::Connect(const ConnectionConfig& config) {
    Preferences::SetInt(overrideKey, overrideAuth->IsOn() ? 1 : 0);
    // Kept under a key of its own, so that the normal stored id is not overwritten here.
    if (overrideAuth->IsOn()) Preferences::SetString(authIdKey, authId->GetText());
    // Set either way: an attempt that failed may have left an override behind.
    connectionManager->SetAuthId(
        Preferences::GetString(overrideAuth->IsOn() ? authIdKey : ConnectionManager::authIdKey));
    // The id and the configuration must both be set by now, as OpenNewConnection builds the login
    // from them at once.
    connectionManager->SetCurrent(config);
    connectionManager->OpenNewConnection();
    Host().SetActive(false);
}

}  // namespace vantel
