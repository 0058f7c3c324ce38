#pragma once

#include <string>

#include "core/Vantel.h"

namespace vantel {

/// The first canvas order of each band of windows.
enum class ESortLayer {
    INHERIT = 0,  ///< Directly above whatever is on top.
    NO_LOCATION_BLEND = 50,
    BELOW_MAIN = 100,
    MAIN = 200,
    TOP_BAR = 400,
    ABOVE_TOP_BAR = 800,
    TOP_BAR_FORCED_ON = 900,
    TUTORIAL = 950,
    DEBUG = 1000
};

/// Flags.
enum class TopBarVisibility {
    DISABLED = 0,
    VISIBLE = 1,
    INHERIT = 2,   ///< Keeps the bars that the windows below chose.
    FORCE_ON = 4,  ///< Draws the bar above pop-ups.
    INACTIVE = 8,  ///< Its buttons do not answer.
    SHORT = 16     ///< The title bar in place of the profile bar.
};

constexpr TopBarVisibility operator|(TopBarVisibility first, TopBarVisibility second) {
    return static_cast<TopBarVisibility>(static_cast<int>(first) | static_cast<int>(second));
}

constexpr bool HasFlag(TopBarVisibility flags, TopBarVisibility flag) {
    return (flags | flag) == flags;
}

enum class LocationVisibility { ON, OFF, ON_IF_SETTINGS, SETTINGS_INHERIT, WEAPON_OFF, INHERIT };
VANTEL_ENUM(LocationVisibility, ON, OFF, ON_IF_SETTINGS, SETTINGS_INHERIT, WEAPON_OFF, INHERIT);

enum class BlendKind { NONE, HIDE_LOCATION, POPUP, FADE_IN_DARK_POPUP };

/// The windows that lower layers ask about without knowing their classes.
enum class WindowKind { Other, Main, Splash, Shop, Duel, DuelWaiting, Event };

/// Base of every screen, heads-up display and pop-up: the root of a template, with a canvas. It states its wishes by
/// overriding these properties, which the window manager reads whenever it needs them.
class Window : public Component {
public:
    /// The windows below a full-screen one are deactivated.
    virtual bool IsFullscreen() const { return true; }
    /// Such a window gets the trigger "HideAnim" when it is popped, and that animation must end in `OnHidden`.
    virtual bool HasExitAnimation() const { return false; }
    virtual LocationVisibility ShowLocation() const { return LocationVisibility::OFF; }
    /// The manager does not read it: a pop-up brings its own dimmer.
    virtual BlendKind BlendType() const { return BlendKind::NONE; }
    virtual vantel::TopBarVisibility TopBarVisibility() const { return TopBarVisibility::VISIBLE; }
    virtual ESortLayer SortLayer() const { return ESortLayer::MAIN; }
    /// The text ids of the title bar's help; without a title it has none.
    virtual std::string TooltipTitle() const { return {}; }
    virtual std::string TooltipDescription() const { return {}; }
    /// Whether the time spent in this window is reported.
    virtual bool MeasureTime() const { return true; }
    virtual WindowKind Kind() const { return WindowKind::Other; }

    /// The object's name without "(Clone)".
    std::string Name() const;

    void Freeze() { OnFreeze(); }
    void Unfreeze() { OnUnfreeze(); }
    void Finish() { OnFinish(); }
    void OnHidden() { Host().Destroy(); }

    /// The text id of the title that the top bars show.
    std::string windowNameLocalizerId;

protected:
    /// It is no longer on top: something was pushed over it, or it is about to be popped.
    virtual void OnFreeze() {}
    /// It is on top again.
    virtual void OnUnfreeze() {}
    /// It has left the stack.
    virtual void OnFinish() {}

    VANTEL_FIELDS(Window, Component, windowNameLocalizerId);
    VANTEL_METHODS(Window, OnHidden);
};

}  // namespace vantel
