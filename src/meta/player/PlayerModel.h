#pragma once

#include "meta/player/BackpackModel.h"
#include "meta/player/PlayerPublicInfoModel.h"

namespace vantel {

/// The local player. It announces the changes of the profile, which the login replaces, but not those of the backpack.
class PlayerModel : public UpdatableModel {
public:
    const std::shared_ptr<BackpackModel>& Backpack() const { return backpack; }
    const std::shared_ptr<PlayerPublicInfoModel>& PublicInfo() const { return publicInfo; }

    void SetPublicInfo(std::shared_ptr<PlayerPublicInfoModel> info) {
        publicInfo->onValueChanged.RemoveAll(this);
        info->onValueChanged.Add(this, &PlayerModel::SignalValueChanged);
        UpdateValue(publicInfo, std::move(info));
    }

private:
    const std::shared_ptr<BackpackModel> backpack = std::make_shared<BackpackModel>();
    std::shared_ptr<PlayerPublicInfoModel> publicInfo = std::make_shared<PlayerPublicInfoModel>();
};

}  // namespace vantel
