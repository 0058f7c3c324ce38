/*
 * Creation and each drawing of the renderer restart the timer; the frame step ends the component
 * once it expires.
 */
#include "hunt/animals/VisibilityChecker.h"

#include "engine/render/Renderer.h"

namespace vantel {

void VisibilityChecker::OnCreate() {
    OnSeen();
    GetComponent<Renderer>()->onWillRender.Add(this, &VisibilityChecker::OnSeen);
}

void VisibilityChecker::OnFrame() {
    if (IsVisible()) return;
    DestroyComponent();
    onHidden.SignalFinished();
}

}  // namespace vantel
