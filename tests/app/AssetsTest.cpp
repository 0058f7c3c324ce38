#include <regex>
#include <set>

#include "app/GameComponents.h"
#include "core/content/json/Json.h"
#include "engine/animation/AnimatorController.h"
#include "engine/canvas/controls/Button.h"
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

/// Whatever a template's components point at, as far as code can give a click to it: buttons and objects.
std::set<const void*> PointedAt(SceneObject& root) {
    std::set<const void*> targets;
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(Search::WithInactive)) {
        for (const FieldInfo& field : component->Fields()) {
            const void* value = field.In(static_cast<const Component*>(component.Get()));
            const std::type_info& type = *field.type->id;
            if (type == typeid(Ref<Button>)) targets.insert(static_cast<const Ref<Button>*>(value)->Get());
            if (type == typeid(Ref<SceneObject>)) targets.insert(static_cast<const Ref<SceneObject>*>(value)->Get());
            if (type == typeid(std::vector<Ref<Button>>)) {
                for (const auto& one : *static_cast<const std::vector<Ref<Button>>*>(value)) targets.insert(one.Get());
            }
            if (type == typeid(std::vector<Ref<SceneObject>>)) {
                for (const auto& one : *static_cast<const std::vector<Ref<SceneObject>>*>(value))
                    targets.insert(one.Get());
            }
        }
    }
    return targets;
}

/// A component of the game beside a button, other than those that only dress it, gives it its click.
bool HasOwnWiring(const Button& button) {
    constexpr std::array faces{"vantel::ButtonAudioComponent", "vantel::ButtonBase", "vantel::ButtonAnimation",
                               "vantel::UIColorAdjust"};
    return std::ranges::any_of(button.Host().Components(), [&](const auto& component) {
        const std::string type = TypeName(typeid(*component));
        return type.starts_with("vantel::") && std::ranges::count(faces, type) == 0;
    });
}

// A button that nothing answers is a dead end for a player. Looked at in the templates that stand for a whole screen or
// element, where every piece has arrived; the kit's pieces and galleries are not screens of the game.
TEST_F(Assets, EveryButtonThatCanShowHasSomeoneToAnswerIt) {
    const std::regex use(R"re(\buse="([^"@]+)")re");
    std::set<std::filesystem::path> builtOn;
    for (const std::string& name : Resources::List("templates", ".xml")) {
        const std::string text = Resources::ReadFile(Resources::Find("templates", name, {".xml"}).value());
        for (std::sregex_iterator found(text.begin(), text.end(), use), end; found != end; ++found) {
            if (const auto file = Resources::Find("templates", (*found)[1].str(), {".xml"})) builtOn.insert(*file);
        }
    }

    size_t checked = 0;
    for (const std::string& name : Resources::List("templates", ".xml")) {
        // The earlier settings panel, which no screen opens, keeps the buttons that did nothing there.
        if (name.starts_with("Kit/") || name == "Gui/Windows/Settings/OlderSettingsPanel") continue;
        if (builtOn.contains(Resources::Find("templates", name, {".xml"}).value())) continue;
        const Ref<SceneObject> root = Templates::Require(name);
        const std::set<const void*> pointedAt = PointedAt(*root);
        for (const Ref<Button>& button : root->GetComponentsInChildren<Button>(Search::WithInactive)) {
            ++checked;
            const SceneObject& host = button->Host();
            if (button->HasListeners() || HasOwnWiring(*button)) continue;
            if (pointedAt.contains(button.Get()) || pointedAt.contains(&host)) continue;
            // Hidden for good, as nothing could show it; or a dimmer, which takes the touches meant for what lies
            // below.
            if (!host.IsActive() || host.Name() == "dimmer") continue;
            ADD_FAILURE() << host.Path() << " in " << name << " answers no click";
        }
    }
    EXPECT_GT(checked, 200U);
}

}  // namespace
}  // namespace vantel
