/*
 * Measures the animal and rifle models instead of looking at them: feet that slide, loops that
 * jump, bodies that sink, triangles that face inwards. ForEachAnimal builds a rig and a model for
 * each species in the data file and hands both to a check. The last test reads finished files from
 * generated/models, so these must have been written from the same species data before it runs.
 */
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "tools/models/AnimalMesh.h"
#include "tools/models/Weapons.h"

namespace models {
namespace {

// Found from the executable, so the working directory does not matter. It relies on /proc, and
// canonical throws during static initialisation if the link can not be resolved.
const std::filesystem::path share = std::filesystem::canonical("/proc/self/exe").parent_path() / "../share/vantel";

void ForEachAnimal(const std::function<void(const AnimalRig&, const Model&)>& check) {
    const std::vector<Species> all = ReadSpecies(share / "assets/models/species.json");
    // Without this an empty species file would let each test pass with nothing checked. A failed
    // ASSERT inside a check leaves only that check, so the other species are still tried.
    ASSERT_FALSE(all.empty());
    for (const Species& species : all) {
        SCOPED_TRACE(species.id);
        const AnimalRig rig(species);
        check(rig, AnimalModel(rig));
    }
}

/// Positive when the triangles face outwards.
float Volume(const Mesh& mesh) {
    // Adds up the signed tetrahedra between the origin and each triangle. The corners (1,0,0),
    // (0,1,0), (0,0,1) give 1/6, and in reverse order -1/6. The vertices are read in threes,
    // without indices, and for a closed mesh the place of the origin makes no difference.
    float volume = 0;
    for (size_t i = 0; i < mesh.vertices.size(); i += 3)
        volume +=
            dot(mesh.vertices[i].position, cross(mesh.vertices[i + 1].position, mesh.vertices[i + 2].position)) / 6;
    return volume;
}

TEST(AnimalModel, PlantedFeetDoNotSlideEvenBetweenKeys) {
    ForEachAnimal([](const AnimalRig& rig, const Model& model) {
        for (const Clip& clip : model.clips) {
            if (clip.name.starts_with("Die")) continue;
            for (int leg = 0; leg < 4; ++leg) {
                const int foot = bone::Leg(leg, bone::foot);
                const auto place = [&](const Pose& pose) { return vec3(model.WorldMatrices(pose)[foot][3]); };
                const auto isDown = [&](const Pose& pose) { return place(pose).y < rig.Joint(foot).y + 1e-4f; };
                size_t planted = 0;
                for (size_t i = 1; i < clip.frames.size(); ++i) {
                    const Pose &before = clip.frames[i - 1], &after = clip.frames[i];
                    // A step counts only if the foot is down at both of its keys, so lifting and
                    // landing are not judged.
                    if (!isDown(before) || !isDown(after)) continue;
                    ++planted;
                    // Blends each node halfway in its own placement. The foot hangs on a chain of
                    // turning bones, so it can drift between two keys that agree about its place.
                    // That is why this is measured too, with a looser limit of 1% of the height.
                    Pose between = before;
                    for (size_t node = 0; node < between.size(); ++node)
                        between[node] = {mix(before[node].position, after[node].position, 0.5f),
                                         slerp(before[node].rotation, after[node].rotation, 0.5f)};
                    ASSERT_LT(distance(place(before), place(after)), 0.001f) << clip.name << " frame " << i;
                    ASSERT_LT(distance(place(before), place(between)), 0.01f * rig.species.height) << clip.name;
                }
                // A foot that hardly touches the ground would pass the checks above unseen. A clip
                // of 60 frames needs at least 11 planted steps.
                EXPECT_GT(planted, clip.frames.size() / 6) << clip.name;
            }
        }
    });
}

TEST(AnimalModel, LoopsEndAsTheyBegin) {
    ForEachAnimal([](const AnimalRig&, const Model& model) {
        for (const Clip& clip : model.clips) {
            if (clip.name.starts_with("Die") || clip.name == "Detected") continue;
            // The root is left out because the motion of the animal carries it forward, so it need
            // not return to its start.
            for (int node = bone::hips; node < bone::count; ++node) {
                const Placement &first = clip.frames.front()[node], &last = clip.frames.back()[node];
                ASSERT_LT(distance(first.position, last.position), 0.001f) << clip.name;
                // A quaternion and its negative are the same rotation, hence the absolute value.
                // The limit of 0.9999 allows a turn of about 1.6 degrees.
                ASSERT_GT(std::abs(dot(first.rotation, last.rotation)), 0.9999f) << clip.name;
            }
        }
    });
}

TEST(AnimalModel, StaysAboveTheGroundAndEndsAFallOnIt) {
    ForEachAnimal([](const AnimalRig& rig, const Model& model) {
        for (const Clip& clip : model.clips) {
            const bool falls = clip.name.starts_with("Die");
            float lowest = 1e9f;
            // A falling clip is measured in its last frame only, any other in each fourth frame
            // from the first. The bounds are fractions of the height: at a height of 1.5, a limit
            // of -0.06 lets a vertex go 0.09 below the ground.
            for (size_t i = falls ? clip.frames.size() - 1 : 0; i < clip.frames.size(); i += 4)
                for (const Vertex& vertex : model.Skinned("LOD2", clip.frames[i]).vertices)
                    lowest = std::min(lowest, vertex.position.y / rig.species.height);
            EXPECT_LT(lowest, 0.01f) << clip.name;
            EXPECT_GT(lowest, falls ? -0.15f : -0.06f) << clip.name;
        }
    });
}

TEST(Models, FaceOutwards) {
    ForEachAnimal([](const AnimalRig&, const Model& model) {
        const float volume = Volume(model.Find("LOD0").mesh);
        EXPECT_GT(volume, 0);
        EXPECT_NEAR(Volume(model.Find("LOD1").mesh), volume, volume * 0.2f);
    });
    for (const RifleStyle& style : ReadRifles(share / "assets/models/rifles.json")) {
        for (const char* part : {"Stock", "Barrel", "Bolt", "Arms"})
            EXPECT_GT(Volume(RifleModel(style).Find(part).mesh), 0) << style.id << " " << part;
        EXPECT_GT(Volume(ScopeModel(style).Find("Tube").mesh), 1e-4f) << style.id;
    }
}

TEST(Models, WrittenAnimalsReadBackWithSkinAndRootMotion) {
    ForEachAnimal([](const AnimalRig& rig, const Model& model) {
        tinygltf::Model file;
        std::string error, warning;
        const std::string path = share / "generated/models" / (rig.species.id + ".glb");
        ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&file, &error, &warning, path)) << error;
        EXPECT_EQ(warning, "");
        EXPECT_EQ(file.skins.at(0).joints.size(), size_t(bone::count));
        // A node without a skin has -1 here, so this counts the skinned nodes, one for each level
        // of detail.
        EXPECT_EQ(std::ranges::count(file.nodes, 0, &tinygltf::Node::skin), detailLevels);
        ASSERT_EQ(file.animations.size(), model.clips.size());

        const tinygltf::Animation& walk = file.animations[0];
        ASSERT_EQ(file.nodes.at(walk.channels.at(0).target_node).name, "Root");
        const tinygltf::Accessor& keys = file.accessors.at(walk.samplers.at(walk.channels[0].sampler).output);
        vec3 end;
        // The keys are read as tightly packed vectors from the start of their buffer view. With 31
        // keys of 12 bytes, the last begins 360 bytes into it.
        const size_t offset = file.bufferViews.at(keys.bufferView).byteOffset + (keys.count - 1) * sizeof(end);
        std::memcpy(&end, &file.buffers.at(0).data.at(offset), sizeof(end));
        EXPECT_GT(end.z, 0);
        // Exact equality is meant: the floats are stored in binary and must come back unchanged.
        EXPECT_EQ(end, model.clips[0].frames.back()[bone::root].position);
    });
}

}  // namespace
}  // namespace models
