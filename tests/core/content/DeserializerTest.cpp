/*
 * Turns JSON texts into values and records and checks which conversions hold, which fail and what
 * is logged on the way. The first tests go through Read, which parses a text and converts it to
 * the type asked for, from scalars and collections up to records whose class is chosen by a field.
 * The last ones parse a whole content document and query the models in it for ranks, levels,
 * boosters and the values of text placeholders.
 */
#include "core/content/json/Deserializer.h"

#include "core/content/ContentModel.h"
#include "tests/support/LogWatch.h"

namespace vantel {
namespace {

using namespace testing;

template <class T>
T Read(std::string_view json) {
    // A malformed text and a value of the wrong kind both end in an exception here, so callers
    // need not tell the two apart.
    return Deserializer::Deserialize<T>(ParseJson(json));
}

/// Each text must convert to its value; without one, it must fail.
template <class T>
void ExpectConversions(std::initializer_list<std::pair<const char*, std::optional<T>>> cases) {
    for (const auto& [json, expected] : cases) {
        if (expected) {
            EXPECT_EQ(Read<T>(json), *expected) << json;
        } else {
            EXPECT_ANY_THROW(Read<T>(json)) << json;
        }
    }
}

constexpr auto fails = std::nullopt;

TEST(DeserializerTest, ConvertsScalarsByTheirOwnRules) {
    // An int may come as text or as a number without a fraction, so 2.0 passes and 1.5 does not.
    // 2147483648 is one more than an int can hold.
    ExpectConversions<int>({{"-7", -7},
                            {R"("12")", 12},
                            {"2.0", 2},
                            {"1.5", fails},
                            {"2147483648", fails},
                            {"null", fails},
                            {"true", fails},
                            {R"("7x")", fails}});
    // Text is accepted with a decimal point but not with a comma, and 1e300 is too large for a
    // float.
    ExpectConversions<float>(
        {{"7", 7.0f}, {R"("0.5")", 0.5f}, {"1e-05", 1e-05f}, {R"("0,5")", fails}, {"1e300", fails}, {"null", fails}});
    // Unlike int and float, double takes no text.
    ExpectConversions<double>({{"3", 3.0}, {R"("3")", fails}});
    ExpectConversions<uint8_t>({{"255", 255}, {"256", fails}, {"-1", fails}, {R"("1")", fails}});
    // The limit is one below the failing number, and even 1.0 is refused, although an int accepts
    // 2.0.
    ExpectConversions<int64_t>({{"-9000000000", -9000000000}, {"9223372036854775808", fails}, {"1.0", fails}});
    ExpectConversions<bool>({{"true", true}, {"1", fails}, {"null", fails}});
    // Any of these scalars becomes text: null turns empty and false gets a capital letter.
    ExpectConversions<std::string>({{"null", ""}, {"12", "12"}, {"false", "False"}});
    // Names must match in case. A number needs no member of its own, so 7 passes, and digits in a
    // text count as a number.
    ExpectConversions<Rarity>({{R"("EPIC")", Rarity::EPIC},
                               {"7", Rarity{7}},
                               {R"("1")", Rarity::RARE},
                               {R"("epic")", fails},
                               {"null", fails}});
    EXPECT_EQ(Read<std::optional<int>>("null"), std::nullopt);
}

TEST(DeserializerTest, ConvertsCollectionsInDocumentOrder) {
    engine::LogWatch log;
    // The keys 1 and 01 are different texts but the same int, so the second fails and is logged.
    log.Expect("key=01");
    using Map = engine::OrderedMap<int, int>;
    // An empty object also reads as an empty list, and below an empty list as an empty map, but
    // neither works once it has content.
    ExpectConversions<std::vector<int>>(
        {{"[2, 1]", {{2, 1}}}, {"{}", std::vector<int>()}, {R"({"a": 1})", fails}, {"0", fails}});
    // A key repeated in the same spelling takes the last value, so 9 ends with 3.
    ExpectConversions<Map>({{R"({"9": 1, "2": 2, "9": 3})", Map{{9, 3}, {2, 2}}},
                            {"[]", Map()},
                            {"[1]", fails},
                            {R"({"1": 1, "01": 2})", fails}});
    const auto pair = Read<KeyValue<std::string, int>>(R"({"value": 4})");
    EXPECT_EQ(pair.key, "");
    EXPECT_EQ(pair.value, 4);
}

TEST(DeserializerTest, TellsAbsentFromEmptyAndKeepsDefaults) {
    const auto settings = Read<SettingsContentModel>(
        R"({"ShellsNeeded": 1, "languages": [], "badges": null, "freeBoosterId": null, "weaponsSettings": {}, "extra": 1})");
    // Field names match in case, so ShellsNeeded is passed over as unknown and the default 10
    // stays.
    EXPECT_EQ(settings.shellsNeeded, 10);
    EXPECT_FALSE(settings.languages.IsAbsent() || settings.freeBoosterId.IsAbsent() ||
                 settings.weaponsSettings.IsAbsent());
    // A null leaves badges absent just like a missing field, whereas freeBoosterId counts as
    // present with the same null.
    EXPECT_TRUE(settings.badges.IsAbsent() && settings.shellBoosterId.IsAbsent() && settings.highSettings.IsAbsent());

    const auto token =
        Read<WeaponTokenContentModel>(R"({"smallIcon": {"assetName": "a"}, "bigIcon": {"assetName": "a"}})");
    const AssetBundleEntry copy = token.smallIcon;
    // A copy stays the same entry as its source, while two entries read separately with one name
    // are merely equal. Asset slots depend on this difference when they decide whether to load
    // again.
    EXPECT_TRUE(copy.IsSameAs(token.smallIcon));
    EXPECT_TRUE(copy == token.bigIcon && !copy.IsSameAs(token.bigIcon));
    EXPECT_FALSE(Read<WeaponTokenContentModel>(R"({"bigIcon": null})").bigIcon);
}

TEST(DeserializerTest, LogsTheWayToABadValueInnermostFirst) {
    std::vector<std::string> lines;
    // The sink is global, so the previous one has to be put back before the test ends.
    const auto previous = engine::Log::SetSink([&](auto, std::string_view line) { lines.emplace_back(line); });
    EXPECT_THROW(ContentModel::Parse(R"({"animals": {"elk": {"lureLevels": [{}, {"scCost": []}]}}})"),
                 Deserializer::DeserializationException);
    engine::Log::SetSink(previous);
    // Each level adds its line as the exception passes through it, which is why the path reads
    // from scCost outwards. The first lure level is valid, so the index is 1.
    EXPECT_THAT(lines,
                ElementsAre("field name=scCost", "idx=1", "field name=lureLevels", "key=elk", "field name=animals"));
}

TEST(DeserializerTest, RefusesDocumentsThatAreNoContent) {
    // Such nesting must be refused with an exception before it can exhaust the stack.
    const std::string deep = R"({"a": )" + std::string(100000, '[') + std::string(100000, ']') + R"(, "b": 1})";
    for (const std::string& json : {std::string("null"), std::string("[1]"), std::string(R"({"animals": {)"), deep}) {
        EXPECT_ANY_THROW(ContentModel::Parse(json));
    }
    // The escaped quote does not end the string, so the thousand brackets after it are text and no
    // nesting.
    EXPECT_NO_THROW(ContentModel::Parse(R"({"a": "\")" + std::string(1000, '[') + "\"}")) << "brackets in a string";
}

// Shape lists its child classes before they are defined, so the name must be declared first.
struct Circle;
struct Shape {
    using ChildTypes = boost::mp11::mp_list<Circle>;
    virtual ~Shape() = default;
    VANTEL_RECORD(Shape);
};
struct Circle : Shape {
    static constexpr std::string_view sheetClass = "circle";
    // A record without this field is refused with the constraint exception, although radius has a
    // default.
    static constexpr std::array requiredFields = {"radius"};
    int radius = 0;
    VANTEL_FIELDS(Circle, Shape, radius);
};

TEST(DeserializerTest, ChoosesTheClassOfARecord) {
    using Task = AnyRecord<EventTaskContentModel>;
    // The class follows from the type, given as a number or a name, and As returns null for any
    // other class.
    EXPECT_EQ(Read<Task>(R"({"type": 1, "animalStars": 4, "limit": 2})").As<AnimalHuntTask>()->animalStars, 4);
    EXPECT_EQ(Read<Task>(R"({"type": "CUMULATIVE_STARS", "limit": 2})").As<CumulativeStarsTask>()->limit, 2);
    EXPECT_EQ(Read<Task>(R"({"type": "ANIMAL_BEST_CATCH"})").As<AnimalHuntTask>(), nullptr);
    // The message is compared whole, so a change of its wording has to be made here too.
    EXPECT_THAT([] { Read<Task>(R"({"type": 14})"); }, ThrowsMessage<std::exception>("Unrecognized EvetTaskType : 14"));
    EXPECT_ANY_THROW(Read<Task>("{}"));
    EXPECT_ANY_THROW(*Read<Task>("null"));

    EXPECT_EQ(Read<AnyRecord<Shape>>(R"({"@type": "circle", "radius": 3})").As<Circle>()->radius, 3);
    EXPECT_THROW(Read<AnyRecord<Shape>>(R"({"@type": "circle"})"), Deserializer::DeserializationConstraintException);
    EXPECT_THROW(Read<AnyRecord<Shape>>(R"({"@type": "square"})"), Deserializer::DeserializationException);
}

TEST(ContentModelTest, LooksUpRanksLevelsAndBoosters) {
    const auto content = ContentModel::Parse(R"({
        "duels": {"ranks": [{"requiredElo": 10}, {"requiredElo": 50}, {"requiredElo": 90}]},
        "progress": {"levels": [{"xp": 0}, {"xp": 100}, {"xp": 300}]},
        "boosters": {"wood": {"id": "wood"}}, "duelBoosters": {"small": {"boosters": ["wood", "lost"]}}})");
    const DuelsContentModel& duels = content->duels;
    // Below the first requirement the rank is already 0, but that rank is also still the next one.
    // At 49 the next is 1, at 50 it is reached, and after the last rank there is none, written as
    // -1.
    for (const auto& [elo, rank, next] : {std::tuple{0, 0, 0}, {49, 0, 1}, {50, 1, 2}, {90, 2, -1}}) {
        EXPECT_EQ(duels.Index(duels.GetRank(elo)), rank) << elo;
        EXPECT_EQ(duels.GetNextRank(elo), duels.GetModel(next)) << elo;
    }
    // Levels count from 1 and start exactly at their xp, so 99 gives 1 and 100 gives 2. The last
    // entry is not given out as a level: 5000 stays at 2.
    for (const auto& [xp, level] : {std::pair{0, 1}, {99, 1}, {100, 2}, {5000, 2}})
        EXPECT_EQ(content->progress.LevelAt(xp), level);
    // Without any levels the answer is 0.
    EXPECT_EQ(ProgressContentModel().LevelAt(5), 0);

