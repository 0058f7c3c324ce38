#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Vantel.h"
#include "engine/render/Bitmap.h"

namespace vantel {

/// The social network, as a service. It answers on the main thread, never inside the call.
class SocialNetwork {
public:
    struct AccessToken {
        std::string userId;
    };

    /// A login that was cancelled has neither.
    struct LoginResult {
        std::string error;
        std::optional<AccessToken> accessToken;
    };

    struct GraphResult {
        std::string error;
        std::string json;
        std::optional<Bitmap> picture;
    };

    virtual ~SocialNetwork() = default;

    /// `onFinished` runs whether or not it worked.
    virtual void Initialize(const std::string& appId, const std::string& locale, Callback<> onFinished) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LogIn(const std::vector<std::string>& readPermissions, Callback<const LoginResult&> onResult) = 0;
    virtual void LogOut() = 0;
    /// Nothing unless a user is logged in.
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;

    virtual void Get(const std::string& graphPath, Callback<const GraphResult&> onResult) = 0;
};

}  // namespace vantel
