/*
 * Turns the written form of a controller into index-based tables. The bases are first merged into
 * one tree, and tracks that stand directly in the root are wrapped into a state; then a Reader
 * fills in the parameters, the root's own layer and the further layers, in that order. Parameters
 * come first because states and conditions store their indices, and a layer's states are listed
 * before any is read so that transitions can name later ones. The clips share one property table
 * for the whole controller, and tracks refer to it by index. The first error ends the reading with
 * an exception.
 */
#include "engine/animation/ControllerReader.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/StateBehaviour.h"
#include "engine/assets/Resources.h"
#include "engine/render/model/ModelClips.h"

namespace engine {
namespace {

using Parameter = AnimatorController::Parameter;
using Condition = AnimatorController::Condition;
using Transition = AnimatorController::Transition;
using State = AnimatorController::State;

// Depth 8 still passes and 9 fails. Loops are caught by this count alone, so a longer chain
// without a loop fails in the same way.
constexpr int deepestBase = 8;
// The order counts for a name in more than one list: ReadParameters lets the later entry win, so a
// name in both triggers and ints ends up as an Int.
constexpr std::pair<std::string_view, Parameter::Kind> parameterLists[] = {{"triggers", Parameter::Kind::Trigger},
                                                                           {"flags", Parameter::Kind::Flag},
                                                                           {"ints", Parameter::Kind::Int},
                                                                           {"floats", Parameter::Kind::Float}};

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

/// The element's place, without what it holds.
DataNode OriginOf(const DataNode& element) {
    // Attributes and children stay empty, so looking up an attribute on the copy finds nothing;
    // the "next" transition in ReadState depends on that.
    return {.name = element.name, .file = element.file, .line = element.line};
}

/// Lays `addition` over `node`: named elements that both have are merged in turn, and the others are appended.
void Merge(DataNode& node, const DataNode& addition) {
    // Errors found later in a merged element point to the last controller that wrote it.
    node.file = addition.file;
    node.line = addition.line;
    // Only the children go; the attributes below stay unless they are overwritten.
    if (addition.Bool("replace")) node.children.clear();
    for (const auto& [name, value] : addition.attributes) {
        std::string& merged = node.attributes[name];
        // Parameter lists add up, so a derived controller names only what is new or different.
        // "Speed=1" with "Speed=2" laid over it gives "Speed=1 Speed=2", of which ReadParameters
        // keeps the last.
        if (IsOneOf(name, {"triggers", "flags", "ints", "floats"})) {
            merged += ' ';
            merged += value;
        } else {
            merged = value;
        }
    }
    for (const DataNode& child : addition.children) {
        const auto same = std::ranges::find_if(node.children, [&](const DataNode& other) {
            return IsOneOf(child.name, {"State", "Layer", "Clip"}) && other.name == child.name &&
                   other.Text("name") == child.Text("name");
        });
        if (same == node.children.end()) {
            // Go, Motion, Track and Event end up here even if the base has an equal one, so a
            // derived state adds to them; getting rid of the old ones takes "replace".
            node.children.push_back(child);
        } else {
            Merge(*same, child);
        }
    }
}

DataNode WithBases(const DataNode& root, int depth = 0) {
    if (depth > deepestBase) root.Fail("the controller is based on itself");
    DataNode whole;
    // Bases are laid down from left to right, so a later one overrides an earlier one, and the
    // controller itself, merged last, overrides them all.
    for (const std::string_view name : Words(root.Text("base"))) {
        const std::optional<DataNode> base = Resources::ReadXml("controllers", name);
        if (!base) root.Fail(fmt::format("there is no controller \"{}\"", name));
        Merge(whole, WithBases(*base, depth + 1));
    }
    if (root.Find("base") == nullptr) return root;
    Merge(whole, root);
    return whole;
}

/// Tracks and events that stand directly in the root make up its first state.
void GatherLooseClip(DataNode& root) {
    DataNode state = OriginOf(root);
    state.name = "State";
    state.attributes["name"] = "Main";
    for (const char* name : {"loop", "length", "clip", "scrub"}) {
        if (const std::string* value = root.Find(name)) state.attributes[name] = *value;
    }
    const auto isLoose = [](const DataNode& child) { return IsOneOf(child.name, {"Track", "Event"}); };
    std::ranges::copy_if(root.children, std::back_inserter(state.children), isLoose);
    std::erase_if(root.children, isLoose);
    // In front, because a layer starts in its first state. Without loose tracks, events or a
    // "clip", no state is made, even if the root has a "loop" or "length".
    if (!state.children.empty() || root.Find("clip") != nullptr) root.children.insert(root.children.begin(), state);
}

/// Turns a controller's elements into its tables.
class Reader {
public:
    explicit Reader(const DataNode& written) : root(WithBases(written)) {}

