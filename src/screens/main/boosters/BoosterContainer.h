#pragma once

#include <memory>
#include <string>

#include "core/Vantel.h"

namespace engine {
class Animator;
class Button;
class Image;
class Material;
}  // namespace engine

namespace vantel {

class BoosterModel;
class Timer;

/// What the containers of the free and the shell booster share: one button that claims the booster when it is there and
/// else shows what it holds, and a countdown.
class ABoosterContainer : public Component {
protected:
    virtual const std::string& BoosterId() const = 0;
    virtual void Claim() = 0;
    virtual void ShowInfo() = 0;

    std::shared_ptr<BoosterModel> Booster() const;
    /// Gives the button its meaning, and shows or hides the call to claim.
    void SetClaimable(bool canClaim);

    Ref<Timer> timer;
    Ref<SceneObject> timerRow;

private:
    void ClaimOnce();

    Ref<Button> claimButton;
    Ref<SceneObject> claimText;

    VANTEL_FIELDS(ABoosterContainer, Component, timer, timerRow, claimButton, claimText);
};

/// Shows a booster's picture as it is, or grey and half transparent.
void ShowBoosterGreyed(Image& picture, bool greyed, const std::shared_ptr<Material>& desaturate);

}  // namespace vantel
