#pragma once

#include <optional>

#include "core/Vantel.h"
#include "engine/math/Geometry.h"

namespace vantel {

/// One gust on its way across the location.
struct Wind {
    /// From the world into the gust, where it travels along +x and reaches from -1 to 1.
    Mat4 Matrix() const;
    /// Whether it has left the whole area behind.
    bool IsOutsideBounds(const Bounds& bounds) const;

    Vec3 position;
    Quat rotation;
    /// In metres, and in metres a second.
    float scale = 1;
    float speed = 0;
};

/// A box as a scene writes it.
struct WindArea {
    Vec3 center{0};
    Vec3 size{0};

    VANTEL_RECORD(WindArea, center, size);
};

/// Sends one gust after another over the vegetation, through "_WindBendMatrix" and "_WindBendDirection".
class WindController : public Component {
    void OnCreate() override;
    void OnFrame() override;
    void Spawn();

    /// What the vegetation covers, and where gusts start.
    WindArea bounds;
    WindArea windSpawn;
    /// The yaw that gusts travel along, and the width of its spread.
    float direction = 0;
    float directionVariance = 20;
    // Ranges: seconds, metres a second, metres.
    Vec2 spawnTimeDelays{0};
    Vec2 speed{0};
    Vec2 sizeY{1};
    // A scene may give these; there is one gust at a time, as long as it is wide.
    int maxWinds = 30;
    Vec2 sizeX{1};

    double nextSpawnTime = 0;
    std::optional<Wind> wind;

    VANTEL_FIELDS(WindController, Component, bounds, windSpawn, direction, directionVariance, spawnTimeDelays, speed,
                  sizeY, maxWinds, sizeX);
};

/// Keeps "_BendTimer" going: three saw waves from which the vegetation makes its swaying.
class VegetationBender : public Component {
    void OnFrame() override;

    VANTEL_FIELDS(VegetationBender, Component);
};

}  // namespace vantel
