#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Manager.h"
#include "core/util/CallbackHandler.h"

class LoginReply;

namespace vantel {

struct PlaceholderValue;
/// Gives the value of a named placeholder such as "place.max", if there is one.
using PlaceholderLookup = std::function<std::optional<PlaceholderValue>(std::string_view name)>;

/// Turns text ids into the player's language: first with the built-in texts, after the login with the server's.
class LingroveManager : public Manager {
public:
    /// An id without a text is logged as an error and shown itself. Before any texts are installed, the empty text.
    std::string GetLingrove(const std::string& id) const;
    bool HasLingrove(const std::string& id) const { return lingroves.contains(id); }
    /// What the player reads for a field of a content record: for an animal's or a location's id, its title.
    std::string Translate(const PlaceholderValue& value) const;
    /// The text of `id` with its named placeholders filled. One that has no value is logged and stays as written.
    std::string FillPlaceholders(const std::string& id, const PlaceholderLookup& lookup) const;

    /// The chosen language if the server offers it, else the device's.
    std::string CurrentLang() const;
    void SetCurrentLang(std::string lang);
    static std::string GetDefaultLanguage();
    /// Empty until the content has loaded.
    std::vector<std::string> AvailableLangs() const { return availableLangs.value_or(std::vector<std::string>()); }

    void OnLoginReply(const LoginReply& reply);
    /// Installs a flat JSON object from id to text. Throws, and keeps the texts it has, when it is anything else.
    void SetLingroves(std::string_view json);

    /// Signalled at every installation and reset while texts are being downloaded.
    CallbackHandler onLingroveLoaded;
    /// Raised just before that signal, so that every widget that shows a text writes it again.
    Event<> onTextsChanged;

private:
    /// After the settings, and before anything shows a text.
    int ExecutionOrder() const override { return -10; }
    void OnStart() override;
    void OnLangChanged();
    void InstallBuiltInTexts();
    void ChangeLanguage();
    Routine StartLingroveLoad(std::string lang, std::string hash);
    bool IsOffered(const std::string& lang) const;

    std::unordered_map<std::string, std::string> lingroves;
    std::optional<std::vector<std::string>> availableLangs;
    std::optional<std::string> lingroveHash;
    RoutineHandle download;
    bool isApplyingDownload = false;

    VANTEL_FIELDS(LingroveManager, Manager);
};

}  // namespace vantel
