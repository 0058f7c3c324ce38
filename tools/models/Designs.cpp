/*
 * Reads species and rifle designs from JSON files into plain records. The macros generate one
 * from_json per record type, and the library calls these for nested records too, so a whole design
 * is filled by a single get. ReadSpecies first merges an entry with the earlier one it is like,
 * while ReadRifles converts its list directly.
 */
#include "tools/models/Designs.h"

#include <fstream>
#include <nlohmann/json.hpp>

template <glm::length_t size>
struct nlohmann::adl_serializer<glm::vec<size, float>> {
    // A list shorter than the vector throws from at; values beyond its size are ignored.
    static void from_json(const json& data, glm::vec<size, float>& value) {
        for (int i = 0; i < size; ++i) value[i] = data.at(i);
    }
};

namespace models {

using nlohmann::json;

// Drops the first character and reads the rest as hexadecimal, so "#ff8000" gives 0xff8000.
void from_json(const json& data, Colour& colour) {
    colour.rgb = Srgb(std::stoul(data.get<std::string>().substr(1), nullptr, 16));
}

// A key that is left out keeps its default; one that is misspelt is an error.
#define MODELS_FIELD(name)         \
    if (key == #name) {            \
        value.get_to(record.name); \
        continue;                  \
    }
// Each listed field becomes an if that ends in continue, so the throw is reached only when no name
// matched. A new member has to be listed below before files can set it.
#define MODELS_RECORD(Type, ...)                                                 \
    void from_json(const json& data, Type& record) {                             \
        for (const auto& [key, value] : data.items()) {                          \
            NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MODELS_FIELD, __VA_ARGS__)) \
            throw std::runtime_error(#Type " has no field " + key);              \
        }                                                                        \
    }

MODELS_RECORD(Torso, length, top, bottom, halfWidth)
MODELS_RECORD(Neck, length, angle, halfSize, throat)
MODELS_RECORD(Head, length, pitch, skull, muzzle, stop, drop, bridge, nose, noseColour, iris, eyeRing, eyeSize,
              eyeAround, eyeSlant)
MODELS_RECORD(Ears, size, direction, around, round, tuft, outer, inner, tip)
MODELS_RECORD(Legs, wrist, hock, girth, foot, hooves, footColour)
MODELS_RECORD(Tail, length, droop, radii, alarm)
MODELS_RECORD(Coat, base, back, belly, legs, head)
MODELS_RECORD(Region, part, along, around, colour, count, size, direction)
MODELS_RECORD(Growth, points, tines, tineRadius, colour, tip, onCrown, paired, ridged, facing, flatness)
MODELS_RECORD(Species, id, height, stride, torso, neck, head, ears, legs, tail, coat, patches, tufts, spots, growths)
MODELS_RECORD(RifleStyle, id, tactical, engraved, barrelLength, lensRadius, stock, grain, steel, action, trim, lens,
              glove, sleeve, cuff)

namespace {

json ReadJson(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("Cannot read " + path);
    return json::parse(file);
}

}  // namespace

std::vector<Species> ReadSpecies(const std::string& path) {
    std::vector<Species> all;
    std::map<std::string, json> earlier;
    for (const json& entry : ReadJson(path)) {
        // The entry named by "like" must come earlier in the list, or at throws. The patch merges
        // nested objects key by key but replaces arrays whole, and a null removes the inherited
        // key, which brings back the default.
        json merged = entry.contains("like") ? earlier.at(entry["like"]) : json::object();
        merged.merge_patch(entry);
        // Species has no such field, so leaving the key in would throw.
        merged.erase("like");
        all.push_back(merged.get<Species>());
        // Stores the merged form, so an entry can be like one that was itself derived. A repeated
        // id replaces the earlier base, though both species stay in the result.
        earlier[all.back().id] = merged;
    }
    return all;
}

std::vector<RifleStyle> ReadRifles(const std::string& path) {
    return ReadJson(path).get<std::vector<RifleStyle>>();
}

}  // namespace models
