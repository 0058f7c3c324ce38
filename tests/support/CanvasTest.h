#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/canvas/Canvases.h"
#include "engine/system/Screen.h"
#include "tests/support/EngineTest.h"

namespace engine {

MATCHER_P4(IsBox, left, bottom, right, top, "") {
    *result_listener << arg.min.x << " " << arg.min.y << " " << arg.max.x << " " << arg.max.y;
    const Vec4 difference = glm::abs(Vec4(arg.min, arg.max) - Vec4(left, bottom, right, top));
    return glm::all(glm::lessThan(difference, Vec4(0.02f)));
}

/// A screen of 1000 x 500 pixels, and canvases on which a unit is a pixel.
template <class Base = EngineTest>
class CanvasTestOn : public Base {
protected:
    CanvasTestOn() { Screen::SetSize(1000, 500); }

    /// Makes a canvas around the objects, and lets a frame pass.
    Ref<SceneObject> Show(std::string_view objects) {
        root = this->Spawn(R"(<Object anchor="stretch"><Canvas/><CanvasScaler referenceResolution="1000 500"/>)" +
                           std::string(objects) + "</Object>");
        this->Frames();
        return root;
    }

    SceneObject& Named(std::string_view name) const { return *root->FindDescendant(name); }
    template <class T>
    T& The(std::string_view name) const {
        return *Named(name).template GetComponent<T>();
    }
    Rect Box(std::string_view name) const { return Canvases::ScreenRect(The<RectTransform>(name)); }

    Ref<SceneObject> root;
};

using CanvasTest = CanvasTestOn<>;

}  // namespace engine