    const DuelBoosterContentModel& pack = content->duelBoosters.at("small");
    // The pack holds only ids, so the lookup needs the content as well. The content defines wood
    // but has no booster for the pack's other id, lost.
    EXPECT_EQ(pack.GetBooster(*content, 0).id, "wood");
    EXPECT_THROW(pack.GetBooster(*content, 50), std::out_of_range);
    EXPECT_THROW(pack.GetBooster(*content, 90), std::out_of_range);
}

TEST(ContentModelTest, PlaceholdersNameTheFieldsOfATasksOwnClass) {
    using Kind = PlaceholderValue::Kind;
    const auto tasks = Read<std::vector<AnyRecord<EventTaskContentModel>>>(R"([
        {"type": "CUMULATIVE_WEIGHT", "animal": "elk", "animalWeight": 2.5, "animalRarity": "RARE"},
        {"type": "BUFF_USE", "buff": "LUCK", "location": "wood"}, {"type": "CHAMPIONSHIPS_FINISH", "place": {"max": 3}}])");
    // The kind tells the reader of a placeholder how to treat the text: as an id to look up or,
    // when none is given, as it stands.
    EXPECT_EQ(tasks[0]->Placeholder("animal_id"), (PlaceholderValue{"elk", Kind::AnimalId}));
    EXPECT_EQ(tasks[0]->Placeholder("animalWeight"), PlaceholderValue{"2.5"});
    EXPECT_EQ(tasks[0]->Placeholder("animalRarity"), (PlaceholderValue{"RARE", Kind::TextId}));
    // The member LUCK is turned into the text id buff_luck, lower case with a prefix, unlike the
    // rarity above, which keeps its name.
    EXPECT_EQ(tasks[1]->Placeholder("buff"), (PlaceholderValue{"buff_luck", Kind::TextId}));
    EXPECT_EQ(tasks[1]->Placeholder("location"), (PlaceholderValue{"wood", Kind::LocationId}));
    // A dot leads into a nested record. A field of another task class, an unknown part or a path
    // into a plain number gives no value instead of an error.
    EXPECT_EQ(tasks[2]->Placeholder("place.max"), PlaceholderValue{"3"});
    for (const char* path : {"animal", "place.middle", "limit.max"})
        EXPECT_EQ(tasks[2]->Placeholder(path), std::nullopt);
}

}  // namespace
}  // namespace vantel
