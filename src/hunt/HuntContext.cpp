/*
 * Looks the context up on demand and searches again only while the kept reference is empty.
 */
#include "hunt/HuntContext.h"

#include "engine/scene/Scene.h"

namespace vantel {

Ref<HuntContext> HuntContext::Find() {
    static Ref<HuntContext> current;
    if (!current) current = Scenes::Find<HuntContext>(Search::WithInactive);
    return current;
}

}  // namespace vantel
