#pragma once

#include <string>

#include "tools/models/Mesh.h"

namespace models {

/// Linear light, written "#rrggbb" in the data.
struct Colour {
    vec3 rgb{};
};

/// The trunk at the hips, the loin, the ribs and the shoulders.
struct Torso {
    float length = 1;
    vec4 top{}, bottom{}, halfWidth{};
};

struct Neck {
    float length = 0;
    float angle = 0;   ///< Degrees above level.
    vec2 halfSize{};   ///< Width and depth behind the head.
    float throat = 0;  ///< How far a mane fills out the underside.
};

struct Head {
    float length = 0;        ///< In shoulder heights; the other sizes are in head lengths.
    float pitch = 0;         ///< Degrees below level.
    vec2 skull{}, muzzle{};  ///< Half width and half depth.
    float stop = 0.5f;       ///< Where the muzzle begins.
    float drop = 0;          ///< Of the muzzle below the skull's axis.
    float bridge = 0;        ///< Arches the nose.
    vec2 nose{};
    Colour noseColour, iris, eyeRing;
    float eyeSize = 0.04f, eyeAround = 0.33f;
    float eyeSlant = 0;  ///< Degrees.
};

struct Ears {
    vec2 size{};  ///< Half width and length, in head lengths.
    vec3 direction{};
    float around = 0.25f;
    bool round = false;
    float tuft = 0;
    Colour outer, inner, tip;
};

struct Legs {
    float wrist = 0, hock = 0;  ///< Heights.
    vec3 girth{};               ///< Half depth of the thigh, the forearm and the cannon.
    vec2 foot{};                ///< Half width and half length.
    bool hooves = false;
    Colour footColour;
};

struct Tail {
    float length = 0;
    vec2 droop{};  ///< Degrees below level at the root and at the tip.
    vec4 radii{};
    float alarm = 0;  ///< Degrees that it is raised in flight.
};

struct Coat {
    Colour base, back, belly, legs, head;
};

/// A rectangle on the "body", the "head", the "legs" or the "tail", in the places of its loft.
struct Region {
    std::string part;
    vec2 along{}, around{0, 1};
    Colour colour;
    int count = 0;     ///< Tufts or spots on each side.
    vec2 size{};       ///< Their half width and length.
    vec3 direction{};  ///< That tufts hang in.
};

/// An antler, horn, tusk or beard, in head lengths.
struct Growth {
    std::vector<vec4> points;  ///< x, y, z and radius.
    std::vector<vec4> tines;   ///< The place along the beam, then x, y and z to the tip.
    float tineRadius = 0.04f;
    Colour colour, tip;
    bool onCrown = true;  ///< Upright from the top of the skull; otherwise in the head's own axes.
    bool paired = true;
    bool ridged = false;
    vec3 facing = axisX;
    float flatness = 1;
};

/// All that tells one animal from another. Lengths are in shoulder heights unless they say otherwise.
struct Species {
    std::string id;
    float height = 1;  ///< Metres at the shoulder.
    float stride = 1;
    Torso torso;
    Neck neck;
    Head head;
    Ears ears;
    Legs legs;
    Tail tail;
    Coat coat;
    std::vector<Region> patches, tufts, spots;
    std::vector<Growth> growths;
};

/// The finish of a rifle, its scope and the arms that hold it.
struct RifleStyle {
    std::string id;
    bool tactical = false, engraved = false;
    float barrelLength = 0.6f, lensRadius = 0.025f;  ///< Metres.
    Colour stock, grain, steel, action, trim, lens, glove, sleeve, cuff;
};

std::vector<Species> ReadSpecies(const std::string& path);
std::vector<RifleStyle> ReadRifles(const std::string& path);

}  // namespace models