    AnimatorController Read() {
        root.AllowOnly({"base", "triggers", "flags", "ints", "floats", "unscaled", "model", "rootBone", "loop",
                        "length", "clip", "scrub"});
        // Inserts into and erases from the root's children, so it must run before ReadLayer takes
        // pointers to them.
        GatherLooseClip(root);
        controller.unscaled = root.Bool("unscaled");
        if (const std::string* name = root.Find("model")) {
            model = root.Blame("model", [&] { return Resources::Require<ModelClips>(*name); });
        }
        ReadParameters();
        // The root is itself layer 0, even when it holds no state; the Layer elements follow in
        // written order.
        ReadLayer(root);
        for (const DataNode& child : root.children) {
            if (!IsOneOf(child.name, {"State", "Clip", "Layer"})) child.Fail("unknown element " + child.name);
            // Clip elements are read when a state, motion or other clip names them, so the
            // contents of an unused one are not checked.
            if (child.name != "Layer") continue;
            child.AllowOnly({"name", "weight", "additive", "replace"});
            ReadLayer(child);
        }
        // Moves the result out, so a Reader serves for one call.
        return std::move(controller);
    }

private:
    void ReadParameters() {
        for (const auto& [list, kind] : parameterLists) {
            for (const std::string_view word : Words(root.Text(list))) {
                const std::vector<std::string_view> parts = Split(word, '=');
                Parameter parameter{std::string(parts.front()), AnimatorId::Hash(parts.front()), kind};
                if (parts.size() > 1) {
                    parameter.initial = root.Blame(word, [&, isFlag = kind == Parameter::Kind::Flag] {
                        return isFlag ? static_cast<float>(ParseBool(parts[1])) : ParseFloat(parts[1]);
                    });
                }
                // A repeated name overwrites its entry in place and keeps its index, so the table
                // has no duplicates.
                const int known = controller.FindParameter(parts.front());
                (known < 0 ? controller.parameters.emplace_back() : controller.parameters[known]) = parameter;
            }
        }
    }

    int ParameterNamed(const DataNode& at, std::string_view name) const {
        const int index = controller.FindParameter(name);
        if (index < 0) at.Fail(fmt::format("\"{}\" is not among the triggers, flags, ints or floats", name));
        return index;
    }

    void ReadLayer(const DataNode& element) {
        // A node's position in this list is also its state's index in the layer. StateNamed relies
        // on that, so all nodes are gathered before any state is read.
        stateNodes.clear();
        for (const DataNode& child : element.children) {
            if (child.name == "State") {
                stateNodes.push_back(&child);
            } else if (&element != &root) {
                child.Fail("a layer holds only states");
            }
        }
        AnimatorController::Layer layer{.name = std::string(element.Text("name")),
                                        .weight = element.Float("weight", 1),
                                        .additive = element.Bool("additive")};
        for (const DataNode* node : stateNodes) layer.states.push_back(ReadState(*node));
        // A second pass, because "from" may name a state further down that the first has not built
        // yet. These transitions therefore follow the ones from a state's own Go elements and
        // "next".
        for (const DataNode* node : stateNodes) ReadWaysIn(*node, layer);
        // Keeps the rules that a layer has a first state and that a state has at least one motion.
        if (layer.states.empty()) layer.states.push_back({.motions = {{}}});
        controller.layers.push_back(std::move(layer));
    }

    int StateNamed(const DataNode& at, std::string_view name) const {
        const auto found = std::ranges::find(stateNodes, name, [](const DataNode* node) { return node->Text("name"); });
        if (found == stateNodes.end()) at.Fail(fmt::format("there is no state \"{}\" in this layer", name));
        return static_cast<int>(found - stateNodes.begin());
    }

