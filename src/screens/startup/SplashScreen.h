#pragma once

#include <string>
#include <vector>

#include "core/util/Counter.h"
#include "screens/startup/StartPanel.h"
#include "ui/windows/Window.h"

namespace engine {
class RectTransform;
}

namespace vantel {

class AmountDisplayer;

/// The first screen: it waits for the session, the location and the weapon. It also carries the panels that end a run.
class SplashScreen : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/SplashScreen";

    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::DISABLED; }
    bool MeasureTime() const override { return false; }
    WindowKind Kind() const override { return WindowKind::Splash; }

    /// `Start` begins the loading; any other value is ignored.
    void Setup(StartPanelType panelType);
    /// Shows that panel in place of the progress bar.
    void Setup(StartPanelType panelType, Callback<> onButtonPressed);

    /// Whether the three start-up signals have come. The bar may still be filling.
    bool HasLoaded() const { return initCounter.HasFinished(); }

private:
    void ShuffleLoaderTexts();
    void ShowNextLoaderText();
    void OnLocationLoaded();
    void OnWeaponLoaded();
    void GoOn();

    Routine FillProgressBar();
    Routine Init();
    Routine HideBackground();

    Ref<SceneObject> progressBar;
    /// Its right anchor is the progress.
    Ref<RectTransform> progressBarFill;
    Ref<AmountDisplayer> progressText;
    Ref<StartPanel> startPanel;
    Ref<SceneObject> backgroundElements;
    /// The loader texts' ids are this prefix with 1 to `textsCount`.
    std::string loaderTexts;
    int textsCount = 1;
    /// Real seconds before a missing network counts as an error.
    float internetCheckTime = 5;

    Counter initCounter{3};
    bool gameLoaded = false;
    bool barFull = false;
    float currentProgress = 0;
    std::vector<std::string> randomLoaderTexts;
    int currentLoaderText = 0;

    VANTEL_FIELDS(SplashScreen, Window, progressBar, progressBarFill, progressText, startPanel, backgroundElements,
                  loaderTexts, textsCount, internetCheckTime);
};

}  // namespace vantel
