/*
 * Tests how kerning pairs are read from a font dump and how a text moves its glyphs by them. One
 * small font is written down as XML and as a stream of tokens, and both must give the same table.
 * Broken dumps have to yield no pairs and no exception. A large made-up font checks how values are
 * stored, and the last test follows the pairs through an asset to glyph positions.
 */
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/kerning/KernedText.h"

namespace vantel {
namespace {

using namespace kerning;
using KerningTest = WidgetTest;

/// A, V, T and o. AV is a pair of glyphs, To a pair of classes, and VA is in the legacy table too.
const FontDump xmlDump{"xml", R"(<ttFont>
  <cmap>
    <other platformID="1"><map code="0x41" name="V"/></other>
    <ours platformID="3"><map code="0x41" name="A"/><map code="56" name="V"/><map code="0x54" name="T"/><map code="0x6f" name="o"/></ours>
  </cmap>
  <kern><kernsubtable><pair l="V" r="A"/></kernsubtable></kern>
  <GPOS><LookupList><Lookup>
    <PairPos Format="1">
      <Coverage><Glyph value="A"/><Glyph value="unknown"/><Glyph value="V"/></Coverage><ValueFormat1 value="4"/><ValueFormat2 value="0"/>
      <PairSet index="0"><PairValueRecord><SecondGlyph value="V"/><Value1 XAdvance="-50"/><Value2 XAdvance="9"/></PairValueRecord></PairSet>
      <PairSet index="1"><PairValueRecord><SecondGlyph value="V"/><Value1 XAdvance="-1"/></PairValueRecord></PairSet>
      <PairSet index="2"><PairValueRecord><SecondGlyph value="A"/><Value1 XAdvance="-2"/></PairValueRecord></PairSet>
      <PairSet index="7"><PairValueRecord><SecondGlyph value="A"/><Value1 XAdvance="-3"/></PairValueRecord></PairSet>
    </PairPos>
    <PairPos Format="2">
      <Coverage><Glyph value="T"/></Coverage><ValueFormat1 value="4"/><ValueFormat2 value="4"/>
      <ClassDef1/><ClassDef2><ClassDef glyph="o" class="1"/></ClassDef2>
      <Class1Record index="0"><Class2Record index="0"/><Class2Record index="1"><Value1 XAdvance="-100"/><Value2 XAdvance="10"/></Class2Record></Class1Record>
    </PairPos>
  </Lookup></LookupList></GPOS></ttFont>)"};

// The same font as tokens, where a list is led by its length: 4 65 A 86 V 84 T 111 o are four
// decimal codes with their glyphs. The pieces join into one string, so the blanks at their ends
// matter: without them 9 and 1 would read as 91.
const FontDump tokenDump{"tokens",
                         "2  1 1 65 V  3 4 65 A 86 V 84 T 111 o   1 V A   3  9 "
                         "1  3 A unknown V  4 0  3  1 V -50  1 V -1  1 A -2 "
                         "2  1 1 T  2 1 T 1 o  4 4  1 2  0 0 -100 10"};

TEST_F(KerningTest, BothFormsOfADumpGiveTheSameTable) {
    for (const auto& [dump, form] : {std::pair(&xmlDump, Compression::Regular), {&tokenDump, Compression::Super}}) {
        // Platform 3's codes count, not those of platform 1, where 65 is V. The XML code 56 is
        // hexadecimal even without a prefix.
        const KerningTable table(dump, kerning::Platform::Windows, form);
        EXPECT_EQ(table.Count(), 2) << dump->name;
        // The XML also has a 9 for the second glyph, but ValueFormat2 is 0 there, so it is
        // dropped.
        EXPECT_EQ(table.GetKerningPair('A', 'V'), (KerningPairValue{-50, 0}));
        EXPECT_EQ(table.GetKerningPair('T', 'o'), (KerningPairValue{-100, 10}));
        // Listed with -2, but the pair is in the legacy table too and so comes out empty.
        EXPECT_EQ(table.GetKerningPair('V', 'A'), KerningPairValue());
        EXPECT_EQ(table.GetKerningPair('A', 'z'), KerningPairValue());
    }
}

TEST_F(KerningTest, ADumpThatCannotBeReadLeavesTheTableEmpty) {
    // The third text announces two thousand million entries and holds almost none, so a count must
    // not be trusted when making room or looping.
    const std::pair<std::string, Compression> cases[] = {{xmlDump.text.substr(0, 400), Compression::None},
                                                         {"<ttFont><cmap/></ttFont>", Compression::None},
                                                         {"2000000000 3 2000000000", Compression::Super},
                                                         {"", Compression::Super}};
    for (const auto& [text, form] : cases) {
        const FontDump dump{"broken", text};
        EXPECT_EQ(KerningTable(&dump, kerning::Platform::Windows, form).GetKerningPair('A', 'V'), KerningPairValue());
    }
}

TEST_F(KerningTest, ALargeFontKeepsTheLastValueInItsDenseBlockAndTheFirstBeyond) {
    FontDump dump{"large", "1 3 700"};
    for (int code = 0; code < 700; ++code) dump.text += fmt::format(" {0} g{0}", code);
    KerningTable table(&dump, kerning::Platform::Windows, Compression::Super);
    // Adds the same three pairs twice. Code 20 lies in the dense block, where the 2 overwrites the
    // 1; 600 lies beyond it, where the 1 stays. Each pair counts once, even 700, which the font
    // has no glyph for.
    for (const int value : {1, 2}) table.AddKerningPair(std::array{10}, std::array{20, 600, 700}, {value, 0});
    EXPECT_EQ(table.Mode(), StoreMode::Mixed);
    EXPECT_EQ(table.GetKerningPair(10, 20).xAdvance1, 2);
    EXPECT_EQ(table.GetKerningPair(10, 600).xAdvance1, 1);
    EXPECT_EQ(table.Count(), 3);
}

TEST_F(KerningTest, ATextMovesItsGlyphsBySizeLineAndAlignment) {
    WriteAsset("fonts/dump.xml", xmlDump.text);
    WriteAsset("settings/Pairs.xml", R"(<PairAsset fontFile="black" XMLFile="dump"/>)");
    Show(R"(<Object name="text"><KernedText pairAsset="Pairs" fontSize="40"/></Object>)");
    auto& text = The<KernedText>("text");
    EXPECT_EQ(text.FontName(), "black");

    // The shift that the dump's -50 gives at font size 40. Others scale with it: -100 gives 2 *
    // av, and +10 gives -0.2 * av.
    constexpr float av = -2.048f;
    struct Case {
        std::string written;
        TextAnchor alignment;
        std::vector<float> shifts;
    };
    // A line break starts again at 0, and centring spreads the narrowing over both sides. In "Too"
    // the first o moves by 2 * av and the next gets the pair's +10 back, hence 1.8 * av.
    const Case cases[] = {
        {"AVA\nVAV", TextAnchor::UpperLeft, {0, av, av, 0, 0, av}},
        {"AV", TextAnchor::UpperCenter, {-av / 2, av / 2}},
        {"Too", TextAnchor::UpperLeft, {0, 2 * av, 1.8f * av}},
        {"<size=0>A</size><b>V</b>", TextAnchor::UpperLeft, {0, av}},
        {"<size=20>A<size=30>V</size>AV</size>", TextAnchor::UpperLeft, {0, av / 2, av / 2, av / 2 + av * 0.75f}},
    };
    for (const auto& [written, alignment, expected] : cases) {
        text.SetText(written);
        text.SetAlignment(alignment);
        // Laying the text out without and then with kerning leaves only the effect of the pairs in
        // the differences. The plain layout is kept by value, as the text is arranged again.
        text.SetUseKerning(false);
        const TextLayout plain = text.Arranged();
        text.SetUseKerning(true);
        std::vector<float> shifts;
        for (const auto& glyph : text.Arranged().glyphs)
            shifts.push_back(glyph.pen.x - plain.glyphs.at(shifts.size()).pen.x);
        EXPECT_THAT(shifts, testing::Pointwise(testing::FloatNear(0.001f), expected)) << written;
    }
}

}  // namespace
}  // namespace vantel
