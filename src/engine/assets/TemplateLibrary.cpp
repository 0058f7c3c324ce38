/*
 * Finds the file behind a template name, builds its tree in the world's template scene and hands
 * out the root. Find adds the entry before Read fills it, so templates that refer to each other
 * meet an unfinished entry instead of reading without end. An entry first has no root, then a root
 * whose values are still being read, and is then complete. Load and Require give the root from the
 * second state on, Complete only in the third.
 */
#include "engine/assets/TemplateLibrary.h"

#include <algorithm>

#include "engine/assets/TemplateBuilder.h"
#include "engine/scene/World.h"

namespace engine {

const TemplateLibrary::Entry* TemplateLibrary::Find(std::string_view name) {
    const auto match =
        std::ranges::find_if(formats, [&](const Format& format) { return name.ends_with(format.extension); });
    const Format* format = match != formats.end() ? &*match : nullptr;
    // A name that matches an importer already carries its extension, so none is added; any other
    // name is looked up as XML.
    const auto file =
        format != nullptr ? Resources::Find(format->folder, name, {""}) : Resources::Find("templates", name, {".xml"});
    if (!file) return nullptr;

    const auto [place, isNew] = entries.try_emplace(*file);
    if (isNew) {
        try {
            Read(place->second, name, *file, format);
        } catch (...) {
            // A failed entry goes, so that the next request reads the file again. Entries added by
            // nested reads leave `place` valid.
            entries.erase(place);
            throw;
        }
    }
    return &place->second;
}

void TemplateLibrary::Read(Entry& entry, std::string_view name, const std::filesystem::path& file,
                           const Format* format) {
    TemplateBuilder builder(World::Current().TemplateScene());
    try {
        if (format != nullptr) {
            entry.root = &builder.MakeRoot(file.stem().string());
            format->importer(file, *entry.root);
        } else {
            const DataNode node = Resources::ReadXml("templates", name).value();
            // The root is stored before Finish reads the values, so a template loaded there can
            // refer back to it. A request during MakeTemplate still finds it empty, and Require
            // throws.
            entry.root = &builder.MakeTemplate(node, file.stem().string());
            builder.Finish(!node.Bool("abstract"));
        }
    } catch (...) {
        builder.Abandon();
        throw;
    }
    entry.isComplete = true;
}

Ref<SceneObject> TemplateLibrary::Load(std::string_view name) {
    const Entry* entry = Find(name);
    return entry != nullptr ? entry->root : nullptr;
}

Ref<SceneObject> TemplateLibrary::Require(std::string_view name) {
    const Entry* entry = Find(name);
    if (entry == nullptr) throw std::runtime_error(fmt::format("there is no template \"{}\"", name));
    if (!entry->root) throw std::runtime_error(fmt::format("the template \"{}\" is built on itself", name));
    return entry->root;
}

const SceneObject& TemplateLibrary::Complete(std::string_view name) {
    const Ref<SceneObject> root = Require(name);
    // A copy taken while values are still being read would miss the rest, so having a root is not
    // enough here.
    if (!Find(name)->isComplete) throw std::runtime_error(fmt::format("the template \"{}\" is built on itself", name));
    return *root;
}

void TemplateLibrary::AddImporter(std::string folder, std::string extension, Templates::Importer importer) {
    // Find takes the first match, so of two importers for one extension the earlier keeps it.
    formats.push_back({std::move(folder), std::move(extension), std::move(importer)});
}

Ref<SceneObject> Templates::Load(std::string_view name) {
    return Services::Get<TemplateLibrary>().Load(name);
}

Ref<SceneObject> Templates::Require(std::string_view name) {
    return Services::Get<TemplateLibrary>().Require(name);
}

Ref<SceneObject> Templates::Instantiate(std::string_view name, Ref<SceneObject> parent) {
    return Require(name)->Clone(parent);
}

void Templates::AddImporter(std::string folder, std::string extension, Importer importer) {
    Services::Get<TemplateLibrary>().AddImporter(std::move(folder), std::move(extension), std::move(importer));
}

}  // namespace engine
