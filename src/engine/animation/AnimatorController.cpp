/*
 * Loads controllers, finds their parameters and layers, and checks them against a concrete object
 * tree. Parsing is left to ReadController, whose result is plain tables, so whether the objects
 * and methods they name exist is only known once Validate is given a real root.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/ControllerReader.h"
#include "engine/assets/Resources.h"

namespace engine {
namespace {

// An optional call returns before the lookup, so neither a missing object nor a missing method is
// reported for it. Otherwise a single component that offers the method is enough.
void ValidateCall(SceneObject& root, const AnimationCall& call) {
    if (call.optional) return;
    const Ref<SceneObject> object = FindAnimatedObject(root, call.object);
    if (!object) call.origin.Fail(fmt::format("there is no object \"{}\" in \"{}\"", call.object, root.Path()));
    const auto offers = [&](const auto& component) { return component->FindMethod(call.method) != nullptr; };
    if (std::ranges::none_of(object->Components(), offers)) {
        call.origin.Fail(fmt::format("no component of \"{}\" offers the method {}", object->Path(), call.method));
    }
}

int IndexIn(const auto& list, auto place) {
    return place == list.end() ? -1 : static_cast<int>(place - list.begin());
}

}  // namespace

// Null when ReadXml finds nothing; errors in the content are thrown by ReadController instead.
std::shared_ptr<AnimatorController> AnimatorController::LoadAsset(const std::string& name) {
    const std::optional<DataNode> root = Resources::ReadXml("controllers", name);
    return root ? std::make_shared<AnimatorController>(ReadController(*root)) : nullptr;
}

AnimatorController AnimatorController::Read(const ValueSource& source) {
    return ReadController(source.Node());
}

void AnimatorController::Validate(SceneObject& root) const {
    for (const PropertyPath& path : properties) AnimatedProperty(root, path).CheckWords();
    for (const Layer& layer : layers) {
        for (const State& state : layer.states) {
            for (const Motion& motion : state.motions) {
                for (const AnimationCall& call : motion.clip.calls) ValidateCall(root, call);
            }
        }
    }
}

// Compares hashes only, so two names with equal hashes count as one parameter.
int AnimatorController::FindParameter(AnimatorId id) const {
    return IndexIn(parameters, std::ranges::find(parameters, id.hash, &Parameter::hash));
}

int AnimatorController::FindLayer(std::string_view name) const {
    return IndexIn(layers, std::ranges::find(layers, name, &Layer::name));
}

}  // namespace engine
