#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class AssetBundleInfo;

namespace vantel {

/// A reference to one loadable asset by name. It is passed by value: a copy is the same entry (`IsSameAs`, which asset
/// slots go by), while two entries made from one name are only equal. A default one is "no entry" and tests false.
class AssetBundleEntry {
public:
    AssetBundleEntry() = default;
    explicit AssetBundleEntry(std::string name);
    explicit AssetBundleEntry(const AssetBundleInfo& info);
    /// How templates write an entry: by the asset's name, or "" for none.
    static AssetBundleEntry Parse(std::string_view name) {
        return name.empty() ? AssetBundleEntry() : AssetBundleEntry(std::string(name));
    }

    explicit operator bool() const { return identity != 0; }
    bool IsSameAs(const AssetBundleEntry& other) const { return identity == other.identity; }
    bool operator==(const AssetBundleEntry& other) const { return assetName == other.assetName; }

    std::string assetName;

private:
    uint64_t identity = 0;
};

}  // namespace vantel

template <>
struct std::hash<vantel::AssetBundleEntry> {
    size_t operator()(const vantel::AssetBundleEntry& entry) const { return std::hash<std::string>()(entry.assetName); }
};
