/*
 * Draws animal and rifle models as still pictures, both single ones and sheets for looking them
 * over. Portrait, Figure and RifleIcon each pose or assemble a mesh, fit a view to it and return
 * one picture. WriteReview lays these out in grids, adds sheets of clips and of turned views, and
 * prints a row of measurements for each animal. Animals run on threads of their own that fill
 * separate cells of two shared sheets, and the rifles follow one by one.
 */
#include "tools/models/Studio.h"

#include <fmt/format.h>

#include <algorithm>
#include <future>

#include "tools/models/AnimalMesh.h"
#include "tools/models/Weapons.h"

namespace models {
namespace {

constexpr int portraitSize = 384, figureSize = 512;
constexpr float rifleGloss = 0.25f;
constexpr glm::u8vec4 backdrop{74, 96, 88, 255};

// The scope is a model of its own, so it is moved by the rest matrix of the rifle's ScopeMount
// before the two become one mesh.
Mesh ScopedRifle(const RifleStyle& style, const std::string& without) {
    const Model rifle = RifleModel(style);
    Mesh mesh = rifle.Flattened(without);
    mesh.Append(ScopeModel(style).Flattened(), rifle.Find("ScopeMount").rest.Matrix());
    return mesh;
}

/// Two clips a row, each above a line for the ground.
Picture ClipSheet(const AnimalRig& rig, const Model& model) {
    constexpr int cell = 160, frames = 6;
    const float height = rig.species.height;
    Picture sheet(cell * frames * 2, cell * int(model.clips.size() + 1) / 2, backdrop);
    View view = View::From(-90, 0);
    view.height = 2.3f * height;
    // With the centre 0.45 of the view above the ground, the ground falls 0.95 of the way down the
    // cell, exactly where the line is drawn. Change both together.
    view.centre = {0.1f * height, view.height * 0.45f};
    int place = 0;
    for (const Clip& clip : model.clips) {
        for (int i = 0; i < frames; ++i, ++place) {
            // Spreads the samples so that the last frame is included: 31 frames give 5, 10, 15,
            // 20, 25 and 30. A clip needs at least one frame.
            Pose pose = clip.frames[(clip.frames.size() - 1) * (i + 1) / frames];
            // Drops the root's movement, or a walking animal would leave its cell.
            pose[bone::root] = {};
            const int left = place % (frames * 2) * cell, top = place / (frames * 2) * cell;
            // The line goes in first, so that the feet cover it.
            sheet.Paste(Picture(cell, 1, {0, 0, 0, 255}), left, top + cell * 95 / 100);
            sheet.Paste(Picture::Of(model.Skinned("LOD1", pose), view, cell, cell), left, top);
        }
    }
    return sheet;
}

/// The animal from all round, in motion, and at its coarser levels.
Picture Turntable(const AnimalRig& rig, const Model& model) {
    constexpr int cell = 480;
    Picture sheet(cell * 4, cell * 2, backdrop);
    int place = 0;
    const auto add = [&](const char* level, const Pose& pose, float yaw, float elevation) {
        // Each mesh is fitted separately, so the scale differs from cell to cell.
        const Mesh mesh = model.Skinned(level, pose);
        sheet.Paste(Picture::Of(mesh, View::From(yaw, elevation).Fitted(mesh, 1), cell, cell), place % 4 * cell,
                    place / 4 * cell);
        ++place;
    };
    const auto poseIn = [&](const char* name, float part) {
        // The name must be that of a clip in the model, as the result of the search is used
        // directly. The part runs from 0 to 1: 0.5 of 31 frames is frame 15.
        const Clip& clip = *std::ranges::find(model.clips, name, &Clip::name);
        return clip.frames[size_t(part * float(clip.frames.size() - 1))];
    };
    add("LOD0", rig.Solve({}), -8, 5);
    add("LOD0", poseIn("Walk", 0.2f), -90, 0);
    add("LOD0", poseIn("Run", 0.3f), -150, 10);
    add("LOD0", poseIn("Run", 0.85f), -80, 5);
    add("LOD0", poseIn("Idle0", 0.5f), -70, 8);
    add("LOD0", poseIn("DieLeft", 1), -70, 25);
    add("LOD1", {}, -70, 8);
    add("LOD2", {}, -70, 8);
    return sheet;
}

// Builds a row of a Markdown table. Only clips whose root ends further along +z add a column, so
// rows line up when the animals have the same travelling clips. A clip that covers 2.4 m in 1.2 s
// shows a speed of 2.00.
std::string Measures(const AnimalRig& rig, const Model& model) {
    Bounds bounds;
    for (const Vertex& vertex : model.Find("LOD0").mesh.vertices) bounds.Include(vertex.position);
    std::string row =
        fmt::format("| {} | {:.2f} | {:.2f} x {:.2f} x {:.2f} | {:.2f} |", rig.species.id, rig.species.height,
                    bounds.Size().x, bounds.Size().y, bounds.Size().z, bounds.Centre().z);
    for (const Clip& clip : model.clips)
        if (const float travel = clip.frames.back()[bone::root].position.z; travel > 0)
            row += fmt::format(" {:.2f} s, {:.2f} |", clip.seconds, travel / clip.seconds);
    for (const char* level : {"LOD0", "LOD1", "LOD2"})
        row += fmt::format(" {} |", model.Find(level).mesh.TriangleCount());
    return row;
}

}  // namespace

Picture Portrait(const AnimalRig& rig, const Model& model) {
    Stance stance;
    stance.neck = {-8, -8, 0};
    stance.head = {2, -8, 0};
    const Pose pose = rig.Solve(stance);
    const Mesh mesh = model.Skinned("LOD0", pose);

    Mesh head;
    // Picks the vertices whose first bone lies between skull and earRight, so it depends on the
    // order of the bone numbers. They serve only to aim the view; the whole animal is drawn.
    std::ranges::copy_if(mesh.vertices, back_inserter(head.vertices), [](const Vertex& vertex) {
        return vertex.weights.bones[0] >= bone::skull && vertex.weights.bones[0] <= bone::earRight;
    });
    // The widest antlers may leave the frame rather than shrink the face.
    View view = View::From(-48, 4).Fitted(head, 1, 1.1f);
    const float headLength = rig.species.head.length * rig.species.height;
    const vec2 face = view.rotation * rig.Carried(pose, bone::skull, rig.OnHead({0, 0, 0.35f}));
    // Keeps the frame between 1.7 and 2.9 head lengths, 0.51 to 0.87 m for a head of 0.3 m. The
    // height must be settled first, because both shifts below are shares of it.
    view.height = std::clamp(view.height * 1.04f, 1.7f * headLength, 2.9f * headLength);
    view.centre.x = mix(view.centre.x, face.x, 0.4f) - 0.02f * view.height;
    // The face ends up at most a fifth of the picture's height below the middle, however far tall
    // antlers pull the centre up.
    view.centre.y = std::min(view.centre.y - 0.04f * view.height, face.y + 0.2f * view.height);
    return Picture::Of(mesh, view, portraitSize, portraitSize);
}

Picture Figure(const AnimalRig& rig, const Model& model) {
    Stance stance;
    stance.shift.y = -0.01f;
    stance.neck = {-4, -10, 0};
    stance.head.y = -10;
    // Sets each foot a different way forward or back, so that the legs do not hide each other from
    // the side.
    for (int leg = 0; leg < 4; ++leg) stance.feet[leg].offset.z = vec4(0.08f, -0.04f, 0.12f, -0.05f)[leg];
    const Mesh mesh = model.Skinned("LOD0", rig.Solve(stance));
    return Picture::Of(mesh, View::From(-66, 7).Fitted(mesh, 1), figureSize, figureSize);
}

Picture RifleIcon(const RifleStyle& style) {
    const Mesh mesh = ScopedRifle(style, "Arms");
    View view = View::From(-82, 8);
    // Multiplied from the left, the roll tilts the finished picture and not the rifle about its
    // own axis. It must come before the fitting, which depends on the rotation.
    view.rotation = Turn(0, 0, 9) * view.rotation;
    return Picture::Of(mesh, view.Fitted(mesh, 2.5f), 800, 320, rifleGloss);
}

// The folder is joined to the file names as it stands, so it must end in a separator.
void WriteReview(const std::vector<Species>& animals, const std::vector<RifleStyle>& rifles,
                 const std::string& folder) {
    constexpr int columns = 5;
    // Rounds up: 12 animals need 3 rows of 5.
    const int rows = (int(animals.size()) + columns - 1) / columns;
    Picture figures(figureSize * columns, figureSize * rows, backdrop);
    Picture portraits(portraitSize * columns, portraitSize * rows, backdrop);
    // Declared after the two sheets, so it is destroyed before them. Should a row throw, the
    // futures wait for their tasks while the sheets still exist.
    std::vector<std::future<std::string>> measures;
    measures.reserve(animals.size());
    for (int i = 0; i < int(animals.size()); ++i) {
        // The index is copied because the loop moves on while the task runs. No two tasks paste
        // into the same cell, which is why the shared sheets need no lock.
        measures.push_back(std::async(std::launch::async, [&, i] {
            const AnimalRig rig(animals[i]);
            const Model model = AnimalModel(rig);
            figures.Paste(Figure(rig, model), i % columns * figureSize, i / columns * figureSize);
            portraits.Paste(Portrait(rig, model), i % columns * portraitSize, i / columns * portraitSize);
            ClipSheet(rig, model).Save(folder + "clips_" + animals[i].id + ".png");
            Turntable(rig, model).Save(folder + "views_" + animals[i].id + ".png");
            return Measures(rig, model);
        }));
    }
    // Waits for the rows in the order of the animals and passes on an exception from a task. The
    // sheets are complete only after this loop, so they are saved below it.
    for (std::future<std::string>& row : measures) fmt::print("{}\n", row.get());
    figures.Save(folder + "figures.png");
    portraits.Save(folder + "portraits.png");

    Picture weapons(2000, 400 * int(rifles.size()), backdrop);
    for (int i = 0; i < int(rifles.size()); ++i) {
        // A margin below 1 in the two views of this mesh makes them close-ups that may run over
        // the edges.
        const Mesh held = ScopedRifle(rifles[i], "");
        weapons.Paste(RifleIcon(rifles[i]), 0, i * 400);
        weapons.Paste(Picture::Of(held, View::From(150, 16).Fitted(held, 1.5f, 0.7f), 600, 400, rifleGloss), 800,
                      i * 400);
        weapons.Paste(Picture::Of(held, View::From(-110, 14).Fitted(held, 1.5f, 0.8f), 600, 400, rifleGloss), 1400,
                      i * 400);
    }
    weapons.Save(folder + "rifles.png");
}

}  // namespace models
