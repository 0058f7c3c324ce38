#include "core/content/AssetBundleEntry.h"

#include <atomic>

#include "messages/Messages.h"

namespace vantel {

namespace {

/// Entries are made on the content worker as well as on the main thread.
std::atomic<uint64_t> lastIdentity;

}  // namespace

AssetBundleEntry::AssetBundleEntry(std::string name) : assetName(std::move(name)), identity(++lastIdentity) {}

AssetBundleEntry::AssetBundleEntry(const AssetBundleInfo& info) : AssetBundleEntry(info.asset_name()) {}

}  // namespace vantel
