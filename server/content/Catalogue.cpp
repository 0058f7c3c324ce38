/*
 * Loads the content document and the texts of each language into memory, and answers look-ups on
 * them. The constructor does all the reading, and a failure leaves it as an exception, so a
 * finished catalogue is complete. The content comes first because its settings list the languages
 * whose folders are read next. Both hashes are taken over the JSON as it is written out again, not
 * over the files' bytes.
 */
#include "server/content/Catalogue.h"

#include <fstream>
#include <map>
#include <set>

#include <fmt/format.h>

#include "core/content/json/Deserializer.h"
#include "server/content/Validation.h"
#include "server/storage/Secrets.h"

namespace server {

namespace {

namespace fs = std::filesystem;
using vantel::Json;

constexpr size_t hashLength = 16;

/// Hands the file's JSON object to `use`, and names the file in whatever goes wrong.
void WithJsonFile(const fs::path& file, const std::function<void(Json&)>& use) {
    // Covers `use` too, so a failed validation also names the file. The messages end without a
    // full stop because the format adds it: "Cannot use model.json: it holds no JSON object."
    try {
        std::ifstream stream(file, std::ios::binary);
        if (!stream) throw std::runtime_error("it cannot be opened");
        Json json = vantel::ParseJson(std::string(std::istreambuf_iterator<char>(stream), {}));
        if (!json.is_object()) throw std::runtime_error("it holds no JSON object");
        use(json);
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("Cannot use {}: {}.", file.lexically_normal().string(), failure.what()));
    }
}

}  // namespace

Catalogue::Catalogue(const fs::path& contentFile, const fs::path& textsDir) {
    ReadContent(contentFile);
    ReadTexts(textsDir);
}

void Catalogue::ReadContent(const fs::path& file) {
    WithJsonFile(file, [this](Json& document) {
        // The rules are read before the erase, and the erase comes before the dump, which keeps
        // them out of the published text and its hash.
        rules = vantel::Deserializer::Deserialize<Rules>(document["server"]);
        document.erase("server");
        publishedModel = document.dump();
        modelHash = Digest(publishedModel).substr(0, hashLength);
        // Parsed from the published text, so the server works from the same document as the
        // client.
        content = vantel::ContentModel::Parse(publishedModel);
        // Needs both `rules` and `content`; the texts are not loaded yet.
        Validate(*this);
    });
}

void Catalogue::ReadTexts(const fs::path& folder) {
    std::string everything;
    for (const std::string& language : content->settings.languages) {
        std::error_code failure;
        // The set sorts the paths, since a directory is listed in no fixed order. An id found in
        // both a.json and b.json thus always ends up with b.json's text.
        std::set<fs::path> files(fs::directory_iterator(folder / language, failure), fs::directory_iterator());
        if (failure) {
            throw std::runtime_error(
                fmt::format("Cannot read the texts in {}: {}.", (folder / language).string(), failure.message()));
        }
        // Sorted by id, so moving a text to another file leaves the hash alone.
        std::map<std::string, Json> merged;
        for (const fs::path& file : files) {
            if (file.extension() != ".json") continue;
            WithJsonFile(file, [&](Json& feature) {
                for (auto& [id, text] : feature.get_ref<Json::object_t&>()) merged[id] = std::move(text);
            });
        }
        // The keys are distinct already, so the object need not look each of them up.
        everything += texts[language] = Json(Json::object_t(merged.begin(), merged.end())).dump();
    }
    // One hash for all languages: a changed text in one of them changes it.
    textsHash = Digest(everything).substr(0, hashLength);
}

// The pointers lead into `content` and hold as long as the catalogue. An unknown location gives an
// empty list.
std::vector<const vantel::AnimalContentModel*> Catalogue::AnimalsOf(std::string_view locationId) const {
    std::vector<const vantel::AnimalContentModel*> found;
    for (const auto& [id, animal] : content->animals) {
        if (animal.locationId == locationId) found.push_back(&animal);
    }
    return found;
}

const vantel::EventContentModel* Catalogue::EventOf(std::string_view offerId) const {
    for (const auto& [id, event] : content->events) {
        // If several events list the offer, the first one wins.
        if (std::ranges::count(event.offers, offerId) > 0) return &event;
    }
    return nullptr;
}

}  // namespace server
