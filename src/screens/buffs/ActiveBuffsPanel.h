#pragma once

#include "core/Vantel.h"

namespace vantel {

class AmountDisplayer;
class BuffModel;
class Localizer;

/// One line of the `ActiveBuffsPanel`.
class ActiveBuff : public Component {
public:
    void Setup(const BuffModel& buff);

private:
    Ref<AmountDisplayer> modifier;
    Ref<Localizer> buffLabel;

    VANTEL_FIELDS(ActiveBuff, Component, modifier, buffLabel);
};

/// Lists the equipped buffs for a moment, and then destroys itself.
class ActiveBuffsPanel : public Component {
public:
    /// In scaled seconds.
    static constexpr float DESTROY_DELAY = 3;

    void Setup();

private:
    Ref<ActiveBuff> activeBuffTemplate;

    VANTEL_FIELDS(ActiveBuffsPanel, Component, activeBuffTemplate);
};

}  // namespace vantel
