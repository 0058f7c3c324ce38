/*
 * Keeps one map from text id to text and replaces it whole at each installation. The built-in
 * texts come first; the login reply then brings a hash, and once the content has loaded,
 * `ChangeLanguage` either installs the built-in texts again or starts a download. Both ways end in
 * `SetLingroves`, which swaps the map, tells the widgets and then signals completion. The chosen
 * language lives in the settings, whose change event leads back here.
 */
#include "core/texts/LingroveManager.h"

#include <algorithm>
#include <cctype>

#include "core/content/ContentManager.h"
#include "core/content/Placeholder.h"
#include "core/content/json/Json.h"
#include "core/settings/SettingsManager.h"
#include "core/texts/Languages.h"
#include "core/util/ScopedFlag.h"
#include "engine/system/Device.h"

namespace vantel {
namespace {

constexpr const char* english = "en";
/// Formats that stand where a text id may.
constexpr std::array<std::string_view, 2> dontTranslateIds = {"{0}", "{0} x{1}"};

}  // namespace

std::string LingroveManager::GetLingrove(const std::string& id) const {
    if (lingroves.empty()) {
        Log::Warning("Lingroves not loaded yet");
        return {};
    }
    if (const auto found = lingroves.find(id); found != lingroves.end()) return found->second;
    // These formats are returned unchanged like a missing id, but without the error.
    if (std::ranges::find(dontTranslateIds, id) == dontTranslateIds.end()) {
        Log::Error("Missing lingrove for lang {} and id : {}", CurrentLang(), id);
    }
    return id;
}

std::string LingroveManager::Translate(const PlaceholderValue& value) const {
    using Kind = PlaceholderValue::Kind;
    if (value.kind == Kind::AsItIs) return value.text;
    if (value.kind == Kind::TextId) return GetLingrove(value.text);

    const ContentModel& content = m.contentManager->Content();
    if (value.kind == Kind::AnimalId) {
        if (const auto* animal = content.animals.Find(value.text)) return GetLingrove(animal->titleId);
    } else if (const auto* location = content.locations.Find(value.text)) {
        return GetLingrove(location->TitleId);
    }
    Log::Error("A text names \"{}\", which the content does not have", value.text);
    return value.text;
}

std::string LingroveManager::FillPlaceholders(const std::string& id, const PlaceholderLookup& lookup) const {
    const auto isNameLetter = [](unsigned char letter) {
        return std::isalnum(letter) != 0 || letter == '_' || letter == '.';
    };
    std::string text = GetLingrove(id);
    // `open` is moved behind the brace at once, so a brace that encloses no valid name is left
    // alone and the search goes on after it.
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const auto nameStart = text.begin() + static_cast<ptrdiff_t>(++open);
        const auto nameEnd = std::find_if_not(nameStart, text.end(), isNameLetter);
        if (nameEnd == nameStart || nameEnd == text.end() || *nameEnd != '}') continue;

        const std::string name(nameStart, nameEnd);
        if (const auto value = lookup(name)) {
            const std::string shown = Translate(*value);
            // In "Max {n}!" with the value "12", `open` is 5 at the name, steps back to 4 to
            // replace three characters, and ends at 6. Being behind the value, it never fills
            // braces that the value itself contains.
            text.replace(--open, name.size() + 2, shown);
            open += shown.size();
        } else {
            Log::Error("No parameter with name {} found (LingroveId = {}", name, id);
        }
    }
    return text;
}

std::string LingroveManager::CurrentLang() const {
    std::string chosen = m.settingsManager->settings.Lang();
    // Until `ChangeLanguage` has stored the offered languages, the choice stands unchecked.
    return !availableLangs || IsOffered(chosen) ? chosen : GetDefaultLanguage();
}

void LingroveManager::SetCurrentLang(std::string lang) {
    m.settingsManager->settings.SetLang(std::move(lang));
}

std::string LingroveManager::GetDefaultLanguage() {
    return LanguageCodeOf(Device::Current().facts.systemLanguage);
}

bool LingroveManager::IsOffered(const std::string& lang) const {
    return availableLangs && std::ranges::find(*availableLangs, lang) != availableLangs->end();
}

void LingroveManager::OnStart() {
    m.settingsManager->settings.OnLangChanged.Add(this, &LingroveManager::OnLangChanged);
    InstallBuiltInTexts();
}

void LingroveManager::InstallBuiltInTexts() {
    auto json = ContentManifest::LocalLingroves(CurrentLang());
    if (!json) json = ContentManifest::LocalLingroves(english);
    if (json) SetLingroves(*json);
}

void LingroveManager::SetLingroves(std::string_view json) {
    // Not the ordered kind, whose objects take quadratic time to build.
    const auto document = nlohmann::json::parse(json);
    if (!document.is_object()) throw std::runtime_error("the texts are no JSON object");
    // Filled completely before the swap, so a throw midway leaves the installed texts untouched.
    std::unordered_map<std::string, std::string> texts;
    for (const auto& [id, text] : document.items()) {
        if (text.is_null() || text.is_structured()) throw std::runtime_error(id + " has no text");
        texts[id] = TextForm(Json(text));
    }
    lingroves = std::move(texts);
    onTextsChanged.RaiseGuarded("writing a text again");
    onLingroveLoaded.SignalFinished();
}

void LingroveManager::OnLoginReply(const LoginReply& reply) {
    // Stored before subscribing, because the callback may run at once and compares this hash.
    lingroveHash = reply.lingrove_hash();
    m.contentManager->onContentLoaded.AddCallback(this, &LingroveManager::ChangeLanguage);
}

void LingroveManager::OnLangChanged() {
    if (isApplyingDownload) return;
    // A download needs both the login's hash and the content's language list; before that, a new
    // choice shows built-in texts.
    if (lingroveHash && m.contentManager->HasContent()) {
        ChangeLanguage();
    } else {
        InstallBuiltInTexts();
    }
}

void LingroveManager::ChangeLanguage() {
    // Read before the new list is stored: on the first run this is the unchecked choice, so one
    // that is not offered becomes English below, not the device's language.
    const std::string current = CurrentLang();
    availableLangs = m.contentManager->Content().settings.languages;
    const std::string& builtInHash = m.contentManager->LocalManifest().lingroveHash;
    // Otherwise an earlier download could finish later and install its texts over these.
    download.Stop();
    if (!builtInHash.empty() && builtInHash == lingroveHash) {
        InstallBuiltInTexts();
    } else {
        download = StartRoutine(StartLingroveLoad(IsOffered(current) ? current : english, lingroveHash.value_or("")));
    }
}

// Both strings are taken by value because the coroutine still uses them after its caller has gone
// on.
Routine LingroveManager::StartLingroveLoad(std::string lang, std::string hash) {
    const HttpRequest request =
        m.contentManager->Server().Request(fmt::format("content/lingrove?lang={}&hash={}", lang, hash));
    Log::Message("downloading lingrove: {}", request.url);
    // Callbacks added from here on wait for the new texts instead of running at once.
    onLingroveLoaded.Reset();
    const HttpResponse response = co_await Http::Send(request);

    // The retry asks for English, so it cannot repeat itself. Other failures are logged, and the
    // texts in use stay.
    if (response.IsHttpError() && lang != english) {
        co_await StartLingroveLoad(english, hash);
    } else if (!response.Succeeded()) {
        Log::Error("Can not load translations: {}", response.error);
    } else {
        // These are that language's texts: storing it must not fetch them once more.
        const ScopedFlag applying(isApplyingDownload);
        SetCurrentLang(lang);
        Guarded("Can not load translations", [&] { SetLingroves(response.body); });
    }
}

}  // namespace vantel
