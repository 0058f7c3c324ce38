#pragma once

#include <string>
#include <vector>

#include "core/Vantel.h"

namespace vantel {

class Localizer;
class Timer;

/// The text ids of a tooltip.
struct GenericTooltipInfo {
    std::string title;
    std::string description;
};

/// Base of the box that shows a tooltip's content.
template <class T>
class TooltipBase : public Component {
public:
    virtual void Setup(const T& info, std::vector<std::string> parameters) = 0;
    /// For a box with an animation of its own, beside its tooltip's.
    virtual void ShowAnimation() {}
    virtual void HideAnimation() {}
};

/// A title, and a description that takes the parameters. A title without an id takes no room.
class GenericTooltip : public TooltipBase<GenericTooltipInfo> {
public:
    void Setup(const GenericTooltipInfo& info, std::vector<std::string> parameters) override;

private:
    Ref<Localizer> description;
    Ref<Localizer> title;

    VANTEL_FIELDS(GenericTooltip, Component, description, title);
};

/// Its last parameter is the seconds to count down.
class GenericTooltipWithTimer : public GenericTooltip {
public:
    void Setup(const GenericTooltipInfo& info, std::vector<std::string> parameters) override;

private:
    Ref<Timer> timer;

    VANTEL_FIELDS(GenericTooltipWithTimer, GenericTooltip, timer);
};

/// It can also say that the player lacks the tokens.
class SkillTreeTooltip : public GenericTooltip {
public:
    void ShowNoTokens(bool show) const { noTokens->SetActive(show); }

private:
    Ref<SceneObject> noTokens;

    VANTEL_FIELDS(SkillTreeTooltip, GenericTooltip, noTokens);
};

}  // namespace vantel
