/*
 * Finds asset files by name, reads them and shares the objects made from them. Lookups by name go
 * through AssetIndex, which holds the scanned files. XML then has the palette's constants put into
 * its attributes, and a settings file is merged with those it names in "use". LoadShared runs a
 * type's creator and remembers the result by type and name; a creator may load further assets, so
 * it can be entered again while a load is running.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/base/Services.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Every file below the asset roots.
class AssetIndex {
public:
    struct File {
        fs::path path;
        /// Below its root, as it is spelled on disk.
        std::string relative;
    };

    AssetIndex() { Scan(); }

    // The first root that has a path wins, because try_emplace keeps what is there. Both maps are
    // emptied together, as byFileName points into byPath; a File pointer from Find does not
    // outlive the next scan.
    void Scan() {
        byPath.clear();
        byFileName.clear();
        for (const fs::path& root : Engine::Config().assetRoots) {
            std::error_code missing;
            for (const auto& entry : fs::recursive_directory_iterator(root, missing)) {
                if (!entry.is_regular_file()) continue;
                std::string relative = entry.path().string().substr((root / "").string().size());
                std::string key = ToLower(relative);
                byPath.try_emplace(std::move(key), File{entry.path(), std::move(relative)});
            }
        }
        // Filled from the sorted paths, so that the order of the disk never decides between two files of one name.
        for (const auto& [key, file] : byPath) {
            // The key joins the top folder to the file name: "templates/kit/button.xml" becomes
            // "templatesbutton.xml".
            byFileName.try_emplace(key.substr(0, key.find('/')) + key.substr(key.rfind('/') + 1), &file);
        }
    }

    // An exact path goes before a file deeper down. The keys of byFileName contain no "/", so a
    // folder or name with one can only match exactly.
    const File* Find(std::string_view folder, std::string_view name, std::string_view extension) const {
        const auto exact = byPath.find(ToLower(fmt::format("{}/{}{}", folder, name, extension)));
        if (exact != byPath.end()) return &exact->second;
        const auto deeper = byFileName.find(ToLower(fmt::format("{}{}{}", folder, name, extension)));
        return deeper != byFileName.end() ? deeper->second : nullptr;
    }

    const std::map<std::string, File>& Files() const { return byPath; }

private:
    std::map<std::string, File> byPath;
    std::map<std::string, const File*> byFileName;
};

/// The palette's named values.
class Constants {
public:
    Constants() {
        // Asks the index directly, since ReadPlainXml would need the Constants that are still
        // being made. Without a palette the map stays empty, and FillIn fails on the first
        // constant used.
        const AssetIndex::File* file = Services::Get<AssetIndex>().Find("templates", "Kit/Palette", ".xml");
        if (file == nullptr) return;
        DataNode palette = DataNode::Parse(Resources::ReadFile(file->path), file->relative);
        for (DataNode& constant : palette.children) {
            // Filled in before it is stored, so a constant may use those above it, but not itself
            // or later ones.
            FillIn(constant);
            values[constant.Require("name")] = constant.Require("value");
        }
    }

    void FillIn(DataNode& node) const {
        for (auto& [name, text] : node.attributes) {
            // A "$" without a letter after it, as in "$5", stays as it is. With gap = 8, "2 $gap"
            // has sign 2 and end 6 and becomes "2 8".
            for (size_t sign = text.find('$'); sign != std::string::npos; sign = text.find('$', sign + 1)) {
                if (std::isalpha(static_cast<unsigned char>(text[sign + 1])) == 0) continue;
                size_t end = sign + 1;
                while (std::isalnum(static_cast<unsigned char>(text[end])) != 0 || text[end] == '_') ++end;
                const auto value = values.find(text.substr(sign + 1, end - sign - 1));
                if (value == values.end()) node.Fail("there is no constant " + text.substr(sign, end - sign));
                text.replace(sign, end - sign, value->second);
            }
        }
        for (DataNode& child : node.children) FillIn(child);
    }

private:
    std::map<std::string, std::string> values;
};

struct LoadedAssets {
    // Weak, so an asset goes with its last user; `kept` holds those that must stay.
    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<void>> shared;
    std::vector<std::shared_ptr<void>> kept;
    /// How many loads are waiting for the one that is running.
    int nesting = 0;
};

std::optional<DataNode> ReadPlainXml(std::string_view folder, std::string_view name) {
    const AssetIndex::File* file = Services::Get<AssetIndex>().Find(folder, name, ".xml");
    if (file == nullptr) return std::nullopt;
    DataNode root = DataNode::Parse(Resources::ReadFile(file->path), file->relative);
    Services::Get<Constants>().FillIn(root);
    return root;
}

/// Puts a settings file on top of those it uses. Records are read over what they hold, so the later element wins.
void LayOverUsedSettings(DataNode& root) {
    constexpr int longestChain = 8;
    // Erasing "use" before the merge lets the used file's own "use" move in, which drives the next
    // round. If A uses B and B uses C, the children end up in the order C, B, A. Eight rounds may
    // run; a "use" left after them counts as a loop.
    for (int count = 0; root.Find("use") != nullptr; ++count) {
        if (count == longestChain) root.Fail("the settings use themselves");
        const std::optional<DataNode> used = ReadPlainXml("settings", root.Require("use"));
        if (!used) root.Fail("there are no settings " + root.Require("use"));
        root.attributes.erase("use");
        for (const auto& [name, text] : used->attributes) {
            if (root.Find(name) == nullptr) root.attributes[name] = text;
        }
        root.children.insert(root.children.begin(), used->children.begin(), used->children.end());
    }
}

}  // namespace

std::optional<fs::path> Resources::Find(std::string_view folder, std::string_view name,
                                        std::initializer_list<std::string_view> extensions) {
    for (const std::string_view extension : extensions) {
        if (const auto* file = Services::Get<AssetIndex>().Find(folder, name, extension)) return file->path;
    }
    return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    const std::string prefix = ToLower(folder) + "/";
    std::vector<std::string> names;
    for (const auto& [key, file] : Services::Get<AssetIndex>().Files()) {
        // Keys are lower-case, so `extension` must be too. Of the 22 characters in
        // "texts/en/menu/main.xml" the prefix takes 9 and ".xml" 4, which leaves "menu/main", cut
        // from the spelling on disk.
        if (!key.starts_with(prefix) || !key.ends_with(extension)) continue;
        names.push_back(file.relative.substr(prefix.size(), key.size() - prefix.size() - extension.size()));
    }
    return names;
}

std::string Resources::ReadFile(const fs::path& path) {
    std::error_code failure;
    const auto size = fs::file_size(path, failure);
    // On failure file_size gives a huge number, which must not become a length. An empty file
    // gives an empty string, while one that ends early makes read fail.
    std::string content(failure ? 0 : size, '\0');
    if (failure || !std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return content;
}

std::optional<DataNode> Resources::ReadXml(std::string_view folder, std::string_view name) {
    std::optional<DataNode> root = ReadPlainXml(folder, name);
    // Only in settings does "use" mean a merge; in a template it names another template to copy.
    if (root && folder == "settings") LayOverUsedSettings(*root);
    return root;
}

void Resources::Rescan() {
    // Loaded assets and the palette stay as they are.
    if (auto* index = Services::Find<AssetIndex>()) index->Scan();
}

std::shared_ptr<void> Resources::LoadShared(const std::type_info& type, std::string_view name, Creator create,
                                            bool keep) {
    auto& loaded = Services::Get<LoadedAssets>();
    const std::pair key(std::type_index(type), ToLower(name));
    if (const auto found = loaded.shared.find(key); found != loaded.shared.end()) {
        if (auto asset = found->second.lock()) return asset;
    }
    constexpr int deepestNesting = 32;
    // An asset is stored only after `create` returns, so one that needs itself is not found and
    // comes back here until 32 loads are open.
    if (loaded.nesting == deepestNesting) throw std::runtime_error(fmt::format("\"{}\" needs itself", name));
    ++loaded.nesting;
    const std::unique_ptr<int, void (*)(int*)> unnest(&loaded.nesting, [](int* nesting) { --*nesting; });
    std::shared_ptr<void> asset = create(std::string(name));
    // A missing asset is not remembered, so the next request looks again.
    if (asset) {
        loaded.shared[key] = asset;
        if (keep) loaded.kept.push_back(asset);
    }
    return asset;
}

void Resources::ThrowMissing(const std::type_info& type, std::string_view name) {
    throw std::runtime_error(fmt::format("there is no {} \"{}\"", TypeName(type), name));
}

}  // namespace engine
