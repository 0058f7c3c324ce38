#pragma once

#include <optional>

#include "engine/base/OrderedMap.h"
#include "platform/accounts/AccountLinkInfo.h"

namespace vantel {

/// A way of signing in with a platform and tying its identity to the game account.
class ISocialAuthentication : public Owner {
public:
    virtual ~ISocialAuthentication() = default;

    /// `onAuthFinished` runs whenever a sign-in ends with the identity belonging to the current player.
    virtual void Setup(Callback<> onAuthFinished) = 0;
    /// With `autoConnect`, an identity that has no game account is linked to the current one.
    virtual void Authenticate(bool silent, bool autoConnect) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void Logout(Callback<> onLogout) = 0;
    virtual void Shutdown() {}
};

/// What both platforms do once the server has said which account an identity belongs to.
class LinkingAuthentication : public ISocialAuthentication {
public:
    void Setup(Callback<> onFinished) override { onAuthFinished = std::move(onFinished); }

protected:
    /// Asks the server, and goes on by its answer.
    template <class Reply>
    void ResolveLink(const WireMessage& request, bool autoConnect);

    void OnConnected() const { onAuthFinished(); }
    static void RestartAs(const std::string& authId);

private:
    /// Links the identity to the current account.
    virtual void Connect() = 0;
    /// Switches to the account that the identity is linked to.
    virtual void Restore() = 0;

    void Resolve(const std::optional<AccountLinkInfo>& linked, bool autoConnect);

    Callback<> onAuthFinished;
};

class GpgsAuthentication final : public LinkingAuthentication {
public:
    void Setup(Callback<> onFinished) override;
    void Authenticate(bool silent, bool autoConnect) override;
    bool IsAuthenticated() const override;
    void Logout(Callback<> onLogout) override;

private:
    void Connect() override;
    void Restore() override;
};

/// For the other phone platform; this build never makes one.
class GameCenterAuthentication final : public LinkingAuthentication {
public:
    void Authenticate(bool /*silent*/, bool connect) override { autoConnect = connect; }
    bool IsAuthenticated() const override { return false; }
    void Logout(Callback<> onLogout) override;

    void OnIdentityVerificationSignature(OrderedMap<std::string, std::string> data);

private:
    void Connect() override;
    void Restore() override;
    template <class Request>
    Request Signed() const;

    bool autoConnect = false;
    OrderedMap<std::string, std::string> signatureData;
};

}  // namespace vantel
