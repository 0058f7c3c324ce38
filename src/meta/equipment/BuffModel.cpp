/*
 * Asks the sprite manager for the buff's icons by kind on each call, keeping none; the flag
 * chooses between small and big.
 */
#include "meta/equipment/BuffModel.h"

#include "core/assets/SpriteManager.h"

namespace vantel {

AssetBundleEntry BuffModel::IconSmall() const {
    return Manager::m.spriteManager->GetBuffSprite(type, false);
}

AssetBundleEntry BuffModel::IconBig() const {
    return Manager::m.spriteManager->GetBuffSprite(type, true);
}

AssetBundleEntry BuffModel::IconSmallLocked() const {
    return Manager::m.spriteManager->GetDeactivateBuffSprite(type);
}

}  // namespace vantel