    State ReadState(const DataNode& element) {
        element.AllowOnly({"name", "on", "from", "next", "fade", "loop", "length", "speed", "clip", "blend", "scrub",
                           "restore", "replace"});
        State state{.name = element.Require("name"),
                    .speed = element.Float("speed", 1),
                    .loop = element.Bool("loop"),
                    .restore = element.Bool("restore")};
        // Written this way round, the test also rejects NaN.
        if (!(state.speed > 0)) element.Fail("the speed must be above 0");
        // StateNamed gives the first state of that name. With Idle at 0 and again at 3, reading
        // the one at 3 finds 0, a different element, and fails.
        if (stateNodes.at(StateNamed(element, state.name)) != &element) element.Fail("a second state " + state.name);
        if (const std::string* name = element.Find("blend")) state.blend = ParameterNamed(element, *name);
        if (const std::string* name = element.Find("scrub")) state.scrub = ParameterNamed(element, *name);

        for (const DataNode& child : element.children) {
            if (child.name == "Go") {
                child.AllowOnly({"to", "when", "after", "fade"});
                // Without "when", the transition waits for the state to play through; with it, the
                // conditions alone decide. An explicit "after" overrides both.
                const float after = child.Float("after", child.Find("when") != nullptr ? 0 : 1);
                AddTransitions(state.transitions, child, child.Require("to"), child.Text("when"), after);
            } else if (child.name == "Motion") {
                child.AllowOnly({"at", "clip", "length"});
                if (state.blend < 0) child.Fail("a motion needs a state with \"blend\"");
                // The state's own tracks, events and clips go into each of its motions. The motion
                // is listed first and thus read last, so its tracks win over the state's.
                state.motions.push_back({child.Float("at"), ReadClip({&child, &element})});
            } else if (const StateBehaviours::Factory create = StateBehaviours::Find(child.name)) {
                // A trial run whose result is not kept: a behaviour that cannot be made from this
                // element fails now, while the controller is read.
                child.Blame(child.name, [&] { create(child); });
                state.behaviours.push_back(child);
            } else if (!IsOneOf(child.name, {"Track", "Event"})) {
                child.Fail("unknown element or state behaviour " + child.name);
            }
        }
        // Without Motion elements, the state's own content is its single motion.
        if (state.motions.empty()) state.motions.push_back({0, ReadClip({&element})});
        std::ranges::stable_sort(state.motions, {}, &AnimatorController::Motion::threshold);
        if (const std::string* next = element.Find("next"); next != nullptr && !next->empty()) {
            // The bare origin carries no "fade", so the target's applies and not this state's,
            // which is for entering it. There is no condition, and 1 means after the whole state
            // has played.
            AddTransitions(state.transitions, OriginOf(element), *next, "", 1);
        }
        return state;
    }

    /// The transitions that a state's "on" and "from" stand for.
    void ReadWaysIn(const DataNode& element, AnimatorController::Layer& layer) const {
        const std::string_view on = element.Text("on");
        const std::string_view from = element.Text("from");
        if (on.empty()) {
            if (!from.empty()) element.Fail("\"from\" needs \"on\"");
        } else if (from.empty()) {
            // With "on" alone the state can be entered from anywhere in its layer.
            AddTransitions(layer.anyState, element, element.Text("name"), on, 0);
        } else {
            // "Idle, Walk" adds one transition to each of those two states, both leading here.
            for (const std::string_view name : Split(from, ',')) {
                auto& transitions = layer.states[StateNamed(element, Trim(name))].transitions;
                AddTransitions(transitions, element, element.Text("name"), on, 0);
            }
        }
    }

    /// One transition for each of the alternatives between "|".
    void AddTransitions(std::vector<Transition>& list, const DataNode& at, std::string_view to, std::string_view when,
                        float after) const {
        if (after < 0 || after > 1) at.Fail("\"after\" is a share of the state, from 0 to 1");
        const int target = StateNamed(at, to);
        for (const std::string_view alternative : Split(when, '|')) {
            // "Hit Fast|Stage=2" gives two transitions to the same target: the first needs both
            // Hit and Fast, the second only the stage. A "fade" on the element itself goes before
            // the target's.
            Transition transition{target, {}, after, at.Float("fade", stateNodes[target]->Float("fade"))};
            for (const std::string_view word : Words(alternative))
                transition.conditions.push_back(ReadCondition(at, word));
            list.push_back(std::move(transition));
        }
    }

