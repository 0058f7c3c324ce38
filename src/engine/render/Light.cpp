/*
 * Keeps a light at the end of the world's list of suns from when it is enabled until it is
 * disabled.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"
#include "engine/render/ShadowMap.h"

namespace engine {

Light::Light() = default;

// Defined here because deleting `shadowMap` needs the complete `ShadowMap`.
Light::~Light() = default;

void Light::OnEnable() {
    RenderWorld::Get().suns.emplace_back(this);
}

void Light::OnDisable() {
    std::erase(RenderWorld::Get().suns, Ref(this));
}

}  // namespace engine
