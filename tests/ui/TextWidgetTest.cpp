/*
 * Checks how text widgets turn ids, parameters, amounts and times into the string on their label,
 * and how they follow a change of language. Widgets are spawned from a small template, given
 * values and then read back after a known number of frames. The later tests cover what drives such
 * widgets: an element that redraws when its model changes, and delegates with priorities,
 * conditions and remembered arguments. Errors that bad texts should log are announced to the log
 * watch, as an unannounced one fails the test.
 */
#include "engine/canvas/Text.h"
#include "tests/support/UiTest.h"
#include "ui/elements/UpdatableElement.h"
#include "ui/events/EventDispatcher.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/AnimatedAmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/texts/Timer.h"

namespace vantel {
namespace {

class TextWidgets : public UiTest {
protected:
    TextWidgets() {
        WriteTexts(
            R"({"bag": "Größe {0}\\n<color=#fc0>of {1}</color>", "elk": "Elk", "kilos": "{0:0.0} kg", "stray": "a } b {1}",
                       "task": "{place.max} x {animal_id} {nothing} {}"})");
        WriteTexts(R"({"elk": "Wapiti", "kilos": "{0:0.0} Kilo", "task": "{animal_id} mal {place.max}"})", "de");
        StartGame();
    }

    template <class Widget>
    Ref<Widget> Make(std::string_view fields = {}) {
        // The widget's class name serves as its tag, and `fields` becomes its attributes. The Text
        // stands beside it as the label that Shown reads.
        return Spawn(fmt::format(R"(<Object size="9"><Text/><{} {}/></Object>)", Widget::className, fields))
            ->template GetComponent<Widget>();
    }

    static std::string Shown(Ref<TextWidget> widget) { return widget->Label()->GetText(); }
};

TEST_F(TextWidgets, ALocalizerFillsParametersAndSurvivesBadFormats) {
    const auto text = Make<Localizer>(R"(uppercase="true")");
    text->SetText("bag", 2.5f, "elk");
    // Upper case applies to the text, where ß becomes SS, but not to the tag or to the inserted
    // "Elk". The parameter "elk" is itself an id and gets translated.
    EXPECT_EQ(Shown(text), "GRÖSSE 2.5\n<color=#fc0>OF Elk</color>");
    text->SetTextDontTranslate("elk {");
    EXPECT_EQ(Shown(text), "elk {");

    ExpectError("Cannot format");
    text->SetText("stray", 1);
    // There is no parameter 1, so the text is shown unformatted, though still in upper case.
    EXPECT_EQ(Shown(text), "A } B {1}");
    ExpectError("Missing lingrove for lang en and id : lost");
    text->SetText("lost");
    // A format can stand in for an id, and "Ann", which is no known id, goes in as it is.
    text->SetText("{0}", "Ann");
    EXPECT_EQ(Shown(text), "Ann");
}

struct Quest {
    // Marks `animal` as an id to look up in the content: "cervus" has the title "elk", which reads
    // "Elk". Other fields are inserted as they are.
    static PlaceholderValue::Kind KindOfField(std::string_view name) {
        return name == "animal" ? PlaceholderValue::Kind::AnimalId : PlaceholderValue::Kind::AsItIs;
    }

    Range place;
    std::string animal;

