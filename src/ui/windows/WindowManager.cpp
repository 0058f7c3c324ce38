/*
 * Opens and closes windows on a stack whose last element is the top one, and fits the rest of the
 * interface to it. Opening and closing both end by recomputing bars, blend and location; the bars
 * and the location come from the whole stack, the blend from the top window alone. The order of
 * steps matters, because the helpers read the stack as it is at that moment. Window hooks run
 * guarded between these steps and may themselves push or pop.
 */
#include "ui/windows/WindowManager.h"

#include <algorithm>

#include "core/debug/DebugManager.h"
#include "core/settings/SettingsManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/base/Services.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/render/Camera.h"
#include "ui/windows/Blend.h"
#include "ui/windows/WindowPort.h"

namespace vantel {
namespace {

WindowPort& Port() {
    return Services::Get<WindowPort>();
}

void ReportScreenTime(Ref<Window> from, Ref<Window> to) {
    if (from && to && from->MeasureTime()) Port().SendUrlMeasureTime(from->Name(), to->Name());
    // Restarts even when nothing was sent, so that time spent in an unmeasured window does not
    // count for the next one.
    Port().StartTimeMeasure();
}

// Needs a canvas on the window; `PutOnScreen` adds it before the window joins the stack.
int OrderOf(const Window& window) {
    return window.GetComponent<Canvas>()->SortingOrder();
}

bool InheritsBars(const Window& window) {
    return HasFlag(window.TopBarVisibility(), TopBarVisibility::INHERIT);
}

void Close(Window& window) {
    const auto animator = window.GetComponent<Animator>();
    // Without a running animator the exit animation would never reach `OnHidden`, and the window
    // would stay for good, so it is destroyed at once.
    if (!window.HasExitAnimation() || !animator || !animator->IsActiveAndEnabled()) {
        window.Host().Destroy();
        return;
    }
    // A second tap on its close button would pop the window below. It still shields what lies under it.
    window.Host().GetOrAddComponent<CanvasGroup>()->SetInteractable(false);
    animator->SetTrigger("HideAnim");
}

}  // namespace

void WindowManager::OnStart() {
    if (m.debugManager) m.debugManager->overlayParent = UIParent();
    profileBar = Port().CreateProfileBar(UIParent());
    shortBar = Port().CreateShortBar(UIParent());
    for (const Ref<TopBar>& bar : {profileBar, shortBar}) {
        // The port may supply no bar, as its default does; later code tests for that too.
        if (!bar) continue;
        PutOnScreen(bar->Host(), ESortLayer::TOP_BAR);
        SetActive(bar, false);
    }
    // Comes last, because pushing a window sets up the bars, which must exist by then.
    Port().PushFirstWindow();
}

void WindowManager::Add(Ref<Window> window) {
    // Must precede `push_back`: the order is computed from the windows already open, and the new
    // one must not be measured against itself.
    PutOnScreen(window->Host(), window->SortLayer());
    const Ref<Window> covered = GetCurrentWindow();
    if (covered) {
        // Also before `push_back`; afterwards the walk would start at the new full-screen window,
        // switch that off and stop there.
        if (window->IsFullscreen()) SetUncoveredActive(false);
        Guarded("freezing a window", [&] { covered->Freeze(); });
    }
    ReportScreenTime(covered, window);
    windowStack.push_back(window);
    // A window that inherits the bars does not become their chooser, so they can stay as they are.
    if (!InheritsBars(*window)) SetupTopBars();
    SetupBlend(*window);
    SetupLocationVisibility();
    // Listeners find stack, bars, blend and location up to date, but the caller of `Push` has not
    // yet run the window's own `Setup`.
    onCurrentWindowChanged.RaiseGuarded("announcing the top window", window);
}

void WindowManager::Pop() {
    RemoveTop(true);
}

void WindowManager::RemoveTop(bool reportsTime) {
    const Ref<Window> leaving = GetCurrentWindow();
    if (!leaving) return;
    // Whatever a window's hook does, the stack must come out whole and the window must close.
    Guarded("freezing a window", [&] { leaving->Freeze(); });
    // Erased by value, not with `pop_back`, since the freeze hook may have pushed another window
    // on top.
    std::erase(windowStack, leaving);

    const Ref<Window> next = GetCurrentWindow();
    if (next) {
        // The leaving window is off the stack by now, so the walk starts at the next one and
        // undoes what `Add` switched off.
        if (leaving->IsFullscreen()) SetUncoveredActive(true);
        if (!InheritsBars(*leaving)) SetupTopBars();
        SetupBlend(*next);
        SetupLocationVisibility();
        Guarded("unfreezing a window", [&] { next->Unfreeze(); });
        onCurrentWindowChanged.RaiseGuarded("announcing the top window", next);
    } else {
        // With nothing open there is no chooser, which hides both bars. Blend and location keep
        // their last state, and no change is announced.
        SetupTopBars();
    }
    Guarded("finishing a window", [&] { leaving->Finish(); });
    // Stands before `Close`, because the report reads the name of the leaving window's object.
    if (reportsTime) ReportScreenTime(leaving, next);
    Close(*leaving);
}

void WindowManager::PopUntil(Ref<Window> window) {
    const Test isWanted = [window](const Window& open) { return window == &open; };
    // Without this check, a window that is not on the stack would cost all windows but the bottom
    // one. The overloads by kind and class have no such check.
    if (FindLowest(isWanted)) PopUntilTop(isWanted);
}

void WindowManager::PopUntilTop(const Test& test) {
    const Ref<Window> first = GetCurrentWindow();
    if (!first) return;
    while (Stack().size() > 1 && !test(*GetCurrentWindow())) RemoveTop(false);
    ReportScreenTime(first, GetCurrentWindow());
}

void WindowManager::PopInMiddle(const Test& test) {
    // The signed size makes an empty stack start at -1, so the loop does not run. Index 0 is left
    // out to keep the bottom window; the top one can be taken.
    for (auto index = std::ssize(Stack()) - 1; index > 0; --index) {
        const Ref<Window> window = windowStack[index];
        if (!test(*window)) continue;
        Guarded("freezing a window", [&] { window->Freeze(); });
        // By value again, as the hook may have shifted the index.
        std::erase(windowStack, window);
        Guarded("finishing a window", [&] { window->Finish(); });
        window->Host().Destroy();
        return;
    }
}

// Prunes destroyed windows even though it is const. The result refers to the live vector, so copy
// it before a loop whose body may push or pop.
const std::vector<Ref<Window>>& WindowManager::Stack() const {
    std::erase_if(windowStack, [](const Ref<Window>& window) { return !window; });
    return windowStack;
}

Ref<Window> WindowManager::GetCurrentWindow() const {
    return Stack().empty() ? nullptr : windowStack.back();
}

bool WindowManager::IsCurrentWindow(WindowKind kind) const {
    const Ref<Window> top = GetCurrentWindow();
    return top && top->Kind() == kind;
}

WindowManager::Test WindowManager::IsOfKind(WindowKind kind) {
    return [kind](const Window& window) { return window.Kind() == kind; };
}

Ref<Window> WindowManager::FindLowest(const Test& test) const {
    for (const Ref<Window>& window : Stack()) {
        if (test(*window)) return window;
    }
    return {};
}

int WindowManager::Count(const Test& test) const {
    return static_cast<int>(std::ranges::count_if(Stack(), [&](const Ref<Window>& window) { return test(*window); }));
}

void WindowManager::SetUncoveredActive(bool active) const {
    // A copy, because a window that wakes up may push another.
    const std::vector<Ref<Window>> windows = Stack();
    // Stops after the first full-screen window, because its own push switched off what lies below.
    // With full-screen A, pop-up B and full-screen C, popping C wakes B, then A.
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        SetActive(*window, active);
        if ((*window)->IsFullscreen()) return;
    }
}

