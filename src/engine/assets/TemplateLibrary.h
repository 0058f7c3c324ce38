#pragma once

#include <map>

#include "engine/assets/Templates.h"
#include "engine/base/Services.h"

namespace engine {

/// The service behind `Templates`: reads each template file once and keeps its tree.
class TemplateLibrary {
public:
    /// Empty when missing. The template may still be having its values read, if it refers to the one that asks.
    Ref<SceneObject> Load(std::string_view name);
    Ref<SceneObject> Require(std::string_view name);
    /// A template that can be copied. Throws when it is missing, or is built on the one that asks.
    const SceneObject& Complete(std::string_view name);

    void AddImporter(std::string folder, std::string extension, Templates::Importer importer);

private:
    struct Entry {
        Ref<SceneObject> root;
        bool isComplete = false;
    };
    struct Format {
        std::string folder;
        std::string extension;
        Templates::Importer importer;
    };

    const Entry* Find(std::string_view name);
    void Read(Entry& entry, std::string_view name, const std::filesystem::path& file, const Format* format);

    /// By file, since one file answers to several names.
    std::map<std::filesystem::path, Entry> entries;
    std::vector<Format> formats;
};

}  // namespace engine
