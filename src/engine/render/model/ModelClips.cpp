/*
 * Samples keyframe tracks and finds clips by name. Clips are not loaded by themselves: they come
 * from the model of that name.
 */
#include "engine/render/model/ModelClips.h"

#include "engine/assets/Resources.h"
#include "engine/render/model/Model.h"

namespace engine {

Vec4 ModelTrack::Sample(float time) const {
    // The first key later than `time`. With keys at 0, 1 and 2, the time 1 gives 2, so the blend
    // starts exactly at the key of 1.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(times, time) - times.begin());
    if (next == 0) return values.front();
    if (next == times.size() || stepped) return values[next - 1];

    const Vec4 from = values[next - 1];
    const Vec4 to = values[next];
    const float t = InverseLerp(times[next - 1], times[next], time);
    if (property != Property::Rotation) return Lerp(from, to, t);
    // `Quat` takes w first, while the track keeps it last.
    const Quat rotation = Slerp(Quat(from.w, from.x, from.y, from.z), Quat(to.w, to.x, to.y, to.z), t);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

std::shared_ptr<ModelClips> ModelClips::LoadAsset(const std::string& name) {
    const auto model = Resources::Load<Model>(name);
    return model ? model->clips : nullptr;
}

const ModelClip* ModelClips::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &ModelClip::name);
    return found != clips.end() ? &*found : nullptr;
}

}  // namespace engine
