/*
 * Writes templates, settings and scenes as XML, loads them and checks the objects that come out.
 * The fixture registers a component with fields of many kinds and provides a base template, on
 * which the tests build by use, override and cloning. References that start with @ are looked up
 * among the objects, while plain names refer to assets. Further tests cover faults, names that
 * leave the folder, and loads that complete in a later frame.
 */
#include "engine/assets/Addressables.h"
#include "engine/math/Curve.h"
#include "tests/engine/scene/Probe.h"

namespace engine {
namespace {

using testing::HasSubstr;

// The values are separate bits, so that names can be combined: WARY|ANGRY is 2 + 4 = 6.
enum class Mood { CALM = 1, WARY = 2, ANGRY = 4 };
VANTEL_ENUM(Mood, CALM, WARY, ANGRY);

struct Tuning {
    float speed = 1;
    Curve ramp;
    Ref<SceneObject> anchor;

    VANTEL_RECORD(Tuning, speed, ramp, anchor);
};

// Has a field for each kind of value that the files can express, including references to
// components, objects and shared records.
class Gadget : public Component {
public:
    void Wind(int turns) { count += turns; }
    // An exception from here must reach the loader's caller as a DataError with file and line.
    void Validate() override {
        if (count < 0) throw std::invalid_argument("the count is negative");
    }

    int count = 0;
    std::string label;
    Color tint;
    Mood mood = Mood::CALM;
    Ref<Gadget> partner;
    std::vector<Ref<SceneObject>> parts;
    Tuning tuning;
    std::shared_ptr<const Tuning> shared;
    OrderedMap<Mood, Tuning> byMood;
    BoundCall onUse;

