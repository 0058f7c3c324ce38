#pragma once

#include <string>

#include "core/Vantel.h"

namespace vantel {

class AGameHUD;
class AGameplayFlow;
class AMinigame;

/// What the player was doing while the frame rate was sampled.
enum class FrameRateSampleType {
    NONE,
    MAIN_SCREEN,
    MINIGAME_BALANCE,
    MINIGAME_PENDULUM,
    MINIGAME_SHAKE,
    MINIGAME_FOLLOW,
    SUMMARY,
    ALBUM,
    SHOP,
    REWARD_POPUP,
    UPGRADE,
    MINIGAME_MANUAL_MULTI
};
VANTEL_ENUM(FrameRateSampleType, NONE, MAIN_SCREEN, MINIGAME_BALANCE, MINIGAME_PENDULUM, MINIGAME_SHAKE,
            MINIGAME_FOLLOW, SUMMARY, ALBUM, SHOP, REWARD_POPUP, UPGRADE, MINIGAME_MANUAL_MULTI);

/// One hunt variant: what happens in which order, how the shot is won, and what the player sees of it.
struct GameplayBinding {
    /// The name by which the server and the content choose it.
    std::string id;
    Ref<AGameplayFlow> gameplayFlow;
    Ref<AMinigame> minigame;
    /// A template.
    Ref<AGameHUD> gameHud;
    FrameRateSampleType sampleType = FrameRateSampleType::NONE;

    VANTEL_RECORD(GameplayBinding, id, gameplayFlow, minigame, gameHud, sampleType);
};

}  // namespace vantel