    VANTEL_RECORD(Quest, place, animal);
};

TEST_F(TextWidgets, NamedPlaceholdersComeFromARecordsFields) {
    LoadContent(R"({"animals": {"cervus": {"titleId": "elk"}}})");
    const auto text = Make<Localizer>();
    ExpectError("No parameter with name nothing found (LingroveId = task");
    text->TranslateParametrizedText("task", Quest{{1, 3}, "cervus"});
    EXPECT_EQ(Shown(text), "3 x Elk {nothing} {}");
    ExpectError("\"{yeti}\"");
    text->TranslateParametrizedText("task", Quest{{1, 3}, "{yeti}"});
    // An unknown animal is shown by its raw id, and the braces in it are not taken for another
    // placeholder. Placeholders without a field stay in the text.
    EXPECT_EQ(Shown(text), "3 x {yeti} {nothing} {}");

    text->TranslateParametrizedText("task", Quest{{1, 4}, "cervus"});
    m.lingroveManager->SetCurrentLang("de");
    // The record is kept, so the new language can fill its own format, with the parts in another
    // order.
    EXPECT_EQ(Shown(text), "Wapiti mal 4");
}

TEST_F(TextWidgets, AChangeOfLanguageRewritesHiddenTextsToo) {
    const auto name = Make<Localizer>(R"(id="elk")");
    const auto weight = Make<AmountDisplayer>(R"(localizerId="kilos")");
    const auto playerId = Make<AmountDisplayer>();
    weight->SetAmount(12.25f);
    // This is 2^53 + 1, which a double cannot hold. It comes out exact just because whole amounts
    // are not passed through floating point.
    playerId->SetAmount(int64_t{9'007'199'254'740'993});
    name->Host().SetActive(false);
    m.lingroveManager->SetCurrentLang("de");
    // The name was inactive during the change and is translated all the same. 12.25 is rounded up
    // to 12.3.
    EXPECT_EQ(Shown(name) + Shown(weight), "Wapiti12.3 Kilo");
    EXPECT_EQ(Shown(playerId), "9007199254740993");
}

TEST_F(TextWidgets, ACountRunsFromThePreviousAmountAndCanBeSkippedOrDeferred) {
    const auto counter = Make<AnimatedAmountDisplayer>(R"(format="{0:0}" initialValue="100")");
    int ends = 0;
    counter->EndAnim.Add(this, [&] { ++ends; });
    counter->SetAmount(160);
    counter->StartAnimation(1);
    EXPECT_EQ(Shown(counter), "100");
    Frames(30);
    // Thirty frames are half a second, so the count is halfway: 100 + 60 / 2 = 130. The next 33
    // take it a little past the end.
    EXPECT_EQ(Shown(counter), "130");
    Frames(33);
    EXPECT_EQ(std::pair(Shown(counter), ends), std::pair(std::string("160"), 1));

    counter->SetAmount(500);
    counter->StartAnimation(1);
    counter->SetImmediateAndSkipAnim();
    Seconds(2);
    // Skipping shows the amount at once but does not report an end, not even after the time of the
    // cancelled run.
    EXPECT_EQ(std::pair(Shown(counter), ends), std::pair(std::string("500"), 1));

    counter->Host().SetActive(false);
    counter->SetAmount(7);
    counter->StartAnimation(0);
    // An inactive counter puts the run off: the old text stays until activation, which then shows
    // 7 and reports the end.
    EXPECT_EQ(Shown(counter), "500");
    counter->Host().SetActive(true);
    EXPECT_EQ(std::pair(Shown(counter), ends), std::pair(std::string("7"), 2));
}

TEST_F(TextWidgets, ATimerShowsItsTwoLargestUnitsAndEndsOnce) {
    // Smaller units are cut off, not rounded: 3725 seconds are 1h 2min and 5 seconds. A month
    // counts as 30 days, so 40 days give 1m 10d, and 400 days are a year of 365 and 35 more, or 1y
    // 1m.
    const std::tuple<int64_t, bool, const char*> cases[] = {
        {3725, true, "1h 2min"}, {90, true, "1min 30sec"},      {90, false, "1min"},         {45, false, "0min"},
        {0, true, "0sec"},       {40 * 86400, false, "1m 10d"}, {400 * 86400, true, "1y 1m"}};
    for (const auto& [seconds, showSeconds, text] : cases) EXPECT_EQ(Timer::RemainingText(seconds, showSeconds), text);

    const auto timer = Make<Timer>(R"(showSeconds="true" format="in {0}")");
    int ends = 0;
    timer->EndTimeAction.Add(this, [&] { ++ends; });
    // Adding the largest value to the current time must not overflow into a negative remainder.
    timer->SetTimeInSeconds(INT64_MAX);
    EXPECT_GT(timer->TimeInSeconds(), 0);
    timer->SetTimeInSeconds(62);
    Seconds(0.5);
    EXPECT_EQ(Shown(timer), "in 1min 1sec");
    // The timer follows the UTC clock, so a jump ends it at once. Three frames then show that the
    // end is reported a single time.
    clock.SkipUtc(std::chrono::hours(1));
    Frames(3);
    EXPECT_EQ(std::pair(Shown(timer), ends), std::pair(std::string("in 0sec"), 1));
}

struct Stock : UpdatableModel {
    void Change() { SignalValueChanged(); }
};

struct StockView : UpdatableElement<Stock> {
    void OnModelChanged() override { ++draws; }
    int draws = 0;
};

using BoundElement = UiTest;

TEST_F(BoundElement, GathersChangesWhileHiddenOrSuspendedAndFollowsItsValidator) {
    const auto stock = std::make_shared<Stock>();
    const auto view = SceneObject::Create("view")->AddComponent<StockView>();
    view->Setup(stock);
    view->Setup(stock);
    stock->Change();
    // One draw for the setup and one for the change: a repeated Setup with the same model neither
    // draws again nor listens twice.
    EXPECT_EQ(view->draws, 2);

    view->Host().SetActive(false);
    stock->Change();
    stock->Change();
    view->Host().SetActive(true);
    view->SetDisableElementUpdate(true);
    stock->Change();
    stock->Change();
    // The two changes made while hidden cost one draw on activation. The two made while suspended
    // wait for the release below.
    EXPECT_EQ(view->draws, 3);
    view->SetDisableElementUpdate(false);
    EXPECT_EQ(view->draws, 4);

    const auto replacement = std::make_shared<Stock>();
    view->modelChangedValidator = [&](const auto&) { return replacement; };
    stock->Change();
    stock->Change();
    // The first change swaps the model for the replacement and draws it. The view has then left
    // the old stock, so its second change draws nothing.
    EXPECT_EQ(std::pair(view->Model(), view->draws), std::pair(replacement, 5));
}

struct Ear : Owner {
    void Hear(int number) { heard += std::to_string(number); }
    auto Says(std::string word) {
        return [this, word] { heard += word; };
    }

    std::string heard;
};

TEST(OrderedDelegate, RunsASnapshotByPriorityAndRemembersItsArguments) {
    Ear ear;
    OrderedDelegate<int> event;
    event.Add(&ear, ear.Says("z"), {.priority = Priority::After});
    event.Add(&ear, &Ear::Hear);
    event.Add(&ear, &Ear::Hear);
    event.Add(&ear, ear.Says("?"), {.condition = [&] { return !ear.heard.empty(); }});
    event.Add(&ear, [&] { event.Remove(&ear, &Ear::Hear); }, {.priority = Priority::Before});
    event.Invoke(1);
    event.InvokeAndClear(2);
    event.Add(&ear, &Ear::Hear, {.runImmediatelyIfHasValue = true});
    event.ClearValue();
    event.Set(&ear, &Ear::Hear, {.runImmediatelyIfHasValue = true});
    // Invoke(1) works on a snapshot: the Before handler removes both Hear entries, yet both still
    // run. "?" is left out because its condition was checked while `heard` was empty. The second
    // call gives "?z", then drops the handlers but keeps the argument, so the new Hear gets 2 at
    // once. After ClearValue there is nothing left to pass on.
    EXPECT_EQ(ear.heard, "11z?z2");
}

TEST(EventDispatcher, AttachesOnceAndOutlivesASource) {
    Ear ear;
    OrderedDelegate<int> event;
    EventDispatcher dispatcher;
    dispatcher.RegisterEvent(event, {&ear, &Ear::Hear});
    // This delegate is destroyed at the end of the statement, so attaching and detaching later
    // must cope with a source that is gone.
    dispatcher.RegisterEvent(*std::make_unique<OrderedDelegate<>>(), {&ear, ear.Says("gone")});
    event.Invoke(1);
    dispatcher.AttachToSource();
    dispatcher.AttachToSource();
    event.Invoke(2);
    dispatcher.DetachFromSource();
    event.Invoke(3);
    // 1 came before attaching and 3 after detaching. A single "2" shows that attaching twice does
    // not add the handler twice.
    EXPECT_EQ(ear.heard, "2");
}

TEST_F(TextWidgets, AnAmountGivenBeforeCreationIsCountedToFromTheInitialValue) {
    const auto counter = Spawn(R"(<Object size="9" active="false"><Text/>
        <AnimatedAmountDisplayer format="{0:0}" initialValue="100"/></Object>)")
                             ->GetComponent<AnimatedAmountDisplayer>();
    counter->SetAmount(160);
    counter->Host().SetActive(true);
    // The amount set while inactive is kept as the goal, but the label begins at the initial value
    // until the count is started.
    EXPECT_EQ(Shown(counter), "100");
    counter->StartAnimation(1);
    Frames(30);
    EXPECT_EQ(Shown(counter), "130");
}

}  // namespace
}  // namespace vantel
