#pragma once

#include <unordered_set>

#include "engine/scene/ComponentTypes.h"

namespace engine {

/// Finds the objects that "@name" means, seen from one object of a template or scene that is being read.
class ReferenceScope {
public:
    /// What the file is made of so far.
    struct File {
        std::vector<SceneObject*> roots;
        /// The objects that the file writes or reopens; they go before those that came with another template.
        std::unordered_set<const SceneObject*> written;
    };

    ReferenceScope(const File& ofFile, SceneObject& viewpoint) : file(ofFile), origin(viewpoint) {}

    /// `path` is what follows the "@". Gives the objects that pass the test: one at most, unless the path ends in "*".
    std::vector<Ref<SceneObject>> Resolve(std::string_view path, const detail::ObjectTest& test) const;

    /// Follows the path downwards only, each name to the nearest object that bears it. Null when it leads nowhere.
    SceneObject* Below(std::string_view path) const;

private:
    using Path = std::span<const std::string_view>;

    SceneObject* Anywhere(Path path, const detail::ObjectTest& test) const;
    SceneObject* Follow(SceneObject& from, Path path, const detail::ObjectTest& test) const;
    SceneObject* Nearest(std::vector<SceneObject*> level, Path path, const detail::ObjectTest& test,
                         bool writtenOnly) const;

    const File& file;
    SceneObject& origin;
};

}  // namespace engine
