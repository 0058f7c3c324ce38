#pragma once

#include <string>

#include "core/Vantel.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/PointerEvent.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

namespace vantel::common {

using CrosspromoShowCallback = Callback<>;
using CrosspromoClickCallback = Callback<>;

/// Positions as shares of the screen's size.
struct UIUtils {
    static Vec2 GetPercentPosOnScreen(const RectTransform& rectTransform);
    /// Anchors the rectangle at that position, and nudges it until it is on the screen or the tries are used up.
    static void FitOnScreen(RectTransform& rectTransform, Vec2 percentPosOnScreen, int maxFitTries,
                            float alignToFitPercentStep);
};

/// Puts a promotion's icon on a canvas.
class CrosspromoIconCreator {
public:
    static constexpr std::string_view TEMPLATE_PATH_IN_RESOURCES = "Crosspromo/Prefab";
    /// Of the screen's longer side.
    static constexpr float ICON_PERCENT_SIZE = 0.17f;

    CrosspromoIconCreator(const Canvas& canvas, Vec2 percentPosOnScreen, const std::string& headerText,
                          std::shared_ptr<Sprite> texture, CrosspromoClickCallback onClick);

    void Dispose() const;

private:
    Ref<SceneObject> spawnedIcon;
};

/// Lets the icon be dragged, from where it returns by itself, and tells a tap from a drag.
class CrosspromoIconDragger : public CanvasElement, public PressHandler {
public:
    // In real seconds, and in shares of the way that one step covers.
    static constexpr double MOVE_AFTER_DURATION = 0.25;
    static constexpr double MOVE_UPDATE_INTERVALS = 0.01;
    static constexpr double RETURN_AFTER_DURATION = 1;
    static constexpr float CLICK_CALLBACK_DELAY = 0.5f;
    static constexpr float SMOOTH_MOVE_FACTOR = 0.15f;
    static constexpr float SMOOTH_RETURN_FACTOR = 0.2f;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void UpdatePointerPos();

    CrosspromoClickCallback onClick;

private:
    void OnStart() override;
    void OnImmediateGui() override;

    Ref<Animator> animator;
    /// Set while the pointer is down.
    std::optional<int> fingerId;
    bool treatLikeAClick = false;
    double downTime = 0;
    double upTime = -RETURN_AFTER_DURATION;
    double lastUpdateTime = 0;
    Vec2 basePercentPos{0};
    Vec2 destPercentPos{0};

    VANTEL_FIELDS(CrosspromoIconDragger, Component);
};

/// Keeps its object's parent directly below the root, and its object on top.
class SimpleIconSiblingAligner : public Component {
    void OnImmediateGui() override;

    VANTEL_FIELDS(SimpleIconSiblingAligner, Component);
};

/// Shows an icon without asking the service.
class TestCrosspromoIconCreator : public Component {
    void OnStart() override;

    std::shared_ptr<Sprite> texture;
    Ref<RectTransform> pivotRectTransform;

    VANTEL_FIELDS(TestCrosspromoIconCreator, Component, texture, pivotRectTransform);
};

}  // namespace vantel::common
