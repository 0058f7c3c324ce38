#pragma once

#include "platform/purchases/PlatformStore.h"

namespace vantel {

/// A store that makes up its prices and sells at once, for runs inside an editor. This build has no instance of it.
class CorvaneEditorStore final : public PlatformStore {
public:
    static constexpr std::string_view Name = "CorvaneEditorStore";
    static CorvaneEditorStore* Instance() { return nullptr; }

    void Initialize(Ref<StoreCallback> callback) override { m_Biller = callback; }
    void RetrieveProducts(std::vector<StoreProduct> definitions) override;
    void Purchase(const StoreProduct& product, const std::string& developerPayload) override;
    void FinishTransaction(const StoreProduct& product, const std::string& transactionId) override;

private:
    Ref<StoreCallback> m_Biller;
    std::vector<std::string> m_PurchasedProducts;
};

struct CorvanePurchasingModule {
    static void Configure(StoreRegistry& stores) {
        stores.TryAdd(std::string(CorvaneEditorStore::Name), CorvaneEditorStore::Instance());
    }
};

}  // namespace vantel
