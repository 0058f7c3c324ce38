#pragma once

#include "core/Vantel.h"

namespace vantel {

/// On a location's root, for the lowest sky setting: takes a picture of the live sky and switches that off.
class SkyCubemapRenderer : public Component {
public:
    static constexpr int cubemapSize = 512;

    bool IsGenerated() const { return isGenerated; }

private:
    void OnStart() override;

    bool isGenerated = false;

    VANTEL_FIELDS(SkyCubemapRenderer, Component);
};

}  // namespace vantel
