/*
 * Parses the written keys of a track and computes the track's value at a given time. Parsing
 * leaves the keys sorted by time, and sampling relies on that for its binary search. A key keeps
 * how many numbers were written, so that sampling can fill the others from the rest value.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/math/Color.h"

namespace engine {
namespace {

constexpr std::string_view stepEase = "Step";

// The first number fills all four channels and later ones overwrite theirs: "1 2" gives (1, 2, 1,
// 1) with a count of 2. A colour keeps the default count of 4. Any other text is appended to
// `words`, and its index becomes the value.
void ParseValue(std::string_view text, AnimationTrack::Key& key, std::vector<std::string>& words) {
    const std::vector<std::string_view> numbers = Words(text);
    if (text == "rest") {
        key.isRest = true;
    } else if (text == "true" || text == "false") {
        key.value = Vec4(text == "true" ? 1 : 0);
        key.count = 1;
    } else if (text.starts_with('#')) {
        key.value = Color::Parse(text).ToVec4();
    } else if (!numbers.empty() && TryParseDouble(numbers.front())) {
        if (numbers.size() > 4) throw std::invalid_argument("too many numbers in \"" + std::string(text) + '"');
        key.count = static_cast<uint8_t>(numbers.size());
        key.value = Vec4(ParseFloat(numbers.front()));
        for (int channel = 1; channel < key.count; ++channel) key.value[channel] = ParseFloat(numbers[channel]);
    } else {
        key.count = 0;
        key.value = Vec4(static_cast<float>(words.size()));
        words.emplace_back(text);
    }
}

}  // namespace

std::optional<EaseType> ParseKeyEase(std::string_view name) {
    const std::optional<EaseType> ease = EnumFromName<EaseType>(name);
    if (!ease && name != stepEase) throw std::invalid_argument("unknown ease " + std::string(name));
    return ease;
}

Vec4 BlendTrackValues(Vec4 from, Vec4 to, float t, bool isRotation) {
    // Returning early keeps the target exact, without rounding or the change of sign below. A
    // quaternion and its negative are the same rotation, so negating one when the dot product is
    // negative turns the shorter way.
    if (t == 1) return to;
    if (!isRotation) return LerpUnclamped(from, to, t);
    return glm::normalize(LerpUnclamped(from, glm::dot(from, to) < 0 ? -to : to, t));
}

void AnimationTrack::ParseKeys(std::string_view text, std::optional<EaseType> defaultEase, float delay) {
    for (std::string_view written : Split(text, ',')) {
        Key key{.time = delay, .ease = defaultEase};
        if (const size_t colon = written.find(':'); colon != std::string_view::npos) {
            key.time += ParseFloat(Trim(written.substr(0, colon)));
            written.remove_prefix(colon + 1);
        } else if (!keys.empty()) {
            throw std::invalid_argument("a key needs its time: \"" + std::string(Trim(written)) + '"');
        }
        written = Trim(written);
        // The last part is an ease only if it is no number: "1 OutBack" has one, while "1 2" is a
        // value of two numbers.
        if (const size_t space = written.find_last_of(" \t\n"); space != std::string_view::npos) {
            const std::string_view last = written.substr(space + 1);
            if (!TryParseDouble(last)) {
                key.ease = ParseKeyEase(last);
                written = Trim(written.substr(0, space));
            }
        }
        // Equal times are allowed and make a jump, because sampling at that time takes the later
        // key. A time below 0 is refused for the first key.
        if (key.time < (keys.empty() ? 0 : keys.back().time)) throw std::invalid_argument("the keys are out of order");
        ParseValue(written, key, words);
        // A delayed track that starts at its own time 0 shows that value while it waits.
        if (keys.empty() && delay > 0 && key.time == delay && text.find(':') != std::string_view::npos) {
            // With a delay of 0.5, "0: 0.8, 0.25: 1" gives keys at 0, 0.5 and 0.75, the first two
            // both 0.8.
            keys.push_back(key);
            keys.back().time = 0;
        }
        keys.push_back(key);
    }
}

Vec4 AnimationTrack::Sample(float time, const Context& context) const {
    const auto valueOf = [&](const Key& key) {
        if (key.isRest) return context.rest;
        Vec4 value = relative ? context.rest + key.value : key.value;
        // Channels that a key of two or three numbers leaves out stay as they were.
        for (int channel = key.count; channel > 1 && channel < 4; ++channel) value[channel] = context.rest[channel];
        return value;
    };
    // Finds the first key later than `time`; after the last key its value holds. The track must
    // have a key, which is why `RootOffset` checks for that first.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.end()) return valueOf(keys.back());

    const bool isFirst = next == keys.begin();
    const Vec4 from = isFirst ? context.entry : valueOf(*std::prev(next));
    if (context.isDiscrete || !next->ease) return from;
    // The next key is strictly later than `time`, so the stretch is not empty. Between 0.8 at 0
    // and 1 at 0.25, time 0.125 gives progress 0.5, and a linear ease gives 0.9.
    const float progress = InverseLerp(isFirst ? 0 : std::prev(next)->time, next->time, time);
    return BlendTrackValues(from, valueOf(*next), Easing::Ease(*next->ease, progress), context.isRotation);
}

}  // namespace engine
