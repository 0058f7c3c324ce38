#pragma once

#include "core/Manager.h"

namespace vantel {

/// A component class with a template: `static constexpr std::string_view templatePath = "Gui/Windows/Blend";`.
template <class T>
concept Spawnable = requires { std::string_view(T::templatePath); };

/// Finds and instantiates the template of a component class. It has no state, so it works without the first scene too.
class TemplateManager : public Manager {
public:
    /// The `T` on the root of its template. Throws when either is missing.
    template <Spawnable T>
    static Ref<T> GetTemplate() {
        const Ref<T> component = GetTemplate(typeid(T), T::templatePath)->template GetComponent<T>();
        if (!component) ThrowMissing(typeid(T), T::templatePath);
        return component;
    }

    /// A new instance under `parent`, placed in it as the template is.
    template <Spawnable T>
    static Ref<T> CreateFromTemplate(Ref<SceneObject> parent) {
        return Instantiate(GetTemplate<T>(), parent);
    }

private:
    static Ref<SceneObject> GetTemplate(const std::type_info& type, std::string_view path);
    [[noreturn]] static void ThrowMissing(const std::type_info& type, std::string_view path);

    VANTEL_FIELDS(TemplateManager, Manager);
};

}  // namespace vantel
