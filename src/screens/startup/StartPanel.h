#pragma once

#include <string>

#include "core/Vantel.h"
#include "core/content/AssetBundleEntry.h"

namespace engine {
class Button;
}

namespace vantel {

class AssetBundleImage;
class Localizer;

/// `Rodo` is the privacy consent.
enum class StartPanelType { Start, Rodo, Update, ServerError, ContentUpdate };

/// The splash screen's message with its one button: consent, update, server error or new content.
class StartPanel : public Component {
public:
    /// The consent or the update panel, which know what their button does.
    void Setup(StartPanelType panelType);
    /// The server-error or the content-update panel.
    void Setup(StartPanelType panelType, Callback<> onButtonPressed);

private:
    /// The text ids of one kind of panel.
    struct Texts {
        std::string head;
        std::string body;
        std::string bottom;
        std::string button;

        VANTEL_RECORD(Texts, head, body, bottom, button);
    };

    void Show(const Texts& texts, Callback<> action);
    void NextStepAfterRodo();
    void OnConsentAccepted();
    void GoToUpdate();

    Ref<Localizer> headText;
    Ref<Localizer> bodyText;
    Ref<Localizer> bottomText;
    Ref<Localizer> buttonText;
    Ref<SceneObject> panelImageObject;
    Ref<AssetBundleImage> panelImage;
    Ref<Button> panelButton;
    Texts localizerRodo;
    Texts localizerUpdate;
    Texts localizerServerError;
    Texts localizerContentUpdate;
    AssetBundleEntry panelServerErrorImage;

    VANTEL_FIELDS(StartPanel, Component, headText, bodyText, bottomText, buttonText, panelImageObject, panelImage,
                  panelButton, localizerRodo, localizerUpdate, localizerServerError, localizerContentUpdate,
                  panelServerErrorImage);
};

}  // namespace vantel
