/*
 * Writes each recipe of the five groups, once mastered, as a WAV file named after it, and reports
 * the outcome as exit status 0, 1 or 2.
 */
#include <exception>
#include <filesystem>
#include <iostream>

#include "tools/sounds/Mastering.h"

int main(int argc, char** argv) {
    using namespace sounds;
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "Usage: vantel-sounds FOLDER\nWrites the game's sounds and music there as WAV files.\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        // The five groups are built before the first file is written; an exception later leaves
        // earlier files in place.
        for (const auto& group : {InterfaceSounds(), HuntSounds(), AnimalCalls(), Ambiences(), Music()}) {
            for (const Recipe& recipe : group) WriteWav(folder / (recipe.name + ".wav"), Master(recipe));
        }
    } catch (const std::exception& error) {
        std::cerr << "vantel-sounds: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
