/*
 * Talks to the promotion service: one kind of call fetches a promotion with its picture, the other
 * reports a click. Both send their request through Post and run as routines on a host component.
 * In a download, the reply goes through DefinitionIn and Parse, the picture through PictureIn, and
 * only a valid result reaches the callback.
 */
#include "platform/common/CrosspromoConnection.h"

#include "core/content/json/Json.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Sprite.h"

namespace vantel::common {
namespace {

// Gives nothing for a failed call, an empty body, an answer that Parse rejects or a disabled
// promotion. Only the last goes without a warning.
std::optional<CrosspromoDefinition> DefinitionIn(const HttpResponse& response) {
    if (!response.Succeeded()) {
        Log::Warning("Crosspromo: downloading definition WWW Error: {}", response.error);
        return std::nullopt;
    }
    if (response.body.empty()) {
        Log::Warning("Crosspromo: server sent empty response!");
        return std::nullopt;
    }
    Log::Message("Crosspromo response: {}", response.body);
    try {
        return CrosspromoDefinition::Parse(response.body);
    } catch (const std::exception& failure) {
        Log::Warning("Crosspromo parse exception: {}", failure.what());
        return std::nullopt;
    }
}

// The try block spans the whole function, so an exception from decoding ends like a failed
// download: a warning and a null sprite.
std::shared_ptr<Sprite> PictureIn(const HttpResponse& response) try {
    if (!response.Succeeded()) throw std::runtime_error(response.error);
    return std::make_shared<Sprite>(Bitmap::Decode(response.body));
} catch (const std::exception& failure) {
    Log::Warning("Crosspromo: downloading texture WWW Error: {}", failure.what());
    return nullptr;
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

std::optional<CrosspromoDefinition> CrosspromoDefinition::Parse(std::string_view answer) {
    const Json document = ParseJson(answer);
    if (document.contains("error")) {
        std::string message = "Crosspromo response error:\n";
        for (const auto& entry : document.at("error").items())
            message += fmt::format("{} --> {}\n", entry.key(), TextForm(entry.value()));
        throw std::runtime_error(message);
    }
    const Json& result = document.at("result");
    // The text "false" disables a promotion; without the field it counts as enabled.
    if (result.contains("enabled") && result.at("enabled") == "false") return std::nullopt;
    // All five fields are required, and a lacking one makes the whole answer fail. `texture` stays
    // null until Download has fetched the picture.
    return CrosspromoDefinition{.textureUrl = TextForm(result.at("imageUrl")),
                                .clickUrl = TextForm(result.at("hrefUrl")),
                                .duration = ParseFloat(TextForm(result.at("duration"))),
                                .campaignId = TextForm(result.at("campaignId")),
                                .bannerId = TextForm(result.at("bannerId"))};
}

std::string CrosspromoDefinition::ToString() const {
    const std::string size =
        texture ? fmt::format("texture size: {} / {}", RoundToInt(texture->Size().x), RoundToInt(texture->Size().y))
                : "";
    return fmt::format("{} url: {} duration: {} crosspromoId: {} bannerId: {}", size, clickUrl, duration, campaignId,
                       bannerId);
}

HttpCall CrosspromoConnection::Post(std::string_view method) const {
    // The id can be the same in each request, because HTTP already pairs a reply with its call.
    const Json request{{"method", method},
                       {"id", "foo"},
                       {"params", {{"app", gamename}, {"platform", "android"}, {"playerId", playerId}}}};
    const std::string body = request.dump();
    Log::Message("Crosspromo request: {}", body);
    // The development endpoint is written without a scheme.
    return Http::Send(
        HttpRequest::Post(IsWebAddress(homeURL) ? homeURL : "http://" + homeURL, body, "application/json"));
}

void CrosspromoConnectionDownload::Start(Component& host, Callback<const CrosspromoDefinition&> onDefinition) {
    // Keeping the handle is what lets Running tell that the download is under way.
    routine = host.StartRoutine(Download(std::move(onDefinition)));
}

Routine CrosspromoConnectionDownload::Download(Callback<const CrosspromoDefinition&> onDefinition) {
    const HttpCall view = Post("view");
    co_await view;
    auto definition = DefinitionIn(view.Response());
    if (!definition) co_return;

    // Stays in place when the picture's address has no http or https scheme, so that this case
    // goes through PictureIn as a failed download does.
    HttpResponse picture{.error = "not a web address"};
    if (IsWebAddress(definition->textureUrl)) {
        const HttpCall download = Http::Send(HttpRequest::Get(definition->textureUrl));
        picture = co_await download;
    }
    definition->texture = PictureIn(picture);
    // A definition with a picture but an empty `clickUrl` is refused here too, with the same
    // warning.
    if (definition->IsValid()) {
        onDefinition(*definition);
    } else {
        Log::Warning("Crosspromo: non-valid texture downloaded!");
    }
}

Routine CrosspromoConnectionClick::Report() {
    const HttpCall click = Post("click");
    // The reply is not looked at. Waiting for it keeps the routine, and with it Running, going
    // until the call has ended.
    co_await click;
}

}  // namespace vantel::common