void WindowManager::PutOnScreen(SceneObject& object, ESortLayer layer) const {
    const auto canvas = object.GetOrAddComponent<Canvas>();
    canvas->SetWorldCamera(Port().InterfaceCamera());
    // Whoever pushed the window measures it straight away.
    canvas->Fit();
    SetSortLayer(object, layer);
}

// The layer's value is the least order, and each open window of the same layer pushes it up by one
// at least. With a MAIN window at 200, the next MAIN gets 201, and an INHERIT pop-up on that gets
// 202. INHERIT on an empty stack stays at 0.
void WindowManager::SetSortLayer(SceneObject& object, ESortLayer layer) const {
    int order = static_cast<int>(layer);
    if (layer == ESortLayer::INHERIT) {
        if (const Ref<Window> top = GetCurrentWindow()) order = OrderOf(*top) + 1;
    } else {
        for (const Ref<Window>& window : Stack()) {
            if (window->SortLayer() == layer) order = std::max(order, OrderOf(*window) + 1);
        }
    }
    object.GetComponent<Canvas>()->SetSortingOrder(order);
}

void WindowManager::SetupTopBars() const {
    Ref<Window> chooser;
    for (const Ref<Window>& window : Stack()) {
        // The stack runs bottom first, so the last match is the highest.
        if (!InheritsBars(*window)) chooser = window;
    }
    const TopBarVisibility flags = chooser ? chooser->TopBarVisibility() : TopBarVisibility::DISABLED;
    const std::string titleId = chooser ? chooser->windowNameLocalizerId : "";
    const bool isShort = HasFlag(flags, TopBarVisibility::SHORT);
    if (shortBar) {
        shortBar->SetupTooltipAndTimer(chooser ? chooser->TooltipTitle() : "",
                                       chooser ? chooser->TooltipDescription() : "");
    }
    // At most one bar gets the flags. VISIBLE | SHORT is 17: the short bar receives 17, the
    // profile bar 0, which hides it.
    SetupIndividualTopBar(profileBar, isShort ? TopBarVisibility::DISABLED : flags, titleId);
    SetupIndividualTopBar(shortBar, isShort ? flags : TopBarVisibility::DISABLED, titleId);
}

