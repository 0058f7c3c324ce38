#pragma once

#include <functional>

#include "tools/models/Mesh.h"

namespace models {

/// One cross-section of a loft: an oval with the half axes `up` and `side`.
struct Section {
    vec3 centre{}, up{}, side{};
    Weights weights;
    float pear = 0;  ///< Above 0 the lower half is the wider one, below 0 the upper.
};

/// Gives the colour at a place on a loft; `around` is 0 to 1 on both sides.
using Paint = std::function<vec3(float along, float around)>;

Paint Plain(vec3 colour);

/// How finely a loft is cut into triangles.
struct Cut {
    int sides = 8;      ///< Even, so that both halves are alike.
    int spans = 0;      ///< Bands along the whole loft; 0 for one between each two sections.
    float scatter = 0;  ///< Moves the vertices over the surface by this part of a facet, for a hand-cut look.
    float mottle = 0;   ///< Varies the brightness of the facets.
};

/// A smooth skin through cross-sections. A place on it is given by `along`, which counts sections from 0, and `around`,
/// which runs from 0 on top to 1 underneath: positive over the `side` half, negative over the other.
struct Loft {
    std::vector<Section> sections;
    float roundness = 1;  ///< Below 1 the ovals tend to rectangles.
    float upperHalf = 1;  ///< Scales the upper half; below 0 it is hollow, like an ear.

    /// A tube through points (x, y, z, radius), whose top looks to `facing` and is `flatness` times the radius away.
    static Loft Tube(const std::vector<vec4>& points, Weights weights = {}, vec3 facing = axisX, float flatness = 1);
    /// An ellipsoid with the three half axes.
    static Loft Blob(vec3 centre, vec3 forward, vec3 up, vec3 side, Weights weights = {});

    float End() const { return float(sections.size() - 1); }
    Section SectionAt(float along) const;
    Vertex At(float along, float around) const;
    vec3 Normal(float along, float around) const;
    /// Adds the skin, closed at both ends.
    void AddTo(Mesh& mesh, const Cut& cut, const Paint& paint) const;
};

}  // namespace models
