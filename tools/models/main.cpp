/*
 * Writes the game's models as .glb files and their pictures as .png files, or, with --review, just
 * the review output. The data files are read first; then each animal and rifle gets its own task,
 * while the main thread writes the bullet and the scenery. Finally it collects the tasks, so that
 * their errors reach the handler at the end.
 */
#include <fmt/format.h>

#include <future>

#include "tools/models/AnimalMesh.h"
#include "tools/models/GltfWriter.h"
#include "tools/models/Scenery.h"
#include "tools/models/Studio.h"
#include "tools/models/Weapons.h"

namespace {

using namespace models;

void WriteAnimal(const Species& species, const std::string& folder) {
    const AnimalRig rig(species);
    const Model model = AnimalModel(rig);
    WriteGltf(model, folder + species.id + ".glb");
    Portrait(rig, model).Save(folder + "portrait_" + species.id + ".png");
    Figure(rig, model).Save(folder + "figure_" + species.id + ".png");
}

void WriteRifle(const RifleStyle& style, const std::string& folder) {
    WriteGltf(RifleModel(style), folder + "rifle_" + style.id + ".glb");
    WriteGltf(ScopeModel(style), folder + "scope_" + style.id + ".glb");
    RifleIcon(style).Save(folder + "icon_rifle_" + style.id + ".png");
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool review = arguments.size() == 3 && arguments[2] == "--review";
    if (arguments.size() != 2 && !review) {
        fmt::print(stderr, "Usage: vantel-models OUTPUT_FOLDER DATA_FOLDER [--review]\n");
        return 2;
    }
    // The slash is added here because the writers simply append file names to the folder.
    const std::string folder = arguments[0] + "/";
    const std::vector<Species> animals = ReadSpecies(arguments[1] + "/species.json");
    const std::vector<RifleStyle> rifles = ReadRifles(arguments[1] + "/rifles.json");
    if (review) {
        WriteReview(animals, rifles, folder);
        return 0;
    }

    std::vector<std::future<void>> jobs;
    jobs.reserve(animals.size() + rifles.size());
    // std::async copies its arguments, so the tasks share neither the species nor the folder
    // string with this loop.
    for (const Species& species : animals) jobs.push_back(std::async(std::launch::async, WriteAnimal, species, folder));
    for (const RifleStyle& style : rifles) jobs.push_back(std::async(std::launch::async, WriteRifle, style, folder));
    WriteGltf(BulletModel(), folder + "bullet_1.glb");
    for (const SceneryDesign& design : ReadScenery(arguments[1] + "/scenery.json")) {
        WriteGltf(SceneryModel(design), folder + design.id + ".glb");
    }
    // get() waits and rethrows a task's exception. If one is thrown here or earlier, destroying
    // the remaining futures still waits for their tasks before the handler prints the message.
    for (std::future<void>& job : jobs) job.get();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "vantel-models: {}\n", error.what());
    return 1;
}
