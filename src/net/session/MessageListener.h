#pragma once

#include <memory>

#include "core/Vantel.h"
#include "messages/Messages.h"

namespace vantel {

/// What all message listeners share.
class MessageSubscription {
public:
    /// The handler is not called again, not even for a message that is being handed out right now.
    void ClearListenerImmediate() { token.reset(); }

protected:
    void Subscribe(const google::protobuf::Descriptor& type, std::function<void(const WireMessage&)> handler);

private:
    std::unique_ptr<Owner> token;
};

/// Hands every received `T`, reply or push, to a handler, for as long as both the listener and the handler's owner
/// live: `levelUpListener = {this, &PlayerManager::OnLevelup};`.
template <class T>
class MessageListener : public MessageSubscription {
public:
    MessageListener() = default;

    MessageListener(const auto& owner, auto function) {
        const Callback<const T&> callback(owner, std::move(function));
        Subscribe(*T::descriptor(),
                  [callback](const WireMessage& message) { callback(static_cast<const T&>(message)); });
    }
};

}  // namespace vantel
