#pragma once

#include "core/Manager.h"
#include "core/content/ContentManifest.h"
#include "core/content/ContentModel.h"
#include "core/content/ContentServer.h"
#include "core/util/CallbackHandler.h"

class LoginReply;

namespace vantel {

/// Downloads the game design after each login, converts it off the main thread and announces it.
class ContentManager : public Manager {
public:
    bool HasContent() const { return content != nullptr; }
    /// Throws until the content has loaded.
    const ContentModel& Content() const;
    /// For those who keep parts of the content beyond this manager's life; null until it has loaded.
    const std::shared_ptr<const ContentModel>& SharedContent() const { return content; }
    const ContentManifest& LocalManifest() const { return localManifest; }

    /// The session hands this in before the login reply.
    const ContentServer& Server() const { return server; }
    void SetServer(ContentServer value) { server = std::move(value); }

    void OnLoginReply(const LoginReply& reply);
    /// Converts a document in the background and installs it. With `cachedModel`, `json` is a patch to that.
    void SetContent(std::string json, std::optional<std::string> cachedModel = {});
    /// Puts the model in place; the next frame step announces it.
    void Install(std::shared_ptr<const ContentModel> model);

    CallbackHandler onContentLoaded;
    /// The download or the conversion failed, so the game cannot go on.
    Event<> onLoadFailed;

private:
    void OnFrame() override;
    Routine Download(std::string targetHash, std::string patch, std::optional<std::string> localModel);
    void Fail(std::string_view reason);

    ContentManifest localManifest;
    ContentServer server;
    std::shared_ptr<const ContentModel> content;
    bool signalLoaded = false;

    VANTEL_FIELDS(ContentManager, Manager, localManifest);
};

}  // namespace vantel
