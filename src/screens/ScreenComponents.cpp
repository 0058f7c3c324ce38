#include "screens/ScreenComponents.h"

#include "screens/bars/BarComponents.h"
#include "screens/buffs/BuffComponents.h"
#include "screens/main/MainComponents.h"
#include "screens/startup/StartupComponents.h"

namespace vantel {

void RegisterScreenComponents() {
    RegisterStartupComponents();
    RegisterBarComponents();
    RegisterBuffComponents();
    RegisterMainComponents();
}

}  // namespace vantel
