/*
 * Models a rifle with its arms, its scope and a bullet from lofts, profiles turned on a lathe and
 * bevelled blocks. The builder functions fill a Mesh in the model's own coordinates, and
 * AddRounded smooths it and stores it in the Model as a named part. Parts without a mesh mark
 * points such as the muzzle. Positions are written out in metres, so shapes that touch, such as
 * hand and stock or scope and rail, depend on numbers in different functions. Paints that test
 * `along` count in profile rows, so inserting a row shifts their colours.
 */
#include "tools/models/Weapons.h"

#include <algorithm>

#include "tools/models/Loft.h"

namespace models {
namespace {

constexpr float crease = 42;           // degrees
constexpr float scopeHeight = 0.056f;  // metres from the bore to the optical axis
const vec3 rubber = Srgb(0x1c1b1b), brass = Srgb(0xd2a445);

/// Turns a profile of (distance along the axis, radius) on a lathe.
void AddTurned(Mesh& mesh, const std::vector<vec2>& profile, const Paint& paint, int sides = 12, vec3 origin = {},
               vec3 axis = axisZ) {
    // The side vector must be perpendicular to the axis. The x axis can't take itself, as the
    // cross product would be zero and flatten the rings, so it takes z.
    const vec3 side = axis == axisX ? axisZ : axisX, up = cross(axis, side);
    Loft loft;
    // Two steps at the same distance make a flat shoulder, and a radius of 0 closes the end in a
    // point.
    for (const vec2& step : profile) loft.sections.push_back({origin + axis * step.x, up * step.y, side * step.y});
    loft.AddTo(mesh, {sides}, paint);
}

/// A box with bevelled edges, pitched by some degrees.
void AddBlock(Mesh& mesh, vec3 centre, vec3 halfSize, vec3 colour, float pitch = 0) {
    const quat turn = Turn(pitch);
    const float bevel = std::min({halfSize.x, halfSize.y, halfSize.z}) * 0.3f;
    // Each corner of the box becomes three vertices, one per face: full size along the face's
    // axis, short by the bevel along the other two. Half sizes of 0.016, 0.055 and 0.02 give a
    // bevel of 0.0048.
    const auto corner = [&](vec3 sign, int face) {
        vec3 size = halfSize - bevel;
        size[face] = halfSize[face];
        return Vertex{centre + turn * (sign * size)};
    };
    const auto add = [&](const Vertex& a, const Vertex& b, const Vertex& c) {
        // The last argument is three times the offset of the triangle's middle from the block's
        // centre. The block is convex, so this points outwards whatever the order of the corners.
        mesh.AddFacing(a, b, c, colour, a.position + b.position + c.position - 3.f * centre);
    };
    for (int i = 0; i < 8; ++i) {
        const vec3 sign(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        // The small triangle that cuts off the corner.
        add(corner(sign, 0), corner(sign, 1), corner(sign, 2));
        for (int axis = 0; axis < 3; ++axis) {
            const int next = (axis + 1) % 3, last = (axis + 2) % 3;
            vec3 alongNext = sign, alongLast = sign;
            alongNext[next] *= -1;
            alongLast[last] *= -1;
            // Only the two diagonally opposite corners with equal signs add a triangle, each with
            // its two neighbours. Together they cover the face once; without the test it would be
            // covered twice.
            if (sign[next] == sign[last]) add(corner(sign, axis), corner(alongNext, axis), corner(alongLast, axis));
            // The bevel along an edge is a strip of two triangles, one from each end of the edge.
            // Choosing the third vertex by the sign makes both share one diagonal, so they neither
            // overlap nor leave a gap.
            add(corner(sign, axis), corner(sign, next), corner(alongLast, sign[last] > 0 ? axis : next));
        }
    }
}

void AddBall(Mesh& mesh, vec3 centre, vec3 radii, vec3 colour) {
    Loft::Blob(centre, axisZ * radii.z, axisY * radii.y, axisX * radii.x).AddTo(mesh, {10}, Plain(colour));
}

/// A loft along z from rows of (z, top, bottom, half width).
Loft Profile(const std::vector<vec4>& rows, float roundness) {
    Loft loft{.roundness = roundness};
    // Top and bottom become a centre and a half height: -0.034 and -0.158 give a centre at -0.096
    // and a half height of 0.062.
    for (const vec4& row : rows)
        loft.sections.push_back({{0, (row.y + row.z) / 2, row.x}, axisY * (row.y - row.z) / 2.f, axisX * row.w});
    return loft;
}

Mesh WoodenStock(const RifleStyle& style) {
    // Raises two rows of the top edge by 8 mm; the rows around them stay, so the hump blends into
    // the stock.
    const float comb = style.engraved ? 0.008f : 0;
    const Loft stock = Profile({{-0.36f, -0.034f, -0.158f, 0.02f},
                                {-0.28f, -0.024f + comb, -0.138f, 0.022f},
                                {-0.19f, -0.019f + comb, -0.108f, 0.02f},
                                {-0.14f, -0.026f, -0.098f, 0.017f},
                                {-0.1f, -0.027f, -0.106f, 0.017f},
                                {-0.058f, -0.013f, -0.062f, 0.018f},
                                {0, -0.003f, -0.048f, 0.021f},
                                {0.12f, -0.002f, -0.049f, 0.023f},
                                {0.24f, -0.002f, -0.043f, 0.022f},
                                {0.36f, -0.002f, -0.035f, 0.018f},
                                {0.42f, -0.003f, -0.028f, 0.014f}},
                               0.7f);
    Mesh mesh;
    stock.AddTo(mesh, {20, 30}, [&](float along, float around) {
        // Row 9 is at z = 0.36 and row 10 at 0.42, so an engraved rifle gets a band of trim about
        // a third of the way into this last stretch and a dark tip beyond it.
        if (style.engraved && along > 9) return along < 9.34f ? style.trim.rgb : rubber;
        // The first range starts at the narrow grip, row 4 at z = -0.1; the second lies on the
        // fore-end, between rows 7 and 9.
        const bool chequered = (along > 4 && along < 5.34f) || (along > 7.34f && along < 8.67f);
        if (chequered && around > 0.4f && around < 0.8f) return mix(style.stock.rgb, style.grain.rgb, 0.9f);
        // The first noise depends only on the place around the stock, so its streaks run the whole
        // length. The second, at half strength, also changes along the way and breaks them up.
        const float streak = Noise(int(around * 10), 1) + 0.5f * Noise(int(around * 10), int(along * 0.7f));
        return mix(style.stock.rgb, style.grain.rgb, 0.42f + 0.3f * streak);
    });
    // A plate 4 mm thick that begins where the stock ends, at z = -0.36. It is 0.4 mm wider on
    // each side, so its edge stays visible. The butt pad carries on from its rear at -0.364.
    Profile({{-0.364f, -0.034f, -0.159f, 0.0204f}, {-0.36f, -0.034f, -0.159f, 0.0204f}}, 0.7f)
        .AddTo(mesh, {20}, Plain(style.trim.rgb));
    Profile(
        {{-0.385f, -0.04f, -0.158f, 0.017f}, {-0.38f, -0.035f, -0.162f, 0.02f}, {-0.364f, -0.034f, -0.16f, 0.0204f}},
        0.7f)
        .AddTo(mesh, {20}, Plain(rubber));
    return mesh;
}

Mesh TacticalStock(const RifleStyle& style) {
    Mesh mesh;
    const vec3 shell = style.stock.rgb;
    const Paint camouflage = [&](float along, float around) {
        // Adding `around` to the lengthwise cell number slants the patches instead of stacking
        // them in rings.
        return Noise(int(along * 3.4f + around * 3), int(around * 4)) > 0.35f ? style.grain.rgb : shell;
    };
    Profile({{-0.075f, -0.012f, -0.042f, 0.017f}, {0.04f, -0.002f, -0.05f, 0.023f}, {0.16f, -0.002f, -0.052f, 0.023f}},
            0.45f)
        .AddTo(mesh, {16, 8}, camouflage);
    Profile({{0.155f, 0.02f, -0.044f, 0.024f}, {0.3f, 0.02f, -0.036f, 0.023f}, {0.45f, 0.019f, -0.026f, 0.022f}}, 0.45f)
        .AddTo(mesh, {16, 10}, camouflage);
    // Each block spans the full width and shows on both sides: its half width of 0.0245 just
    // exceeds the shell's, which is at most 0.024. Blocks are 32 mm long at a spacing of 48 mm,
    // which leaves 16 mm of shell between them.
    for (int i = 0; i < 5; ++i)
        AddBlock(mesh, {0, -0.002f, 0.21f + 0.048f * float(i)}, {0.0245f, 0.005f, 0.016f}, rubber);
    AddBlock(mesh, {0, -0.09f, -0.072f}, {0.016f, 0.055f, 0.02f}, rubber, 20);
    AddBlock(mesh, {0, -0.075f, 0.085f}, {0.014f, 0.036f, 0.04f}, style.steel.rgb, -6);
    AddBlock(mesh, {0, -0.03f, -0.21f}, {0.015f, 0.015f, 0.145f}, shell);
    AddBlock(mesh, {0, -0.085f, -0.255f}, {0.011f, 0.01f, 0.11f}, shell, -26);
    AddBlock(mesh, {0, -0.004f, -0.25f}, {0.019f, 0.013f, 0.065f}, style.grain.rgb);
    AddBlock(mesh, {0, -0.078f, -0.35f}, {0.017f, 0.068f, 0.014f}, shell);
    AddBlock(mesh, {0, -0.078f, -0.373f}, {0.02f, 0.072f, 0.011f}, rubber);
    // A pin across the stock. It is turned about the x axis, so the profile's distances are x, and
    // it sticks out 7 mm on either side of the 30 mm wide bar behind the grip.
    AddTurned(mesh, {{-0.022f, 0.008f}, {0.022f, 0.008f}}, Plain(style.trim.rgb), 10, {0, -0.03f, -0.11f}, axisX);
    for (const float x : {-0.015f, 0.015f})
        AddTurned(
            mesh,
            {{0.41f, 0.007f}, {0.51f, 0.007f}, {0.51f, 0.005f}, {0.58f, 0.005f}, {0.58f, 0.008f}, {0.595f, 0.008f}},
            Plain(style.steel.rgb), 6, {x, -0.037f, 0});
    return mesh;
}

/// Gold scrolls along both sides of the action.
void AddEngraving(Mesh& mesh, vec3 gold) {
    for (const float side : {1.f, -1.f}) {
        for (int scroll = 0; scroll < 5; ++scroll) {
            std::vector<vec4> spiral;
            for (int i = 0; i < 11; ++i) {
                // The radius shrinks from 0.012 to 0.002 at the last of the 11 points. More than
                // 12 points would take it below zero.
                const float angle = float(i) * 0.9f, radius = 0.012f - 0.001f * float(i);
                // The x of 0.0245 is the half width of the block that Metalwork adds for engraved
                // rifles, so half of the thin tube stands out of its surface. Change both
                // together. Odd and even scrolls are mirrored in y.
                spiral.emplace_back(side * 0.0245f, -0.022f + std::sin(angle) * radius * (scroll % 2 ? 1.f : -1.f),
                                    0.008f + 0.023f * float(scroll) - std::cos(angle) * radius, 0.0011f);
            }
            Loft::Tube(spiral).AddTo(mesh, {4}, Plain(gold));
        }
    }
}

Mesh Metalwork(const RifleStyle& style, float muzzle) {
    Mesh mesh;
    const vec3 steel = style.steel.rgb, action = style.action.rgb, trim = style.trim.rgb;
    const float heavy = style.tactical ? 1.25f : 1;
    AddTurned(mesh, {{-0.045f, 0.012f}, {-0.035f, 0.0165f}, {0.135f, 0.0165f}, {0.145f, 0.014f}}, Plain(action), 16);
    // The barrel starts 5 mm inside the action to hide the joint. The muzzle must lie beyond z =
    // 0.26, or the profile would double back on itself.
    AddTurned(mesh, {{0.14f, 0.014f}, {0.2f, 0.0135f}, {0.26f, 0.0108f * heavy}, {muzzle, 0.0085f * heavy}},
              Plain(steel));
    // A black disc for the bore. It stands half a millimetre proud, since a disc level with the
    // barrel's end would compete with it for the same pixels.
    AddTurned(mesh, {{muzzle, 0.0045f}, {muzzle + 0.0005f, 0.0045f}}, Plain(vec3(0)), 8);
    // The opening on the bolt handle's side, where x is negative, in the colour of the bolt's
    // body.
    AddBlock(mesh, {-0.0125f, 0.007f, 0.06f}, {0.004f, 0.005f, 0.036f}, Srgb(0xb4b8bd));
    AddBlock(mesh, {0, 0.018f, 0.05f}, {0.009f, 0.004f, 0.085f}, steel);
    AddBlock(mesh, {0, -0.049f, 0.075f}, {0.011f, 0.003f, 0.05f}, action);
    Loft::Tube({{0, -0.046f, 0.028f, 0.006f},
                {0, -0.068f, 0.022f, 0.006f},
                {0, -0.078f, 0, 0.006f},
                {0, -0.073f, -0.026f, 0.006f},
                {0, -0.052f, -0.04f, 0.006f}},
               {}, axisZ, 0.3f)
        .AddTo(mesh, {4, 8}, Plain(action));
    Loft::Tube({{0, -0.045f, -0.006f, 0.0035f}, {0, -0.06f, -0.01f, 0.003f}, {0, -0.07f, -0.002f, 0.002f}})
        .AddTo(mesh, {4, 4}, Plain(style.engraved ? trim : steel));

    if (style.tactical) {
        AddBlock(mesh, {0, 0, muzzle - 0.035f}, {0.016f, 0.014f, 0.035f}, action);
        // The black slots are half a millimetre wider than the muzzle block on each side, so they
        // show without cutting into it.
        for (int i = 0; i < 3; ++i)
            AddBlock(mesh, {0, 0, muzzle - 0.015f - 0.019f * float(i)}, {0.0165f, 0.008f, 0.005f}, vec3(0));
        for (int i = 0; i < 9; ++i)
            AddBlock(mesh, {0, 0.022f, 0.26f + 0.021f * float(i)}, {0.01f, 0.003f, 0.006f}, steel);
        // Leaves before the iron sights and the engraved action, so a style that is both tactical
        // and engraved gets neither; its trigger and bolt knob still take the trim colour.
        return mesh;
    }
    // The front sight is placed from the muzzle and moves with the barrel's length, while the rear
    // sight stays at z = 0.31.
    AddBlock(mesh, {0, 0.011f, muzzle - 0.03f}, {0.003f, 0.006f, 0.02f}, steel, -8);
    AddBall(mesh, {0, 0.021f, muzzle - 0.018f}, {0.002f, 0.003f, 0.004f}, brass);
    AddBlock(mesh, {0, 0.014f, 0.31f}, {0.006f, 0.004f, 0.016f}, steel, 8);
    AddBall(mesh, {0, -0.04f, 0.345f}, vec3(0.005f), action);
    if (style.engraved) {
        AddBlock(mesh, {0, -0.022f, 0.054f}, {0.0245f, 0.017f, 0.068f}, action);
        AddEngraving(mesh, trim);
        // Each band is a pair of distance and radius, slightly wider than the barrel there, and 5
        // mm long. The radii suit the light barrel, as tactical rifles have already returned. The
        // third band is at a fixed distance, so the barrel has to reach past 0.465.
        for (const vec2& band :
             {vec2(0.15f, 0.0145f), vec2(0.165f, 0.0143f), vec2(0.46f, 0.0106f), vec2(muzzle - 0.008f, 0.0092f)})
            AddTurned(mesh, {band, band + vec2(0.005f, 0)}, Plain(trim));
    }
    return mesh;
}

Mesh Bolt(const RifleStyle& style) {
    Mesh mesh;
    const vec3 bright = Srgb(0xb4b8bd), knob(-0.052f, -0.022f, -0.032f);
    AddTurned(mesh, {{-0.072f, 0.005f}, {-0.066f, 0.0095f}, {-0.046f, 0.0115f}}, Plain(style.steel.rgb));
    // With a radius of 0.009 the body lies inside the action, whose radius is 0.0165, and comes
    // into view when this part is drawn back.
    AddTurned(mesh, {{-0.046f, 0.009f}, {0.09f, 0.009f}}, Plain(bright));
    Loft::Tube({{-0.008f, 0.003f, -0.022f, 0.005f}, {-0.032f, -0.002f, -0.025f, 0.0035f}, {knob, 0.0035f}})
        .AddTo(mesh, {8, 4}, Plain(bright));
    AddBall(mesh, knob, vec3(style.tactical ? 0.012f : 0.0095f), style.engraved ? style.trim.rgb : style.steel.rgb);
    return mesh;
}

Mesh Arms(const RifleStyle& style) {
    Mesh mesh;
    const Paint glove = Plain(style.glove.rgb);
    const auto addFinger = [&](vec3 knuckle, vec3 middle, vec3 last, vec3 tip, float radius) {
        // The fifth point goes on past the tip by 0.7 of the radius and narrows, which rounds the
        // fingertip. `last` and `tip` must differ, or there is no direction to normalize.
        Loft::Tube({{knuckle, radius * 1.15f},
                    {middle, radius * 1.05f},
                    {last, radius * 0.95f},
                    {tip, radius * 0.85f},
                    {tip + normalize(tip - last) * radius * 0.7f, radius * 0.4f}})
            .AddTo(mesh, {8}, glove);
    };
    const auto addArm = [&](vec3 knuckles, vec3 wrist, vec3 elbow, vec3 backOfHand) {
        // The factor of -0.15 extends the line from the wrist beyond the knuckles, to taper the
        // hand where the fingers begin.
        Loft::Tube({{mix(knuckles, wrist, -0.15f), 0.028f},
                    {knuckles, 0.043f},
                    {mix(knuckles, wrist, 0.55f), 0.043f},
                    {wrist, 0.032f},
                    {mix(wrist, elbow, 0.1f), 0.034f}},
                   {}, backOfHand, 0.55f)
            .AddTo(mesh, {10}, glove);
        // Places a ring at a fraction of the way from wrist to elbow. The pieces overlap to hide
        // their ends: the glove reaches 0.1, the cuff covers 0.03 to 0.145 and the sleeve starts
        // at 0.13, narrower than the cuff.
        const auto on = [&](float part, float radius) { return vec4(mix(wrist, elbow, part), radius); };
        Loft::Tube({on(0.03f, 0.034f), on(0.045f, 0.041f), on(0.13f, 0.043f), on(0.145f, 0.036f)})
            .AddTo(mesh, {10}, Plain(style.cuff.rgb));
        Loft::Tube({on(0.13f, 0.038f), on(0.22f, 0.051f), on(0.32f, 0.049f), on(0.48f, 0.059f), on(0.7f, 0.06f),
                    on(1, 0.068f)})
            .AddTo(mesh, {10, 9, 0.25f, 0.16f}, Plain(style.sleeve.rgb));
    };

    // The left hand cradles the fore-end.
    addArm({-0.004f, -0.06f, 0.27f}, {0.045f, -0.085f, 0.2f}, {0.23f, -0.33f, -0.16f}, -axisY);
    // The fingers rise on the side of negative x and the thumb on the other. Their middle line at
    // x = -0.033, less a radius of about 0.009, just clears the half width of about 0.023 that
    // both stocks have here.
    for (int i = 0; i < 4; ++i) {
        const float z = 0.245f + 0.02f * float(i);
        addFinger({-0.008f, -0.058f, z}, {-0.031f, -0.045f, z + 0.008f}, {-0.033f, -0.022f, z + 0.014f},
                  {-0.028f, -0.005f, z + 0.018f}, 0.0092f);
    }
    addFinger({0.036f, -0.072f, 0.22f}, {0.037f, -0.042f, 0.245f}, {0.033f, -0.022f, 0.272f}, {0.029f, -0.012f, 0.296f},
              0.0115f);

    // The right hand holds the grip, with a finger on the trigger.
    addArm({-0.031f, -0.077f, -0.07f}, {-0.042f, -0.092f, -0.15f}, {-0.2f, -0.28f, -0.42f}, -axisX);
    // The fingertip ends just ahead of the trigger, which bends at y = -0.06 and z = -0.01, and
    // above the bottom of the guard at -0.078. Moving the trigger in Metalwork means moving this
    // finger.
    addFinger({-0.032f, -0.05f, -0.06f}, {-0.029f, -0.053f, -0.018f}, {-0.016f, -0.059f, 0.002f}, {0, -0.061f, 0.002f},
              0.0085f);
    for (int i = 0; i < 3; ++i) {
        // Each finger sits 17 mm lower and 11 mm further back than the one before, following the
        // slope of the grip.
        const vec3 at = vec3(0, -0.078f, -0.044f) + vec3(0, -0.017f, -0.011f) * float(i);
        addFinger(at + vec3(-0.032f, 0.004f, -0.02f), at + vec3(-0.02f, -0.004f, 0.004f),
                  at + vec3(0.008f, -0.004f, 0.004f), at + vec3(0.022f, 0.006f, -0.014f), 0.0092f);
    }
    addFinger({-0.034f, -0.062f, -0.128f}, {-0.014f, -0.025f, -0.112f}, {0.013f, -0.024f, -0.096f},
              {0.024f, -0.037f, -0.074f}, 0.0115f);
    return mesh;
}

// Takes the mesh by value and smooths it before moving it into the model. The part's position is
// zero, so mesh coordinates are also model coordinates.
void AddRounded(Model& model, const std::string& name, Mesh mesh, bool metal) {
    mesh.Smooth(crease);
    model.Add({name, -1, {}, std::move(mesh), metal});
}

}  // namespace

Model RifleModel(const RifleStyle& style) {
    // The barrel length counts from z = 0.14, where the barrel's profile starts: a length of 0.6
    // puts the muzzle at 0.74.
    const float muzzle = 0.14f + style.barrelLength;
    Model model;
    AddRounded(model, "Stock", style.tactical ? TacticalStock(style) : WoodenStock(style), false);
    AddRounded(model, "Barrel", Metalwork(style, muzzle), true);
    AddRounded(model, "Bolt", Bolt(style), true);
    AddRounded(model, "Arms", Arms(style), false);
    model.Add({"Muzzle", -1, {axisZ * muzzle}});
    model.Add({"ScopeMount", -1, {{0, scopeHeight, 0.05f}}});
    return model;
}

Model ScopeModel(const RifleStyle& style) {
    constexpr float tube = 0.0135f, ocular = 0.021f, rear = -0.15f;
    const float bell = style.lensRadius, front = style.tactical ? 0.2f : 0.17f;
    const vec3 steel = style.steel.rgb, trim = style.trim.rgb, shell = style.tactical ? style.stock.rgb : steel;
    Mesh body;
    // The profile turns inwards at both ends, forming lips in which the lenses sit.
    AddTurned(
        body,
        {{rear + 0.005f, ocular - 0.003f},
         {rear, ocular - 0.002f},
         {rear, ocular},
         {rear + 0.012f, ocular + 0.001f},
         {rear + 0.015f, ocular},
         {-0.095f, ocular},
         {-0.08f, 0.017f},
         {-0.064f, 0.017f},
         {-0.06f, tube},
         {0.07f, tube},
         {0.115f, bell},
         {front - 0.012f, bell},
         {front - 0.008f, bell},
         {front, bell},
         {front, bell - 0.002f},
         {front - 0.006f, bell - 0.003f}},
        [&](float along, float) {
            // Rows 0 to 3 and everything past row 12 are the rubber rims; the stretch after row 6
            // is a rubber ring. The short stretches after rows 3 and 11 take the trim colour.
            if (along < 3 || along > 12 || int(along) == 6) return rubber;
            return int(along) == 3 || int(along) == 11 ? trim : shell;
        },
        20);
    AddBall(body, {}, {0.019f, 0.019f, 0.026f}, shell);
    const float turret = style.tactical ? 0.038f : 0.028f;
    // One turret points up and one to positive x, the side away from the bolt handle.
    for (const vec3& axis : {axisY, axisX})
        AddTurned(
            body,
            {{0.01f, 0.01f},
             {turret - 0.011f, 0.01f},
             {turret - 0.009f, 0.0125f},
             {turret, 0.0125f},
             {turret + 0.002f, 0.01f}},
            [&](float along, float) { return int(along) == 1 ? trim : steel; }, 12, {}, axis);
    // With the origin at the rifle's ScopeMount, the feet reach down to 0.056 - 0.037 = 0.019. The
    // rail's top is at 0.022, so they sink in by 3 mm and no gap shows.
    for (const float z : {-0.043f, 0.048f}) {
        AddTurned(body, {{z - 0.007f, 0.017f}, {z + 0.007f, 0.017f}}, Plain(style.action.rgb), 16);
        AddBlock(body, {0, -0.025f, z}, {0.01f, 0.012f, 0.008f}, style.action.rgb);
        AddBlock(body, {0, 0, z}, {0.022f, 0.004f, 0.007f}, style.action.rgb);
    }

    Mesh lenses;
    const Paint glass = [&](float along, float around) {
        // A bright patch on the second ring of the glass acts as a painted reflection; elsewhere
        // the colour brightens from a quarter to full around the lens.
        return style.lens.rgb * (int(along) == 1 && around > 0.1f && around < 0.3f ? 2.2f : mix(0.25f, 1.f, around));
    };
    // Each entry holds the rim's z, its radius and the direction of the bulge. The glass bulges
    // outwards by 3.5 mm yet stays behind the tube's ends, by 1 mm at the rear and 2 mm at the
    // front.
    for (const vec3& lens : {vec3(rear + 0.0045f, ocular - 0.003f, -1), vec3(front - 0.0055f, bell - 0.003f, 1)})
        AddTurned(lenses,
                  {{lens.x, lens.y},
                   {lens.x + 0.0012f * lens.z, lens.y * 0.8f},
                   {lens.x + 0.0025f * lens.z, lens.y * 0.55f},
                   {lens.x + 0.0035f * lens.z, 0}},
                  glass, 20);

    Model model;
    AddRounded(model, "Tube", std::move(body), true);
    AddRounded(model, "Lenses", std::move(lenses), true);
    model.Add({"Eyepiece", -1, {axisZ * rear}});
    return model;
}

Model BulletModel() {
    Mesh mesh;
    const vec3 copper = Srgb(0xd58a4e);
    AddTurned(
        mesh,
        {{-0.017f, 0.003f},
         {-0.012f, 0.004f},
         {-0.004f, 0.004f},
         {-0.0035f, 0.0037f},
         {-0.003f, 0.004f},
         {0.002f, 0.0039f},
         {0.007f, 0.0033f},
         {0.012f, 0.0021f},
         {0.015f, 0.0011f},
         {0.0175f, 0}},
        [&](float along, float around) {
            // The rifling's marks show the spin.
            const bool scored = int(along) == 1 && int(around * 8) % 3 == 1;
            return along > 7 ? brass : copper * (scored ? 0.6f : 1);
        },
        16);
    Model model;
    AddRounded(model, "Slug", std::move(mesh), true);
    return model;
}

}  // namespace models
