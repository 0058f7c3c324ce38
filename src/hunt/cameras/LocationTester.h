#pragma once

#include <memory>
#include <vector>

#include "core/debug/DebugCommand.h"
#include "engine/scene/Scene.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace vantel {

class CameraLean;
class Location;
class Weapon;

/// Lets a location run without the game: a look-around, a menu of switches, and Escape to change between the lobby's
/// view and the summary's.
class LocationTester : public Component {
public:
    /// Changes to the other view.
    void UpdatePosition();

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Weapon> weapon;
    Ref<Location> location;
    Ref<CameraLean> cameraLean;
    Ref<SceneObject> parent;
    bool isLobby = false;

    VANTEL_FIELDS(LocationTester, Component);
};

/// Writes the pictures a second into its object's text.
class FpsCounter : public Component {
    void OnEnable() override { StartRoutine(Count()); }
    Routine Count();

    VANTEL_FIELDS(FpsCounter, Component);
};

/// The harness's menu: a switch for each object that a location marks for it, and for each of its post effects.
class LocationTesterHideMenu : public Component {
public:
    void Setup();

    /// In every loaded scene, on inactive objects too.
    template <class T>
    static std::vector<Ref<T>> FindAllObjectsOfType() {
        return Scenes::FindAll<T>(Search::WithInactive);
    }

private:
    Ref<Button> showButton;
    Ref<Button> exitButton;
    Ref<ScrollView> scroll;

    std::vector<std::unique_ptr<DebugCommand>> commands;

    VANTEL_FIELDS(LocationTesterHideMenu, Component, showButton, exitButton, scroll);
};

}  // namespace vantel
