/*
 * Derives a window's name from its host object anew at each call.
 */
#include "ui/windows/Window.h"

#include "engine/base/Strings.h"

namespace vantel {

std::string Window::Name() const {
    return ReplaceAll(Host().Name(), "(Clone)", "");
}

}  // namespace vantel
