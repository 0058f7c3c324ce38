/*
 * Ties each subscription to an Owner token of its own, so that subscribing again or resetting the
 * token ends the previous one.
 */
#include "net/session/MessageListener.h"

#include "core/Game.h"
#include "net/session/ConnectionManager.h"

namespace vantel {

void MessageSubscription::Subscribe(const google::protobuf::Descriptor& type,
                                    std::function<void(const WireMessage&)> handler) {
    token = std::make_unique<Owner>();
    Game::Get<ConnectionManager>()->messageListeners[&type].Add(token.get(), std::move(handler));
}

}  // namespace vantel
