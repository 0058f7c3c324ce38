#include "platform/common/CrosspromoIcon.h"

#include <algorithm>

#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/input/Input.h"
#include "engine/system/Device.h"
#include "engine/system/Screen.h"
#include "platform/ServiceSettings.h"

namespace vantel::common {
namespace {

constexpr int fitTries = 100;
constexpr float fitStep = 0.01f;

/// An object's own children first, then each child's subtree in turn.
Ref<SceneObject> FindBelow(const SceneObject& parent, std::string_view name) {
    Ref<SceneObject> found = parent.FindChild(name);
    for (auto child = parent.Children().begin(); !found && child != parent.Children().end(); ++child)
        found = FindBelow(**child, name);
    return found;
}

}  // namespace

Vec2 UIUtils::GetPercentPosOnScreen(const RectTransform& rectTransform) {
    return Canvases::ScreenRect(rectTransform).Center() / Screen::Size();
}

void UIUtils::FitOnScreen(RectTransform& rectTransform, Vec2 percentPosOnScreen, int maxFitTries,
                          float alignToFitPercentStep) {
    for (int attempt = 0; attempt < maxFitTries; ++attempt) {
        rectTransform.SetAnchors(percentPosOnScreen, percentPosOnScreen);
        rectTransform.SetAnchoredPosition({});
        const Rect rect = Canvases::ScreenRect(rectTransform);
        if (rect.min.x < 0) {
            percentPosOnScreen.x += alignToFitPercentStep;
        } else if (rect.min.y < 0) {
            percentPosOnScreen.y += alignToFitPercentStep;
        } else if (rect.max.x >= Screen::Size().x) {
            percentPosOnScreen.x -= alignToFitPercentStep;
        } else if (rect.max.y >= Screen::Size().y) {
            percentPosOnScreen.y -= alignToFitPercentStep;
        } else {
            return;
        }
    }
}

CrosspromoIconCreator::CrosspromoIconCreator(const Canvas& canvas, Vec2 percentPosOnScreen,
                                             const std::string& headerText, std::shared_ptr<Sprite> texture,
                                             CrosspromoClickCallback onClick) {
    const Ref<SceneObject> iconTemplate = Templates::Load(TEMPLATE_PATH_IN_RESOURCES);
    if (!iconTemplate) {
        Log::Warning("Couldn't find crosspromo icon prefab!");
        return;
    }
    spawnedIcon = iconTemplate->Clone(&canvas.Host());
    spawnedIcon->GetComponent<CrosspromoIconDragger>()->onClick = std::move(onClick);
    spawnedIcon->GetComponentInChildren<Text>()->SetText(headerText);

    RectTransform& rectangle = *spawnedIcon->GetComponent<RectTransform>();
    const float side = ICON_PERCENT_SIZE * std::max(Screen::Size().x, Screen::Size().y) / canvas.ScaleFactor();
    spawnedIcon->SetLocalScale({side / rectangle.Size(), 1});
    UIUtils::FitOnScreen(rectangle, percentPosOnScreen, fitTries, fitStep);

    if (const Ref<SceneObject> icon = FindBelow(*spawnedIcon, "Icon")) {
        icon->GetComponent<Image>()->SetSprite(std::move(texture));
    } else {
        Log::Warning("Couldn't find 'Icon' go inside crosspromo prefab!");
    }
}

void CrosspromoIconCreator::Dispose() const {
    SmartDestroy(spawnedIcon);
}

void CrosspromoIconDragger::OnStart() {
    basePercentPos = Rectangle().AnchorMin();
    animator = GetComponentInChildren<Animator>();
}

void CrosspromoIconDragger::UpdatePointerPos() {
    const auto touches = Input::Touches();
    const auto touch = std::ranges::find_if(touches, [this](const Touch& each) { return each.fingerId == fingerId; });
    destPercentPos = touch != touches.end() ? touch->position / Screen::Size() : Rectangle().AnchorMin();
}

void CrosspromoIconDragger::OnPointerDown(const PointerEvent& event) {
    if (!Canvases::ScreenRect(*Host().Child(0)->GetComponent<RectTransform>()).Contains(event.position)) return;
    fingerId = event.pointerId;
    downTime = lastUpdateTime = Time::Real();
    animator->SetBool("hold", true);
    treatLikeAClick = true;
    destPercentPos = Rectangle().AnchorMin();
}

void CrosspromoIconDragger::OnPointerUp(const PointerEvent& /*event*/) {
    if (!std::exchange(fingerId, std::nullopt)) return;
    upTime = Time::Real();
    if (treatLikeAClick) {
        animator->SetTrigger("open");
        DelayedAction(*this, onClick, CLICK_CALLBACK_DELAY, /*isRealTime=*/true);
    } else {
        animator->SetBool("hold", false);
    }
}

void CrosspromoIconDragger::OnImmediateGui() {
    const double now = Time::Real();
    if (fingerId) {
        treatLikeAClick = now < downTime + MOVE_AFTER_DURATION;
        UpdatePointerPos();
    }
    if (now < lastUpdateTime + MOVE_UPDATE_INTERVALS) return;
    lastUpdateTime = now;

    const bool follows = fingerId || now < upTime + RETURN_AFTER_DURATION;
    const Vec2 anchor = follows ? Lerp(Rectangle().AnchorMin(), destPercentPos, SMOOTH_MOVE_FACTOR)
                                : Lerp(Rectangle().AnchorMin(), basePercentPos, SMOOTH_RETURN_FACTOR);
    Rectangle().SetAnchors(anchor, anchor);
}

void SimpleIconSiblingAligner::OnImmediateGui() {
    const Ref<SceneObject> parent = Host().Parent();
    if (!parent) return;
    Ref<SceneObject> root = parent;
    while (root->Parent()) root = root->Parent();
    if (root != parent) parent->SetParent(root, Keep::Local);
    Host().SetAsLastSibling();
}

void TestCrosspromoIconCreator::OnStart() {
    const auto open = [] { Device::Current().OpenAddress(ServiceSettings::Current().crosspromoTestUrl); };
    const CrosspromoIconCreator icon(*pivotRectTransform->GetComponentInParent<Canvas>(),
                                     UIUtils::GetPercentPosOnScreen(*pivotRectTransform), "Test!", texture,
                                     {this, open});
}

}  // namespace vantel::common
