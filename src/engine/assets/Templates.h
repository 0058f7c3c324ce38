#pragma once

#include <filesystem>
#include <functional>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Object templates, from assets/templates. Each is read once into a tree of real objects and components that never
/// becomes active: it can be inspected like any other, and `SceneObject::Clone` makes an instance of it.
class Templates {
public:
    /// Fills `root`, an empty object, from a file that is not XML.
    using Importer = std::function<void(const std::filesystem::path& file, SceneObject& root)>;

    /// The template's root; empty when missing. Throws `DataError` when it is broken.
    static Ref<SceneObject> Load(std::string_view name);
    /// Throws when missing too.
    static Ref<SceneObject> Require(std::string_view name);
    static Ref<SceneObject> Instantiate(std::string_view name, Ref<SceneObject> parent = {});

    /// Makes the files of a folder templates, under their names with the extension: "deer.glb".
    static void AddImporter(std::string folder, std::string extension, Importer importer);
};

}  // namespace engine
