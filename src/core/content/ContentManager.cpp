#include "core/content/ContentManager.h"

#include "core/content/json/JsonPatch.h"
#include "engine/base/Background.h"
#include "messages/messages.pb.h"

namespace vantel {

const ContentModel& ContentManager::Content() const {
    if (!content) throw std::logic_error("the content has not loaded yet");
    return *content;
}

void ContentManager::OnLoginReply(const LoginReply& reply) {
    StartRoutine(Download(reply.model_hash(), reply.model_patch_id(), ContentManifest::LocalModel()));
}

Routine ContentManager::Download(std::string targetHash, std::string patch, std::optional<std::string> localModel) {
    if (localModel && !localManifest.modelHash.empty()) {
        const HttpRequest request = server.Request(
            fmt::format("content/model-diff?source={}&target={}&patch={}", localManifest.modelHash, targetHash, patch));
        Log::Message("downloading model diff: {}", request.url);
        HttpResponse diff = co_await Http::Send(request);
        if (diff.Succeeded()) {
            Log::Message(diff.body);
            SetContent(std::move(diff.body), std::move(localModel));
            co_return;
        }
        Log::Message("failed downloading model diff");
    }

    const HttpRequest request = server.Request(fmt::format("content/model?model={}&patch={}", targetHash, patch));
    Log::Message(request.url);
    HttpResponse response = co_await Http::Send(request);
    if (response.Succeeded()) {
        SetContent(std::move(response.body));
    } else {
        Fail(response.error);
    }
}

void ContentManager::SetContent(std::string json, std::optional<std::string> cachedModel) {
    // The worker sees only this, never the manager, which a restart may destroy meanwhile.
    struct Conversion {
        std::string json;
        std::optional<std::string> cachedModel;
        std::shared_ptr<const ContentModel> model;
        std::string failure;
    };
    const auto conversion = std::make_shared<Conversion>(Conversion{std::move(json), std::move(cachedModel)});

    const auto convert = [conversion](const std::stop_token&) {
        try {
            if (conversion->cachedModel)
                conversion->json = JsonPatch::Patch(*conversion->cachedModel, conversion->json);
            Log::Message(conversion->json);
            conversion->model = ContentModel::Parse(conversion->json);
        } catch (const std::exception& failure) {
            conversion->failure = failure.what();
        }
    };
    const auto finish = [this, conversion] {
        if (conversion->model) {
            Install(conversion->model);
        } else {
            Fail(conversion->failure);
        }
    };
    Background::Run(convert, {this, finish});
}

void ContentManager::Install(std::shared_ptr<const ContentModel> model) {
    content = std::move(model);
    signalLoaded = true;
}

void ContentManager::OnFrame() {
    if (std::exchange(signalLoaded, false)) onContentLoaded.SignalFinished();
}

void ContentManager::Fail(std::string_view reason) {
    Log::Error("Can not load content: {}", reason);
    onLoadFailed();
}

}  // namespace vantel
