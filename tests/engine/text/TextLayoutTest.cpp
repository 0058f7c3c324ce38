/*
 * Checks the parsing of rich text on its own, then the whole path from markup through shaping to
 * placed glyphs. Glyphs point back to their characters by index, and the tests use this to tell
 * which text ended up on which line and in what order.
 */
#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

using testing::ElementsAre;

TextLayout Arrange(std::string_view text, const TextBox& box = {}) {
    return ShapedText(RichText::Parse(text, box.fontSize), Font::Named("regular")).Arrange(box);
}

// Sorts the characters by the line their glyph was placed on. A glyph's source counts characters,
// not bytes, and is applied here to the text as written, so this suits only text without tags.
std::vector<std::string> LinesOf(std::string_view text, const TextLayout& layout) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<std::string> lines(layout.lines.size());
    for (const PlacedGlyph& glyph : layout.glyphs) lines[glyph.line] += EncodeUtf8(characters.substr(glyph.source, 1));
    return lines;
}

TEST(RichTextTest, OnlyWellFormedPairsOfTagsAreTakenOut) {
    // A tag with no partner, an unknown name and an unusable value all stay visible as written. In
    // the last case 0xC3 opens a two-byte character that z cannot finish, so each bad byte becomes
    // one U+FFFD and z survives.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<b>a<i>b</i></b>", "ab"},
        {"<COLOR=#B7DE3B>3</COLOR>/5", "3/5"},
        {"<b>open", "<b>open"},
        {"shut</b>", "shut</b>"},
        {"1 < 2 <b>></b>", "1 < 2 >"},
        {"<color=mauve>x</color>", "<color=mauve>x</color>"},
        {"<size=1e9>x</size>", "<size=1e9>x</size>"},
        {"<blink>x</blink>", "<blink>x</blink>"},
        {"<noparse><b>x</b></noparse>", "<b>x</b>"},
        {"a\xFF\xC3z", "a\uFFFD\uFFFDz"},
    };
    for (const auto& [written, seen] : cases) EXPECT_EQ(RichText::Parse(written, 30).Visible(), seen);
}

TEST(RichTextTest, NestedTagsGiveBackTheOuterStyle) {
    const RichText text = RichText::Parse("<size=60>a<size=50%><link=\"x\">b</link></size>c</size>d", 30);
    std::vector<std::pair<float, int>> styles;
    for (const auto& character : text.characters) {
        styles.emplace_back(text.styles[character.style].scale, text.styles[character.style].link);
    }
    // Percentages count from the base size, not from the enclosing tag: 60 over 30 gives 2, and
    // 50% gives 0.5 rather than 1. A link of -1 means none.
    EXPECT_THAT(styles, ElementsAre(std::pair(2, -1), std::pair(0.5f, 0), std::pair(2, -1), std::pair(1, -1)));
    EXPECT_THAT(text.links, ElementsAre("x"));
}

TEST(TextLayoutTest, WrapsBetweenWordsAndInsideOnlyThoseThatAreTooLong) {
    // This is the exact width of the first two words, so they must fit with nothing to spare.
    const float width = Arrange("brown bear").size.x;
    const std::string_view text = "brown bear and elk\n\nwwwwwwwww";
    const TextLayout layout = Arrange(text, {.size = {width, 1000}});
    EXPECT_THAT(LinesOf(text, layout), ElementsAre("brown bear", "and elk", "", "wwwwww", "www"));
    EXPECT_TRUE(layout.splitsWord);
}

TEST(TextLayoutTest, AlignsEachLineInTheBox) {
    const TextLayout layout = Arrange("a\nlonger", {.size = {400, 300}, .alignment = {1, 1}});
    for (const TextLine& line : layout.lines) EXPECT_FLOAT_EQ(line.left + line.width, 400);
    EXPECT_NEAR(layout.lines.back().bottom, -300, 0.01);
}

TEST(TextLayoutTest, ShrinksRatherThanSplitAWordButNotBelowItsFloor) {
    const TextBox box{.size = {200, 500}, .fontSize = 60, .minFontSize = 12};
    const TextLayout fitted = Arrange("Championship", box);
    EXPECT_EQ(fitted.lines.size(), 1);
    // The result lies just under the width of 200, so the size chosen is about the largest that
    // fits.
    EXPECT_NEAR(fitted.size.x, 198, 2);
    EXPECT_EQ(Arrange("Elk", box).fontSize, 60);
    EXPECT_EQ(Arrange(std::string(200, 'w'), box).fontSize, 12);
}

TEST(TextLayoutTest, EndsWhatDoesNotFitInAnEllipsis) {
    const TextLayout layout = Arrange("A very long name indeed", {.size = {150, 40}, .wrap = false, .ellipsis = true});
    EXPECT_LE(layout.size.x, 150);
    EXPECT_EQ(layout.glyphs.back().id, Arrange("\u2026").glyphs.at(0).id);
    EXPECT_EQ(Arrange("x", {.size = {0, 0}, .ellipsis = true}).glyphs.size(), 1);
}

TEST(TextLayoutTest, KernsFallsBackAndReadsFromTheRight) {
    EXPECT_LT(Arrange("AV").size.x, Arrange("A").size.x + Arrange("V").size.x - 0.5f);

    const TextLayout layout = Arrange("a \u05D0\u05D1 z");
    std::vector<int> order;
    for (const PlacedGlyph& glyph : layout.glyphs) order.push_back(glyph.source);
    // The two Hebrew letters, 2 and 3, stand from left to right as 3 and 2. They come from another
    // face, and glyph 0, a font's sign for a missing character, must not stand in for them.
    EXPECT_THAT(order, ElementsAre(0, 1, 3, 2, 4, 5));
    EXPECT_NE(layout.glyphs[2].face, layout.glyphs[0].face);
    EXPECT_NE(layout.glyphs[2].id, 0);
}

}  // namespace
}  // namespace engine
