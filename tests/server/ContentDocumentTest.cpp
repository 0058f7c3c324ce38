/*
 * Checks the content document of the installed assets against the language texts and the files
 * under the asset roots. The fixture holds the document twice: as the catalogue's parsed model,
 * whose records resolve placeholders, and as raw JSON, which a recursive walk searches for strings
 * by key. One test looks the ids it finds up in the texts of each configured language, the other
 * looks picture names up among the file names.
 */
#include <regex>

#include "core/content/json/Json.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "server/ServerOptions.h"
#include "server/content/Catalogue.h"

namespace server {
namespace {

using vantel::Json;

class ContentDocumentTest : public testing::Test {
protected:
    /// Visits every string of a document with the key that it stands under.
    static void ForEachString(const Json& value,
                              const std::function<void(const std::string&, const std::string&)>& visit) {
        if (!value.is_structured()) return;
        for (const auto& entry : value.items()) {
            // Inside an array, items() gives the index as the key, so a string in a list is
            // visited as "0", "1" and so on, not under the name of the list.
            if (entry.value().is_string()) visit(entry.key(), entry.value().get<std::string>());
            ForEachString(entry.value(), visit);
        }
    }

    // Members are built in the order of declaration, and each one below reads one above it:
    // `files` takes the first root, `catalogue` the paths in `files`, and `content` refers into
    // `catalogue`. Keep this order.
    const std::vector<std::filesystem::path> roots = engine::EngineConfig::InstalledAssetRoots();
    const ServerOptions files = ServerOptions::ForAssets(roots.front());
    const Catalogue catalogue{files.contentFile, files.textsDir};
    const vantel::ContentModel& content = catalogue.Content();
    const Json document = vantel::ParseJson(engine::Resources::ReadFile(files.contentFile));
};

TEST_F(ContentDocumentTest, EveryTextExistsInEveryLanguageAndItsPlaceholdersResolve) {
    // Has to match the whole key: "nameLingroveId" and "tooltipTitle" count as text ids, while
    // "subtitleId" or a plain "name" does not.
    const std::regex textKey("(title|Title|description|name|lingrove|nameLingrove)Id|tooltip(Title|Description)");
    const std::regex placeholder(R"(\{([A-Za-z0-9_.]+)\})");
    for (const std::string& language : content.settings.languages) {
        const Json texts = vantel::ParseJson(*catalogue.Texts(language));
        ForEachString(document, [&](const std::string& key, const std::string& value) {
            if (std::regex_match(key, textKey)) EXPECT_TRUE(texts.contains(value)) << language << " " << value;
            if (key == "category" && !value.empty()) EXPECT_TRUE(texts.contains("shop_category_" + value)) << value;
        });

        const auto check = [&](const auto& record, const std::string& id) {
            const std::string text = texts.value(id, "");
            // The iterator points into `text`, which is why the text is held in a local of its
            // own. An id without a text gives an empty string, so the loop does not run.
            for (std::sregex_iterator match(text.begin(), text.end(), placeholder), end; match != end; ++match) {
                const auto value = record.Placeholder(match->str(1));
                // ASSERT leaves just this lambda, before the next line would dereference an empty
                // value; the loops that call it go on.
                ASSERT_TRUE(value && !value->text.empty()) << language << " " << id;
                if (value->kind == vantel::PlaceholderValue::Kind::TextId)
                    EXPECT_TRUE(texts.contains(value->text)) << id;
            }
        };
        for (const auto& [id, weapon] : content.weapons) {
            for (const auto& trait : weapon.traits) {
                for (const auto& text : {trait.nameId, trait.tooltipTitle, trait.tooltipDescription})
                    check(trait, text);
            }
        }
        for (const auto& [id, event] : content.events) {
            for (const auto& group : event.tasksGroups) {
                for (const auto& task : group.tasks) check(*task, task->nameId);
            }
        }
    }
}

TEST_F(ContentDocumentTest, EveryPictureExists) {
    std::set<std::string> files;
    for (const std::filesystem::path& root : roots) {
        // Names are gathered from all roots without folder or extension, so a picture may lie in
        // any root and "a/fox.png" is found as "fox".
        for (const auto& file : std::filesystem::recursive_directory_iterator(root)) files.insert(file.path().stem());
    }
    const auto check = [&](const std::string& key, const std::string& name) {
        if (key == "assetName" || key == "picture" || key == "mainScreenPicture")
            EXPECT_TRUE(files.contains(name)) << name;
    };
    // A location's other assets are scenes, which the tests of the locations load.
    Json pictured = document;
    for (Json& location : pictured["locations"]) {
        location.erase("assetBundle");
        location.erase("baseBundle");
    }
    // Walks the trimmed copy, so names nested in the two erased parts are not looked up.
    ForEachString(pictured, check);
}

}  // namespace
}  // namespace server
