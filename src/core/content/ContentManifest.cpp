#include "core/content/ContentManifest.h"

#include <fmt/format.h>

#include "core/Vantel.h"
#include "core/content/json/Json.h"
#include "engine/assets/Resources.h"

namespace vantel {

std::optional<std::string> ContentManifest::LocalModel() {
    if (const auto file = Resources::Find("content", "built_in_model", {".json"})) return Resources::ReadFile(*file);
    Log::Error("Missing local model");
    return std::nullopt;
}

std::optional<std::string> ContentManifest::LocalLingroves(const std::string& lang) {
    const std::string folder = "texts/" + lang;
    const std::vector<std::string> names = lang.empty() ? std::vector<std::string>() : Resources::List(folder, ".json");
    if (names.empty()) {
        Log::Error("Missing local lingrove model for language {}", lang);
        return std::nullopt;
    }
    auto texts = nlohmann::json::object();
    for (const std::string& name : names) {
        Guarded(name, [&] {
            texts.update(nlohmann::json::parse(
                Resources::ReadFile(Resources::Find("texts", fmt::format("{}/{}", lang, name), {".json"}).value())));
        });
    }
    return texts.dump();
}

}  // namespace vantel
