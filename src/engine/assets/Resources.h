#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/Values.h"

namespace engine {

/// The files that ship with the game. A name is a file's path below its folder, without extension and in any case; a
/// name without "/" is also found deeper down. Only files found by the scan at start exist, so no name, whoever sent
/// it, leads out of the asset folders.
///
/// An asset type offers `static std::shared_ptr<T> LoadAsset(const std::string& name)`, which gives null when there is
/// no such asset and throws when it is broken. A record with a field table needs none: it is read from settings/.
/// An asset is shared while anything holds it; `static constexpr bool keepLoaded = true` keeps it for good.
class Resources {
public:
    /// Null when missing; throws when broken.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        constexpr bool keep = requires { requires T::keepLoaded; };
        return std::static_pointer_cast<T>(LoadShared(typeid(T), name, &Create<std::remove_const_t<T>>, keep));
    }

    /// Throws when missing too.
    template <class T>
    static std::shared_ptr<T> Require(std::string_view name) {
        auto asset = Load<T>(name);
        if (!asset) ThrowMissing(typeid(T), name);
        return asset;
    }

    /// The extensions, such as ".svg", are tried in their order.
    static std::optional<std::filesystem::path> Find(std::string_view folder, std::string_view name,
                                                     std::initializer_list<std::string_view> extensions);
    /// The names of the files with that extension below a folder such as "texts/en", sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    static std::string ReadFile(const std::filesystem::path& path);
    /// An XML asset with the palette's constants filled in; nothing when missing.
    static std::optional<DataNode> ReadXml(std::string_view folder, std::string_view name);

    /// Looks for files again.
    static void Rescan();

private:
    using Creator = std::shared_ptr<void> (*)(const std::string&);

    template <class T>
    static std::shared_ptr<void> Create(const std::string& name) {
        if constexpr (requires { T::LoadAsset(name); }) {
            return std::const_pointer_cast<T>(T::LoadAsset(name));
        } else {
            const auto root = ReadXml("settings", name);
            if (!root) return nullptr;
            auto record = std::make_shared<T>();
            ReadValue(*record, ValueSource(*root));
            return record;
        }
    }

    static std::shared_ptr<void> LoadShared(const std::type_info& type, std::string_view name, Creator create,
                                            bool keep);
    [[noreturn]] static void ThrowMissing(const std::type_info& type, std::string_view name);
};

/// An asset's name, or "" for none. A record may also be written out in place, as an element.
template <class T>
struct ValueFormat<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& asset, const ValueSource& source) {
        using Plain = std::remove_const_t<T>;
        if constexpr (Described<Plain> || requires { Plain::Read(source); }) {
            if (source.IsElement() && source.Text().empty()) {
                auto record = std::make_shared<Plain>();
                ReadValue(*record, source);
                asset = std::move(record);
                return;
            }
        }
        asset = source.Text().empty() ? nullptr : Resources::Require<T>(source.Text());
    }
};

}  // namespace engine
