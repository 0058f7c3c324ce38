#include "app/GameComponents.h"
#include "core/content/json/Json.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "tests/support/GameTest.h"
#include "ui/texts/Localizer.h"

namespace vantel {
namespace {

using Texts = std::map<std::string, std::string>;

class Assets : public GameTest {
protected:
    Assets() { RegisterGameComponents(); }

    static std::vector<Ref<SceneObject>> LoadTemplates() {
        std::vector<Ref<SceneObject>> roots;
        for (const std::string& name : Resources::List("templates", ".xml")) {
            if (name != "Kit/Palette") Guarded(name, [&] { roots.push_back(Templates::Require(name)); });
        }
        return roots;
    }

    static Texts LoadLanguage(const std::string& language) {
        Texts texts;
        for (const std::string& name : Resources::List("texts/" + language, ".json")) {
            const Json file =
                ParseJson(Resources::ReadFile(Resources::Find("texts", language + "/" + name, {".json"}).value()));
            for (const auto& entry : file.items()) {
                EXPECT_TRUE(texts.emplace(entry.key(), entry.value()).second)
                    << entry.key() << " stands twice in " << language;
            }
        }
        return texts;
    }

    static std::vector<std::string> TextIdsOf(Component& component) {
        std::vector<std::string> ids;
        if (const auto* localizer = dynamic_cast<Localizer*>(&component)) ids.push_back(localizer->Id());
        for (const char* name : {"localizerId", "windowNameLocalizerId"}) {
            const FieldInfo* field = component.FindField(name);
            if (field != nullptr && *field->type->id == typeid(std::string))
                ids.push_back(*static_cast<std::string*>(field->In(&component)));
        }
        std::erase(ids, "");
        return ids;
    }
};

TEST_F(Assets, EveryTemplateControllerMaterialAndSceneLoads) {
    EXPECT_GT(LoadTemplates().size(), 200U);
    for (const std::string& name : Resources::List("controllers", ".xml")) {
        // One that plays a model's clips is whole only in the templates that give it the model.
        if (Resources::ReadXml("controllers", name)->Find("rootBone") != nullptr) continue;
        Guarded(name, [&] { Resources::Require<AnimatorController>(name); });
    }
    for (const std::string& name : Resources::List("materials", ".xml"))
        Guarded(name, [&] { Resources::Require<Material>(name); });
    // The first scene needs the whole program around it, which every scenario gives it.
    for (const std::string& name : Resources::List("scenes", ".xml")) {
        if (name != "Main") Guarded(name, [&] { Scenes::Unload(Scenes::LoadAdditive(name)); });
        Frames();
    }
}

TEST_F(Assets, BothLanguagesHaveTheSameTextsAndAllThatTheTemplatesName) {
    const Texts english = LoadLanguage("en");
    const Texts german = LoadLanguage("de");
    for (const auto& [id, text] : english) EXPECT_TRUE(german.contains(id)) << id << " has no German";
    for (const auto& [id, text] : german) EXPECT_TRUE(english.contains(id)) << id << " has no English";

    for (const Ref<SceneObject>& root : LoadTemplates()) {
        for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(Search::WithInactive)) {
            for (const std::string& id : TextIdsOf(*component)) {
                EXPECT_TRUE(english.contains(id)) << id << " in " << component->Host().Path();
            }
        }
    }
}

}  // namespace
}  // namespace vantel
