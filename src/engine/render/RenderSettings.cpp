/*
 * Looks both settings objects up in the services on every call and returns references.
 */
#include "engine/render/RenderSettings.h"

#include "engine/base/Services.h"

namespace engine {

RenderSettings& RenderSettings::Current() {
    return Services::Get<RenderSettings>();
}

QualitySettings& QualitySettings::Current() {
    return Services::Get<QualitySettings>();
}

}  // namespace engine
