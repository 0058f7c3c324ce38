/*
 * Registers the canvas component types, from the rectangle and the graphics to the layout groups
 * and fitters, and marks `RectTransform` as implicit by its class name.
 */
#include "engine/canvas/CanvasComponents.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/ParticleImage.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/canvas/layout/LayoutFitters.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

void RegisterCanvasComponents() {
    // The types are template arguments, so a new canvas component needs its header included above
    // as well as its name in one of these lists.
    ComponentTypes::Add<RectTransform, Canvas, CanvasScaler, GraphicRaycaster, CanvasGroup, RectMask, Mask>();
    ComponentTypes::Add<Graphic, Image, RawImage, ParticleImage, Text, VertexGradient>();
    ComponentTypes::Add<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, LayoutElement, ContentSizeFitter,
                        AspectRatioFitter>();
    ComponentTypes::SetImplicit(RectTransform::className);
}

}  // namespace engine
