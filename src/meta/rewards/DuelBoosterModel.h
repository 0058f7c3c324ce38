#pragma once

#include "core/content/DuelsContentModel.h"
#include "core/state/Updatable.h"
#include "engine/base/Clock.h"
#include "messages/Messages.h"

namespace vantel {

/// A pack won in a duel, which opens some time after the player has started it.
class DuelBoosterModel : public UpdatableModel {
public:
    /// Throws if the content lacks its kind.
    explicit DuelBoosterModel(const DuelBoosterInfo& info);

    /// Starts the countdown unless it runs already.
    void StartOpen();
    /// Negative once it can be opened.
    double SecondsLeft() const;

    /// The server's number for this very pack.
    const int id;
    /// The trophies with which it was won.
    const int elo;
    const std::shared_ptr<const DuelBoosterContentModel> content;
    bool started;
    UtcTime unlockTime;
};

}  // namespace vantel
