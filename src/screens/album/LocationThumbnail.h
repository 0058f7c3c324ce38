#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Vantel.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace vantel {

class AssetBundleImage;
class Localizer;
class LocationModel;
class NotificationElement;

/// The tile of a hunting location: its picture and name, and what it takes to get there.
class LocationThumbnail : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/LuresAlbum/LocationThumbnail";

    void Setup(const std::shared_ptr<LocationModel>& location);

    bool Selected() const { return selectionFrame && selectionFrame->IsActive(); }
    void SetSelected(bool value) const;
    void SetActive(bool value) const { ShowLock(!value); }
    bool Locked() const { return locked; }
    void SetLocked(bool value);
    bool ComingSoon() const { return comingSoon; }
    void SetComingSoon(bool value);
    void SetLocationName(std::string textId) const;

private:
    void ShowLock(bool shown) const;

    Ref<AssetBundleImage> locationImage;
    Ref<Localizer> locationName;
    // A template may leave out the rest.
    Ref<SceneObject> selectionFrame;
    Ref<NotificationElement> notification;
    Ref<SceneObject> lockObject;
    Ref<Localizer> requiredLevel;
    Ref<Button> button;

    /// The template's id of `requiredLevel`, which the coming-soon text replaces.
    std::optional<std::string> requiredLevelId;
    bool locked = false;
    bool comingSoon = false;

    VANTEL_FIELDS(LocationThumbnail, Component, locationImage, locationName, selectionFrame, notification, lockObject,
                  requiredLevel, button);
};

}  // namespace vantel
