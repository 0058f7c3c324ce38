#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A set of root objects that are loaded and unloaded together.
class Scene final : public Owner {
public:
    explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}

    const std::string& Name() const { return name; }
    const SceneObject::List& Roots() const { return roots; }

    template <class T>
    std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> all;
        for (const auto& root : roots) {
            if (!root->IsActive() && search == Search::ActiveOnly) continue;
            for (const Ref<T>& found : root->template GetComponentsInChildren<T>(search)) all.push_back(found);
        }
        return all;
    }

    template <class T>
    Ref<T> Find(Search search = Search::ActiveOnly) const {
        const auto all = FindAll<T>(search);
        return all.empty() ? Ref<T>() : all.front();
    }

private:
    friend class SceneObject;
    friend class World;

    std::string name;
    SceneObject::List roots;
    /// False while the scene is being built, and for the scene that holds the templates.
    bool awake = false;
    bool doomed = false;
};

/// The loaded scenes. Their files lie under assets/scenes.
class Scenes {
public:
    /// At the end of the frame, destroys every scene and then loads this one. Objects kept across loads stay.
    static void LoadSingle(std::string name);
    /// The name last given to `LoadSingle`.
    static const std::string& FirstSceneName();
    /// How often `LoadSingle` has taken effect.
    static int SingleLoadCount();

    /// Loads a scene beside the others, at once; throws when it is missing or broken. See also `Addressables`.
    static Ref<Scene> LoadAdditive(std::string_view name);
    /// Destroys the scene along with this frame's destroyed objects.
    static void Unload(Ref<Scene> scene);

    /// The scene that takes new root objects. When it is unloaded, the oldest scene takes over.
    static Scene& Active();
    static void SetActive(Ref<Scene> scene);
    static std::vector<Ref<Scene>> Loaded();
    static Ref<Scene> Named(std::string_view name);

    /// Makes the object a root that survives `LoadSingle`.
    static void KeepAcrossLoads(SceneObject& object);

    /// Every component of the loaded scenes that is a `T`, in scene and tree order.
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> all;
        for (const Ref<Scene>& scene : Loaded()) {
            for (const Ref<T>& found : scene->FindAll<T>(search)) all.push_back(found);
        }
        return all;
    }

    template <class T>
    static Ref<T> Find(Search search = Search::ActiveOnly) {
        const auto all = FindAll<T>(search);
        return all.empty() ? Ref<T>() : all.front();
    }

    /// How many objects the loaded scenes hold; templates do not count.
    static int ObjectCount();
};

}  // namespace engine
