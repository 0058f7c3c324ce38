/*
 * Finds objects by slash-separated paths, seen from one origin. `Resolve` chooses the start by the
 * first name: the origin for dots, the topmost parent for a leading slash, and otherwise a search
 * that widens outwards. `Follow` and `Nearest` then call each other, using up the path name by
 * name and trying another candidate when the rest fails.
 */
#include "engine/assets/ReferenceScope.h"

namespace engine {
namespace {

bool Any(const SceneObject& /*object*/) {
    return true;
}

std::vector<SceneObject*> ChildrenOf(const SceneObject& object) {
    std::vector<SceneObject*> children;
    for (const auto& child : object.Children()) children.push_back(child.get());
    return children;
}

}  // namespace

std::vector<Ref<SceneObject>> ReferenceScope::Resolve(std::string_view path, const detail::ObjectTest& test) const {
    auto names = Split(path, '/');
    const bool allChildren = names.back() == "*";
    if (allChildren) names.pop_back();
    const detail::ObjectTest endTest = allChildren ? Any : test;

    SceneObject* found = nullptr;
    // A lone "*" leaves no names and so means the origin's own children.
    if (names.empty() || names.front() == "." || names.front() == "..") {
        found = Follow(origin, names, endTest);
    } else if (names.front().empty()) {
        SceneObject* root = &origin;
        while (root->Parent()) root = root->Parent().Get();
        found = Follow(*root, names, endTest);
    } else {
        found = Anywhere(names, endTest);
    }

    if (found == nullptr) return {};
    if (!allChildren) return {found};
    auto children = found->ChildRefs();
    std::erase_if(children, [&](const Ref<SceneObject>& child) { return !test(*child); });
    return children;
}

SceneObject* ReferenceScope::Below(std::string_view path) const {
    return Follow(origin, Split(path, '/'), Any);
}

SceneObject* ReferenceScope::Anywhere(Path path, const detail::ObjectTest& test) const {
    // The whole outward search runs for written objects first, so a distant one of those wins over
    // a nearer one that is not. Only the first name of the path is held to this.
    for (const bool writtenOnly : {true, false}) {
        // Each round searches everything below `around`, then moves up to its parent; the file's
        // roots come last.
        for (const SceneObject* around = &origin; around != nullptr; around = around->Parent().Get()) {
            if (SceneObject* found = Nearest(ChildrenOf(*around), path, test, writtenOnly)) return found;
        }
        if (SceneObject* found = Nearest(file.roots, path, test, writtenOnly)) return found;
    }
    return nullptr;
}

SceneObject* ReferenceScope::Follow(SceneObject& from, Path path, const detail::ObjectTest& test) const {
    if (path.empty()) return test(from) ? &from : nullptr;
    // Empty names are skipped like dots, so "a//b" equals "a/b".
    if (path.front().empty() || path.front() == ".") return Follow(from, path.subspan(1), test);
    // Going above the topmost object leads nowhere.
    if (path.front() == "..") return from.Parent() ? Follow(*from.Parent(), path.subspan(1), test) : nullptr;
    // A name may lie at any depth: "a/b" also finds a `b` further down inside `a`.
    return Nearest(ChildrenOf(from), path, test, false);
}

SceneObject* ReferenceScope::Nearest(std::vector<SceneObject*> level, Path path, const detail::ObjectTest& test,
                                     bool writtenOnly) const {
    // Breadth first: the list grows as it is walked.
    for (size_t index = 0; index < level.size(); ++index) {
        // Refers to the object and not to the list's slot, so it stays valid as the list grows.
        SceneObject& candidate = *level[index];
        if (candidate.Name() == path.front() && (!writtenOnly || file.written.contains(&candidate))) {
            // If the first `a` has no `b` below it, "a/b" goes on to the next `a` instead of
            // failing.
            if (SceneObject* found = Follow(candidate, path.subspan(1), test)) return found;
        }
        for (const auto& child : candidate.Children()) level.push_back(child.get());
    }
    return nullptr;
}

}  // namespace engine
