#pragma once

#include <memory>

#include "core/Vantel.h"

namespace engine {
class Animator;
class Button;
class Image;
class Mask;
class Sprite;
}  // namespace engine

namespace vantel {

class AssetBundleImage;
class BoosterPreview;
class DuelBoosterModel;
class Localizer;
class Timer;

enum class DuelBoosterReceivedSlotStatus { Empty, Locked, Unlocking, ReadyToOpen };

/// One place for a duel pack, which opens after a countdown, or at once for gems. Its animator has the flags
/// "Unlocking" and "Unlock", and the triggers "HideImmediately" and "OnArrival" for the flight of a new pack.
class DuelBoosterReceivedSlot : public Component {
public:
    using Status = DuelBoosterReceivedSlotStatus;

    /// Empties the slot.
    void Setup();
    void Setup(std::shared_ptr<DuelBoosterModel> pack);

    bool IsEmpty() const { return status == Status::Empty; }
    void OnEndArriveAnimation() {
        onEndArrival();
        onEndArrival.Clear();
    }

    Status status = Status::Empty;
    /// Runs once, when a pack's arrival has been played.
    Event<> onEndArrival;

private:
    void OnCreate() override;
    void ShowStatus(Status newStatus);
    void SetUnlocking();
    void SetReadyToOpen() { ShowStatus(Status::ReadyToOpen); }

    void OnTap();
    Routine KeepPriceCurrent();
    void StartOpening();
    void OpenEarly();
    void Claim(bool isForce);

    Ref<Animator> animator;
    Ref<AssetBundleImage> boosterAssetBundle;
    Ref<Image> background;
    /// Holds the pack's picture. Without it `boosterObject` does.
    Ref<Mask> boosterMask;
    Ref<SceneObject> boosterObject;
    Ref<Localizer> bottomText;
    Ref<Timer> timeCounter;
    /// Takes the taps while the slot is empty.
    Ref<Button> tooltipButton;
    /// These four may be absent.
    Ref<SceneObject> loader;
    Ref<Button> button;
    std::shared_ptr<Sprite> lockBg;
    std::shared_ptr<Sprite> unlockBg;

    std::shared_ptr<DuelBoosterModel> model;
    /// The one that it opened last.
    Ref<BoosterPreview> preview;

    VANTEL_FIELDS(DuelBoosterReceivedSlot, Component, animator, boosterAssetBundle, background, boosterMask,
                  boosterObject, bottomText, timeCounter, tooltipButton, loader, button, lockBg, unlockBg);
    VANTEL_METHODS(DuelBoosterReceivedSlot, OnEndArriveAnimation);
};

}  // namespace vantel