    /// "Show", "!Active", "Stage=2", "Stage!=2", "Speed>0.5", "Speed<0.5".
    Condition ReadCondition(const DataNode& at, std::string_view text) const {
        using enum Condition::Test;
        // Handled first, since the search below would find this sign at 0 and leave an empty name.
        if (text.starts_with('!')) return {ParameterNamed(at, text.substr(1)), Equal, 0};
        const size_t sign = text.find_first_of("!=<>");
        Condition condition{ParameterNamed(at, text.substr(0, sign))};
        // A bare name keeps the defaults, Unequal and 0, so it holds for any value but 0.
        if (sign == std::string_view::npos) return condition;
        const char letter = text[sign];
        condition.test = letter == '=' ? Equal : letter == '<' ? Less : letter == '>' ? Greater : Unequal;
        // "!=" is two characters long and the others one: in "Stage!=2" the sign is at 5 and the
        // number starts at 7, in "Speed>0.5" it starts at 6.
        condition.value = at.Blame(text, [&] { return ParseFloat(text.substr(sign + (letter == '!' ? 2 : 1))); });
        return condition;
    }

    /// One clip of all that the elements hold or name.
    AnimationClip ReadClip(std::vector<const DataNode*> elements) {
        AnimationClip clip;
        // Runs by index because the list grows on the way: a named Clip is appended and its own
        // "clip" is followed in turn. A state that names A and B gives state, A, B, which is read
        // as B, A, state.
        for (size_t index = 0; index < elements.size(); ++index) {
            for (const std::string_view name : Words(elements[index]->Text("clip"))) {
                const auto named = std::ranges::find_if(root.children, [&](const DataNode& child) {
                    return child.name == "Clip" && child.Text("name") == name;
                });
                // A Clip element hides a model clip of the same name. Model tracks are added right
                // here, before any written track, so written ones replace them.
                if (named == root.children.end()) {
                    // An element already listed is skipped, so clips that name each other do not
                    // loop and a shared one is read once.
                    AddModelClip(clip, *elements[index], name);
                } else if (std::ranges::find(elements, &*named) == elements.end()) {
                    named->AllowOnly({"name", "clip", "length", "replace"});
                    elements.push_back(&*named);
                }
            }
        }
        // What a state writes itself comes last, and so wins over the clips it names.
        std::ranges::reverse(elements);
        std::vector<const DataNode*> events;
        std::optional<float> givenLength;
        for (const DataNode* element : elements) {
            // The element read last decides, which is the motion or state itself if it has a
            // "length".
            if (element->Find("length") != nullptr) givenLength = element->Float("length");
            for (const DataNode& child : element->children) {
                if (child.name == "Track") AddTracks(clip, child);
                if (child.name == "Event") events.push_back(&child);
            }
        }
        for (const AnimationTrack& track : clip.tracks) clip.length = std::max(clip.length, track.keys.back().time);
        for (const DataNode* event : events) {
            // A time that is not a plain number counts as 0 here. Percentages need the final
            // length, so ReadCall has to wait until all lengths are in.
            clip.length = std::max(clip.length, static_cast<float>(TryParseDouble(event->Text("time")).value_or(0)));
        }
        // A given length can extend the clip but not cut it: with a last key at 1.5, a length of 1
        // leaves 1.5.
        clip.length = std::max(clip.length, givenLength.value_or(0));
        for (const DataNode* event : events) clip.calls.push_back(ReadCall(*event, clip.length));
        // Stable, so events at the same time keep the order in which they were gathered.
        std::ranges::stable_sort(clip.calls, {}, &AnimationCall::time);
        return clip;
    }

    void AddModelClip(AnimationClip& clip, const DataNode& at, std::string_view name) {
        const ModelClip* source = model ? model->Find(name) : nullptr;
        if (source == nullptr) at.Fail(fmt::format("there is no clip \"{}\"", name));
        clip.length = std::max(clip.length, source->length);
        for (const ModelTrack& keys : source->tracks) {
            using enum ModelTrack::Property;
            // Stepped keys get no ease; the others are interpolated linearly.
            const std::optional<EaseType> ease = keys.stepped ? std::nullopt : std::optional(EaseType::Lerp);
            const uint8_t count = keys.property == Rotation ? 4 : 3;
            AnimationTrack track;
            for (size_t index = 0; index < keys.times.size(); ++index) {
                track.keys.push_back({keys.times[index], keys.values[index], ease, count});
            }
            // The root bone's movement is kept apart from the properties, so no track moves that
            // bone itself. If several clips have one, the last stays.
            if (keys.property == Position && keys.node == root.Text("rootBone")) {
                clip.rootMotion = std::move(track);
                continue;
            }
            const std::string_view field = keys.property == Rotation   ? PropertyPath::boneRotation
                                           : keys.property == Position ? "position"
                                                                       : "scale";
            AddTrack(clip, std::move(track), {keys.node, std::string(field), false, 0, {}, OriginOf(at)});
        }
    }