    VANTEL_FIELDS(Gadget, Component, count, label, tint, mood, partner, parts, tuning, shared, byMood, onUse);
    VANTEL_METHODS(Gadget, Wind);
};

// The base template's two gadgets refer to each other, its call is bound to the inner one, and its
// tuning points to a child. Clones and templates built on it have to redirect all of these. The
// parameter caption sets the label of the inner gadget from outside.
class TemplateFiles : public ProbeTest {
protected:
    TemplateFiles() {
        ComponentTypes::Add<Gadget>();
        WriteAsset("templates/Parts/Base.xml", R"xml(<Object>
            <Param name="caption" target="@inner" field="Gadget.label"/>
            <Gadget count="1" label="base" partner="@inner" onUse="@inner:Wind(3)"><tuning speed="2" anchor="@spare"/></Gadget>
            <Object name="inner"><Gadget partner="@/"/></Object>
            <Object name="spare"/></Object>)xml");
    }
};

TEST_F(TemplateFiles, ReadEveryKindOfValue) {
    WriteAsset("settings/Quick.xml", R"(<Tuning speed="9"/>)");
    const auto root = Spawn(R"(<Object position="1 2 3" scale="2" layer="Props">
        <Gadget tint="#f00 0.5" mood="WARY|ANGRY" parts="@row/*" shared="Quick" partner="Parts/Base">
          <tuning ramp="0:0 1:4"/>
          <byMood><Item key="ANGRY" speed="3"/><Item key="CALM" anchor="@pip2"/></byMood>
        </Gadget>
        <Object name="row"><Object name="pip{n}" repeat="3" position="{i} 0 0"/></Object></Object>)");
    const Gadget& gadget = *root->GetComponent<Gadget>();
    EXPECT_EQ(gadget.tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(static_cast<int>(gadget.mood), 6);
    ASSERT_EQ(gadget.parts.size(), 3U);
    // In a repeated object {i} counts from 0 and {n} from 1, so the third pip has x 2 in its
    // parent. With the root's scale and position that makes 1 + 2 * 2 = 5.
    EXPECT_EQ(gadget.parts[2]->Position(), Vec3(5, 2, 3));
    EXPECT_EQ(gadget.parts[2]->GetLayer().Name(), "Props");
    EXPECT_EQ(gadget.shared->speed, 9);
    EXPECT_FLOAT_EQ(gadget.tuning.ramp.Evaluate(0.5f), 2);
    // The map keeps the order of the file, in which ANGRY comes first although its value is the
    // highest.
    EXPECT_EQ(gadget.byMood.begin()->second.speed, 3);
    EXPECT_EQ(gadget.byMood.at(Mood::CALM).anchor, gadget.parts[1]);
    EXPECT_TRUE(gadget.partner->Host().IsTemplate());
}

TEST_F(TemplateFiles, BuildOnEachOtherWithoutChangingTheOriginal) {
    const auto root = Spawn(R"(<Object><Gadget parts="@inner"/>
        <Object name="used" use="Parts/Base" caption="hello">
          <Gadget count="5"/>
          <Override name="spare" remove="true"/>
        </Object>
        <Object><Object><Object name="inner"/></Object></Object></Object>)");
    const auto used = root->FindChild("used");
    const auto gadget = used->GetComponent<Gadget>();
    // A component given again changes the inherited one instead of adding a second, so count
    // becomes 5 while the label stays. One child is left because spare was removed.
    EXPECT_EQ(used->Components().size(), 1U);
    EXPECT_EQ(used->ChildCount(), 1);
    EXPECT_EQ(gadget->count, 5);
    EXPECT_EQ(gadget->label, "base");
    EXPECT_EQ(gadget->partner->label, "hello");
    // Two objects are called inner. The one written in this file wins, even though it lies deeper
    // and comes later than the one from the template.
    EXPECT_FALSE(root->GetComponent<Gadget>()->parts.at(0)->IsWithin(*used)) << "the file's own object goes first";
    // The caption has gone to the new object and must not have leaked into the loaded template,
    // which later objects are made from.
    EXPECT_EQ(Templates::Require("base")->GetComponent<Gadget>()->partner->label, "");
}

// References to objects inside the original are turned to their counterparts in the copy, and
// those to objects outside stay as they are. The list holds one of each.
TEST_F(TemplateFiles, AClonePointsIntoItselfAndKeepsOutsideReferences) {
    const auto original = Templates::Instantiate("Parts/Base")->GetComponent<Gadget>();
    const auto outside = SceneObject::Create("outside");
    original->parts = {outside, &original->Host()};
    const auto copy = Instantiate(original);

    EXPECT_EQ(copy->Host().Name(), "Base(Clone)(Clone)");
    EXPECT_EQ(copy->partner->partner, copy);
    EXPECT_EQ(copy->tuning.anchor->Parent(), &copy->Host());
    EXPECT_EQ(copy->parts, (std::vector<Ref<SceneObject>>{outside, &copy->Host()}));
    // The bound call must be redirected as well: the copy winds its own inner gadget by 3 and
    // leaves the original's at 0.
    copy->onUse();
    EXPECT_EQ(copy->partner->count, 3);
    EXPECT_EQ(original->partner->count, 0);
}

TEST_F(TemplateFiles, AFaultNamesItsFileAndLineAndLeavesNothingBehind) {
    const std::pair<std::string_view, std::string_view> faults[] = {
        {"<Gizmo/>", "no component Gizmo"},
        {R"(<Gadget cuont="1"/>)", "cuont: Gadget has no such field"},
        {R"(<Gadget count="many"/>)", "not a whole number"},
        {R"(<Gadget count="-1"/>)", "the count is negative"},
        {R"(<Gadget partner="@nobody"/>)", "@nobody"},
        {R"(<Gadget shared="Nothing"/>)", "\"Nothing\""},
        {R"(<Gadget tint="$nocolor"/>)", "no constant $nocolor"},
        {R"(<Gadget onUse="@.:Explode"/>)", "Explode"},
        {R"(<Object use="Broken"/>)", "built on itself"},
        {R"(<Override name="nobody"/>)", "to override"},
        {"<Gadget <", "arsing"},
    };
    // Loads the base template and lets a frame pass before counting, so that what it keeps alive
    // is not mistaken for a leftover of the failed loads.
    Templates::Require("Parts/Base");
    Frames();
    const uint32_t owners = Lifetime::LiveCount();
    for (const auto& [line, message] : faults) {
        const std::string xml = fmt::format("<Object><Probe/><Object use=\"Parts/Base\"/>\n{}\n</Object>", line);
        WriteAsset("templates/Broken.xml", xml);
        WriteAsset("scenes/Broken.xml", "<Scene>" + xml + "</Scene>");
        const auto fails =
            testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr("Broken.xml:2: "), HasSubstr(message)));
        EXPECT_THAT([] { Templates::Load("Broken"); }, fails) << line;
        EXPECT_THAT([] { Scenes::LoadAdditive("Broken"); }, fails) << line;
    }
    Frames();
    EXPECT_EQ(Lifetime::LiveCount(), owners);
    // The probe stands before the fault, so it has been read by the time most loads fail; an empty
    // record shows that it was never brought to life.
    EXPECT_EQ(Probe::Read(), "");
}

TEST_F(TemplateFiles, NamesNeverLeaveTheirFolder) {
    const auto secret = assets.Write("secret.xml", "<Object/>");
    Resources::Rescan();
    EXPECT_FALSE(Templates::Load("../secret"));
    // This path would lead back to an existing template, yet it is refused like those that lead
    // outside.
    EXPECT_FALSE(Templates::Load("Parts/../Parts/Base"));
    EXPECT_FALSE(Templates::Load((secret.parent_path() / "secret").string()));
    // Case does not matter, and the folder may be left out of a name.
    EXPECT_EQ(Templates::Load("PARTS/base"), Templates::Require("Base"));
}

TEST_F(TemplateFiles, AnAddressableLoadCompletesLaterAndIsReleasedOnce) {
    int completions = 0;
    const AssetHandle loaded = Addressables::Instantiate("Base");
    const AssetHandle cancelled = Addressables::Instantiate("Base");
    const AssetHandle missing = Addressables::Load<Tuning>("Nothing");
    for (const AssetHandle& handle : {loaded, cancelled, missing}) handle.OnCompleted({this, [&] { ++completions; }});
    // Released before it is done, this load neither calls back nor creates anything: two
    // completions remain, and the three objects are those of a single Base.
    cancelled.Release();
    EXPECT_FALSE(loaded.IsDone());

    Frames();
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(loaded.Succeeded());
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_EQ(Scenes::ObjectCount(), 3);
    ExpectError("loading Nothing");

    loaded.Release();
    // A second release has no effect. The objects are gone after the next frame.
    loaded.Release();
    Frames();
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

// All three requests are made in the same frame. Loading a single scene drops the pending ones
// along with the asker; otherwise Base or the object in Extra would appear among the new scene's
// objects.
TEST_F(TemplateFiles, ALoadAskedForBeforeARestartLeavesNothingInTheNewGame) {
    WriteAsset("scenes/First.xml", "<Scene/>");
    WriteAsset("scenes/Extra.xml", "<Scene><Object/></Scene>");
    Make("asker")->actions["frame"] = [] {
        Addressables::Instantiate("Base");
        Addressables::LoadScene("Extra");
        Scenes::LoadSingle("First");
    };
    Frames(3);
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

}  // namespace
}  // namespace engine
