#pragma once

#include "core/ManagerReferences.h"

namespace vantel {

/// Base of the game's services: components of the first scene, one of each class. Others reach them as
/// `Manager::m.shopManager` or `Game::Get<ShopManager>()`.
class Manager : public Component {
public:
    /// Filled before any manager's creation step, and again at each restart.
    static ManagerReferences m;

    /// A manager that says no survives a restart.
    virtual bool DestroyOnLoad() const { return true; }

protected:
    void OnCreate() override;

    VANTEL_FIELDS(Manager, Component);
};

}  // namespace vantel
