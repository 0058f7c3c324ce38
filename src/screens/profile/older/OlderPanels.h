/*
 * Declares four older profile tabs, which share a pattern: Setup fills the panel, and where there
 * is a slots object, its children are replaced by fresh elements.
 */
#pragma once

#include "ui/tabs/TabbedWindow.h"

namespace engine {
class Button;
}

namespace vantel {

class AmountDisplayer;
class Localizer;
class PlayerElement;
class StarsPanel;

class ProfilePanel : public TabbedWindowPanel {
public:
    void Setup(bool isPlayer);

private:
    Ref<PlayerElement> playerElement;
    Ref<AmountDisplayer> bestPoints;
    Ref<StarsPanel> bestStars;
    std::vector<Ref<AmountDisplayer>> overallStatistics;
    Ref<Button> inboxButton;
    // Hidden by a click on the inbox button; Setup does not show it again.
    Ref<SceneObject> newMessageMarker;

    VANTEL_FIELDS(ProfilePanel, TabbedWindowPanel, playerElement, bestPoints, bestStars, overallStatistics, inboxButton,
                  newMessageMarker);
};

class PlayerProgressPanel : public TabbedWindowPanel {
public:
    void Setup();

private:
    Ref<SceneObject> slots;

    VANTEL_FIELDS(PlayerProgressPanel, TabbedWindowPanel, slots);
};

class AchievementPanel : public TabbedWindowPanel {
public:
    void Setup();

private:
    Ref<SceneObject> slots;

    VANTEL_FIELDS(AchievementPanel, TabbedWindowPanel, slots);
};

class CollectionsPanel : public TabbedWindowPanel {
public:
    void Setup();

private:
    // Called with -1, 0 or 1. A step further back than pageCount could make the page negative.
    void TurnPage(int by);

    Ref<SceneObject> slots;
    Ref<Localizer> title;
    Ref<Button> leftButton, rightButton;
    // Must be above zero, as the page is taken modulo this.
    int pageCount = 5;
    int page = 0;

    VANTEL_FIELDS(CollectionsPanel, TabbedWindowPanel, slots, title, leftButton, rightButton, pageCount);
};

}  // namespace vantel
