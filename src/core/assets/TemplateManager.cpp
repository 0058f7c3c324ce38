#include "core/assets/TemplateManager.h"

#include "engine/assets/Templates.h"

namespace vantel {

Ref<SceneObject> TemplateManager::GetTemplate(const std::type_info& type, std::string_view path) {
    const Ref<SceneObject> root = Templates::Load(path);
    if (!root) ThrowMissing(type, path);
    return root;
}

void TemplateManager::ThrowMissing(const std::type_info& type, std::string_view path) {
    throw std::runtime_error(fmt::format("There is no template for {} at \"{}\"", TypeName(type), path));
}

}  // namespace vantel
