#pragma once

#include <functional>
#include <vector>

#include "core/assets/TemplateManager.h"
#include "ui/windows/TopBar.h"
#include "ui/windows/Window.h"

namespace vantel {

class Blend;

/// Keeps the open windows on one stack, and makes the top bars, the blend and the location follow it.
class WindowManager : public Manager {
public:
    /// Opens a window from its class's template. The caller then calls the window's own `Setup`.
    template <std::derived_from<Window> T>
    Ref<T> Push() {
        return Push(TemplateManager::GetTemplate<T>());
    }

    template <std::derived_from<Window> T>
    Ref<T> Push(const Ref<T>& windowTemplate) {
        const Ref<T> window = Instantiate(windowTemplate, UIParent());
        Add(window);
        return window;
    }

    /// Pushes a `T` unless one, or one of a subclass, is open; that one stays where it is.
    template <std::derived_from<Window> T>
    Ref<T> PushAndSetupWithoutDuplicates(const std::function<void(T&)>& ifCreated,
                                         const std::function<void(T&)>& ifExisted) {
        const Ref<T> existing = FindLowest(IsA<T>).template As<T>();
        const Ref<T> window = existing ? existing : Push<T>();
        if (const auto& setup = existing ? ifExisted : ifCreated) setup(*window);
        return window;
    }

    /// Closes the top window, the last one too.
    void Pop();

    // These never close the last window, and report the whole run as one change of screen.
    /// Does nothing unless that window is on the stack.
    void PopUntil(Ref<Window> window);
    void PopUntil(WindowKind kind) { PopUntilTop(IsOfKind(kind)); }
    /// Until the top window's class is exactly `T`.
    template <class T>
    void PopUntil() {
        PopUntilTop(IsExactly<T>);
    }

    /// Takes out the highest `T` above the bottom window, and leaves everything else as it is.
    template <class T>
    void PopInMiddle() {
        PopInMiddle(IsA<T>);
    }
    void PopInMiddle(Ref<Window> window) {
        PopInMiddle(Test([window](const Window& open) { return window == &open; }));
    }
    void PopInMiddle(WindowKind kind) { PopInMiddle(IsOfKind(kind)); }

    /// Bottom first.
    const std::vector<Ref<Window>>& Stack() const;
    Ref<Window> GetCurrentWindow() const;

    /// A subclass counts.
    template <class T>
    bool IsCurrentWindow() const {
        return static_cast<bool>(GetCurrentWindow().As<T>());
    }
    bool IsCurrentWindow(WindowKind kind) const;

    /// The lowest window whose class is exactly `T`.
    template <class T>
    Ref<T> GetWindow() const {
        return FindLowest(IsExactly<T>).template As<T>();
    }
    Ref<Window> GetWindow(WindowKind kind) const { return FindLowest(IsOfKind(kind)); }
    template <class T>
    int GetWindowCountInStack() const {
        return Count(IsExactly<T>);
    }

    /// The parent of every window, bar and blend.
    Ref<SceneObject> UIParent() const { return uiParent ? uiParent : &Host(); }
    /// Screens reach their own classes with `As`.
    Ref<TopBar> TopBarProfile() const { return profileBar; }
    Ref<TopBar> ShortTopBar() const { return shortBar; }

    /// Shows or hides the location as the windows want it now.
    void SetupLocationVisibility() const;

    Event<Ref<Window>> onCurrentWindowChanged;

private:
    using Test = std::function<bool(const Window&)>;

    template <class T>
    static bool IsA(const Window& window) {
        return dynamic_cast<const T*>(&window) != nullptr;
    }
    template <class T>
    static bool IsExactly(const Window& window) {
        return typeid(window) == typeid(T);
    }
    static Test IsOfKind(WindowKind kind);

    void OnStart() override;
    void Add(Ref<Window> window);
    void RemoveTop(bool reportsTime);
    void PopUntilTop(const Test& test);
    void PopInMiddle(const Test& test);
    Ref<Window> FindLowest(const Test& test) const;
    int Count(const Test& test) const;

    /// From the top down to and including the first full-screen window.
    void SetUncoveredActive(bool active) const;
    void SetSortLayer(SceneObject& object, ESortLayer layer) const;
    void PutOnScreen(SceneObject& object, ESortLayer layer) const;
    /// From the highest window that does not inherit them.
    void SetupTopBars() const;
    void SetupIndividualTopBar(Ref<TopBar> bar, TopBarVisibility flags, const std::string& titleId) const;
    void SetupBlend(const Window& window);

    /// Without one, the manager's own object.
    Ref<SceneObject> uiParent;

    /// A window that was destroyed behind the manager's back drops out at the next look.
    mutable std::vector<Ref<Window>> windowStack;
    Ref<Blend> blend;
    Ref<TopBar> profileBar;
    Ref<TopBar> shortBar;

    VANTEL_FIELDS(WindowManager, Manager, uiParent);
};

}  // namespace vantel
