#pragma once

#include "core/Vantel.h"

namespace vantel {

/// Adds up the combo, from 0 to 1, while the pointer stays in the combo zone. It never falls within a hunt.
class ComboCalculator {
public:
    void StartCombo(bool hasSpeedBuff);
    /// Once a frame.
    void Step(bool isInComboZone, float animalMaxComboHp);

    float ComboPercent() const { return comboPercent; }
    /// In combo hit points a second.
    float ComboPercentSpeed() const { return stoperEnabled ? stoperComboPercentSpeed : comboPercentSpeed; }

private:
    float comboPercentSpeed = 3;
    float stoperComboPercentSpeed = 3.5f;

    bool stoperEnabled = false;
    float comboPercent = 0;

    VANTEL_RECORD(ComboCalculator, comboPercentSpeed, stoperComboPercentSpeed);
};

/// Narrows the scope while the pointer is in the combo zone.
class ComboZoneZoom final : public Component {
    void OnStart() override;
    void OnProgressUpdate(float progress, bool isInZone);
    void OnMinigameFinished();
    Routine Zoom(float target, float seconds);

    /// In real seconds, for the whole way.
    float zoomInTime = 1;
    float zoomOutTime = 1;

    bool isInComboZone = false;

    VANTEL_FIELDS(ComboZoneZoom, Component, zoomInTime, zoomOutTime);
};

}  // namespace vantel
