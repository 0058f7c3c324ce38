#pragma once

#include <vector>

#include "core/Manager.h"

namespace vantel {

class MainWindow;

/// Creates the main screen in the variant that the content names.
class MenuABTestsManager : public Manager {
public:
    /// As soon as the content has loaded.
    void SpawnMainWindow();

private:
    void PushVariant();

    /// The templates, by the content's index.
    std::vector<Ref<MainWindow>> variants;

    VANTEL_FIELDS(MenuABTestsManager, Manager, variants);
};

}  // namespace vantel