void WindowManager::SetupIndividualTopBar(Ref<TopBar> bar, TopBarVisibility flags, const std::string& titleId) const {
    if (!bar) return;
    // The main screen carries its own bar.
    if (IsCurrentWindow(WindowKind::Main)) {
        SetActive(bar, false);
        return;
    }
    SetSortLayer(bar->Host(),
                 HasFlag(flags, TopBarVisibility::FORCE_ON) ? ESortLayer::TOP_BAR_FORCED_ON : ESortLayer::TOP_BAR);
    // FORCE_ON only lifts the order from 400 to 900; the bar still needs the VISIBLE bit to show.
    SetActive(bar, HasFlag(flags, TopBarVisibility::VISIBLE));
    bar->ButtonsInteractable(!HasFlag(flags, TopBarVisibility::INACTIVE));
    bar->SetTittle(titleId);
}

void WindowManager::SetupBlend(const Window& window) {
    const LocationVisibility wish = window.ShowLocation();
    const bool obeysSettings =
        wish == LocationVisibility::ON_IF_SETTINGS || wish == LocationVisibility::SETTINGS_INHERIT;
    const bool standsIn = obeysSettings && !m.settingsManager->CanShowUiLocation();
    if (standsIn && !blend) {
        blend = TemplateManager::CreateFromTemplate<Blend>(UIParent());
        PutOnScreen(blend->Host(), ESortLayer::NO_LOCATION_BLEND);
    }
    if (blend) blend->SetBlendType(standsIn ? Blend::Type::HIDE_LOCATION : Blend::Type::NONE);
}

void WindowManager::SetupLocationVisibility() const {
    if (Stack().empty()) return;
    const bool isAllowed = m.settingsManager->CanShowUiLocation();
    // Folds the wishes from bottom to top, each window overriding or keeping the result so far. ON
    // then INHERIT shows the location, ON then OFF hides it, and ON then SETTINGS_INHERIT shows it
    // only if the settings allow. An INHERIT at the bottom keeps this false.
    bool visible = false;
    for (const Ref<Window>& window : std::vector(Stack())) {
        switch (window->ShowLocation()) {
            case LocationVisibility::ON:
            case LocationVisibility::WEAPON_OFF: visible = true; break;
            case LocationVisibility::OFF: visible = false; break;
            case LocationVisibility::ON_IF_SETTINGS: visible = isAllowed; break;
            case LocationVisibility::SETTINGS_INHERIT: visible = visible && isAllowed; break;
            case LocationVisibility::INHERIT: break;
        }
    }
    Port().SetLocationVisible(visible);
}

}  // namespace vantel
