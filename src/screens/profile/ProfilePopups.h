#pragma once

#include "ui/windows/Window.h"

namespace engine {
class Button;
class TextInput;
}  // namespace engine

namespace vantel {

class Localizer;

/// Asks for a new name.
class ChangeNameWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/ChangeName/ChangeNameWindow";

    static void Open();

    bool IsFullscreen() const override { return false; }
    LocationVisibility ShowLocation() const override { return LocationVisibility::SETTINGS_INHERIT; }
    BlendKind BlendType() const override { return BlendKind::POPUP; }
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::INHERIT; }
    ESortLayer SortLayer() const override { return ESortLayer::ABOVE_TOP_BAR; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void Send();

    Ref<TextInput> input;
    Ref<Button> sendButton;
    /// How many characters the name has of the most it may have, so that the end of the room is no surprise.
    Ref<Localizer> lengthLabel;

    VANTEL_FIELDS(ChangeNameWindow, Window, input, sendButton, lengthLabel);
};

/// Offers to link the social account, which gives the profile a picture.
class DownloadAvatarWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/DownloadAvatarWindow";

    bool IsFullscreen() const override { return false; }
    LocationVisibility ShowLocation() const override { return LocationVisibility::INHERIT; }
    BlendKind BlendType() const override { return BlendKind::POPUP; }
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::INHERIT; }
    ESortLayer SortLayer() const override { return ESortLayer::INHERIT; }

    void Setup(Callback<> onDownload);

private:
    Ref<Button> okButton;

    VANTEL_FIELDS(DownloadAvatarWindow, Window, okButton);
};

}  // namespace vantel