    void AddTracks(AnimationClip& clip, const DataNode& element) {
        const std::optional<EaseType> ease =
            element.Blame("ease", [&] { return ParseKeyEase(element.Text("ease", "Lerp")); });
        // Grows by "stagger" per object: a delay of 0.5 and a stagger of 0.25 give three objects
        // 0.5, 0.75 and 1.
        float delay = element.Float("delay");
        for (const std::string_view object : Words(element.Text("at", "."))) {
            for (const auto& attribute : element.attributes) {
                const std::string& field = attribute.first;
                // Every other attribute is taken for a field to animate, so a new option of Track
                // must be added to this list.
                if (IsOneOf(field, {"at", "ease", "delay", "stagger", "add", "optional"})) continue;
                AnimationTrack track{.relative = element.Bool("add")};
                element.Blame(field, [&] { track.ParseKeys(attribute.second, ease, delay); });
                AddTrack(clip, std::move(track),
                         {std::string(object), field, element.Bool("optional"), 0, {}, OriginOf(element)});
            }
            delay += element.Float("stagger");
        }
    }

    /// A track takes the place of an earlier one on the same property.
    void AddTrack(AnimationClip& clip, AnimationTrack track, PropertyPath path) {
        auto& properties = controller.properties;
        const auto known = std::ranges::find_if(properties, [&](const PropertyPath& other) {
            return other.object == path.object && other.field == path.field;
        });
        // For a new property this is the table's size, the very index that emplace_back is about
        // to give it.
        track.property = static_cast<int>(known - properties.begin());
        // Read before the path may be moved from.
        const bool optional = path.optional;
        PropertyPath& property = known == properties.end() ? properties.emplace_back(std::move(path)) : *known;
        // One track that is not optional makes the property required for the whole controller.
        property.optional = property.optional && optional;
        for (AnimationTrack::Key& key : track.keys) {
            if (!key.isRest) property.channels = std::max<int>(property.channels, key.count);
            // Word keys hold an index into their track's words. These are appended to the
            // property's, so the index shifts by the number already there: with 2 present, 1
            // becomes 3. It must happen before the append.
            if (key.count == 0) key.value += static_cast<float>(property.words.size());
        }
        std::ranges::move(std::exchange(track.words, {}), std::back_inserter(property.words));
        // Only within this clip; the words of a dropped track stay in the property, so the indices
        // of other tracks remain right.
        std::erase_if(clip.tracks, [&](const AnimationTrack& other) { return other.property == track.property; });
        clip.tracks.push_back(std::move(track));
    }

    static AnimationCall ReadCall(const DataNode& element, float clipLength) {
        element.AllowOnly({"time", "call", "at", "optional"});
        AnimationCall call{.object = std::string(element.Text("at")),
                           .method = element.Require("call"),
                           .optional = element.Bool("optional"),
                           .origin = OriginOf(element)};
        // "Play(Loud)" becomes the method Play with the argument Loud; "Play()" gives an empty
        // argument. Without a closing bracket at the end the text stays whole.
        if (const size_t open = call.method.find('('); open != std::string::npos && call.method.ends_with(')')) {
            call.argument = call.method.substr(open + 1, call.method.size() - open - 2);
            call.method.resize(open);
        }
        // An event without a time fires at the end. In a clip of length 2, "25%" gives 0.5.
        const std::string_view time = element.Text("time", "100%");
        call.time = element.Blame("time", [&] {
            return time.ends_with('%') ? clipLength * (ParseFloat(time.substr(0, time.size() - 1)) / 100)
                                       : ParseFloat(time);
        });
        // Both ends are allowed.
        if (call.time < 0 || call.time > clipLength) element.Fail("the event lies outside its clip");
        return call;
    }

    // The merged tree. stateNodes and the lists in ReadClip point into it, so its children must
    // not be added to or removed while layers are read.
    DataNode root;
    // Null without a "model"; then a clip name can only mean a Clip element.
    std::shared_ptr<ModelClips> model;
    /// Those of the layer that is being read.
    std::vector<const DataNode*> stateNodes;
    AnimatorController controller;
};

}  // namespace

AnimatorController ReadController(const DataNode& root) {
    return Reader(root).Read();
}

}  // namespace engine
