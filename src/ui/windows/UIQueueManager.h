#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Manager.h"

namespace vantel {

/// Holds pop-ups back until their moment: each runs once, in the first frame in which its condition holds.
class UIQueueManager : public Manager {
public:
    /// A later member goes first; within a type, the oldest.
    enum class ElementType {
        BASE,
        RATE_US,
        EVENT_CLAIM,
        CHAMPIONSHIP_NEW_SCORE,
        CHAMPIONSHIP_RANK_UP,
        CHAMPIONSHIP_END,
        CHAMPIONSHIP_REWARD,
        LOCATION_REWARD,
        LOCATION_UNLOCKED,
        LEVEL_UP,
        GRANTED_ITEM_PACK,
        REJOIN_DUEL,
        DUEL_FINISHED,
        CONFLICT_WINDOW,
        NEW_CONTENT_WINDOW
    };
    /// It is asked only while the action's owner lives.
    using Predicate = std::function<bool()>;

    /// The usual condition.
    static bool IsMainWindowOnTop();

    void AddElement(ElementType type, Predicate predicate, Callback<> action);
    /// Replaces whatever is queued of that type.
    void AddUniqueElement(ElementType type, Predicate predicate, Callback<> action);

    int Count() const { return static_cast<int>(elements.size()); }

private:
    struct Element {
        ElementType priority;
        Predicate predicate;
        Callback<> action;
    };

    void OnFrame() override;

    /// In the order in which they run.
    std::vector<std::shared_ptr<const Element>> elements;

    VANTEL_FIELDS(UIQueueManager, Manager);
};

}  // namespace vantel
