#pragma once

#include "core/state/Updatable.h"

namespace vantel {

class AssetBundleImage;

/// The count of a badge.
class NotificationAmountModel : public UpdatableModel {
public:
    int Amount() const { return amount; }
    void SetAmount(int value) { UpdateValue(amount, value); }

private:
    int amount = 0;
};

/// What a reward icon shows.
class RewardItemAmountModel : public UpdatableModel {
public:
    Ref<AssetBundleImage> icon;
    int amount = 0;
};

}  // namespace vantel
