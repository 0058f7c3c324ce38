/*
 * Finds the location a component belongs to, applies its ambient light and fog, and, when its
 * scene runs without the game, sets it up to be viewed alone.
 */
#include "locations/Location.h"

#include "core/Game.h"
#include "engine/Engine.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "locations/HuntView.h"
#include "locations/batching/LocationBatcher.h"

namespace vantel {

Ref<Location> Location::Around(const Component& component) {
    const auto above = component.GetComponentInParent<Location>();
    return above ? above : Scenes::Find<Location>(Search::WithInactive);
}

void Location::ApplyLighting() const {
    RenderSettings& settings = RenderSettings::Current();
    settings.fog = true;
    settings.ambientMode = ambientMode;
    settings.ambientSkyColor = ambientSkyColor;
    settings.ambientEquatorColor = ambientEquatorColor;
    settings.ambientGroundColor = ambientGroundColor;
}

void Location::OnCreate() {
    // With the game running, none of the setup below happens here.
    if (Game::Instance()) return;

    ApplyLighting();
    Engine::SetTargetFrameRate(Time::framesPerSecond);
    // A timeline takes precedence over the harness. The location's camera and the optional
    // vegetation batcher are switched off before it plays, so such a scene must have its camera
    // assigned.
    if (const auto director = Host().GetScene().Find<TimelineDirector>()) {
        locationCamera->Host().SetActive(false);
        if (vegetationBatcher) vegetationBatcher->SetEnabled(false);
        director->Play();
    } else if (HuntView::Get().addHarness) {
        HuntView::Get().addHarness(*this);
    }
}

}  // namespace vantel
