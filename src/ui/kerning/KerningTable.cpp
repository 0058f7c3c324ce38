/*
 * Turns a font's dump into a table of advances for pairs of characters. The dump is either XML or
 * a compact list of tokens parted by white space, and each has its own overloads of the same
 * steps. `MapKeys` numbers the glyphs first, `SetStoreMode` then sizes the storage by their count,
 * and `GenerateKerningTable` fills it; this order matters, since names resolve through the map and
 * pairs are checked against the count. Both paths meet in `AddKerningPair`, and `GetKerningPair`
 * reads the result by character code. `KerningManager` keeps one table for each dump name.
 */
#include "ui/kerning/KerningTable.h"

#include <algorithm>
#include <limits>

#include <pugixml.hpp>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace vantel::kerning {

using engine::Log;

namespace {

// Pairs whose two indices are both below this lie in plain arrays, the others in a map for each
// left glyph.
constexpr int denseGlyphs = 500;
// As the greatest int it fails the range check in `AddKerningPair`, so pairs with an unknown glyph
// drop out there.
constexpr int unknownGlyph = std::numeric_limits<int>::max();
constexpr std::string_view whiteSpace = " \t\n\v\f\r";

/// Which of a record's two advances a subtable holds.
struct ValueFormats {
    explicit ValueFormats(pugi::xml_node pairPos)
        : first(pairPos.child("ValueFormat1").attribute("value").as_int() != 0),
          second(pairPos.child("ValueFormat2").attribute("value").as_int() != 0) {}
    // Members are initialised in the order of their declaration, so `first` must stay declared
    // before `second` to match the order of the tokens.
    explicit ValueFormats(Reader& reader) : first(reader.GetInt() != 0), second(reader.GetInt() != 0) {}

    KerningPairValue Read(pugi::xml_node record) const {
        return {first ? record.child("Value1").attribute("XAdvance").as_int() : 0,
                second ? record.child("Value2").attribute("XAdvance").as_int() : 0};
    }
    // Braces evaluate from left to right, which keeps the two reads in order. An advance that the
    // format leaves out has no token, and none is consumed.
    KerningPairValue Read(Reader& reader) const { return {first ? reader.GetInt() : 0, second ? reader.GetInt() : 0}; }

    bool first;
    bool second;
};

int CoveredGlyph(const std::vector<int>& coverage, int index) {
    return index >= 0 && index < std::ssize(coverage) ? coverage[index] : unknownGlyph;
}

}  // namespace

std::shared_ptr<FontDump> FontDump::LoadAsset(const std::string& name) {
    const auto file = engine::Resources::Find("fonts", name, {".xml", ".txt"});
    return file ? std::make_shared<FontDump>(FontDump{name, engine::Resources::ReadFile(*file)}) : nullptr;
}

Reader::Reader(std::string_view text) : rest(text) {
    SkipSpace();
}

void Reader::SkipSpace() {
    // If only white space is left, the search gives `npos`, and the minimum cuts that down to the
    // whole rest.
    rest.remove_prefix(std::min(rest.find_first_not_of(whiteSpace), rest.size()));
}

// The token is a view into the dump's text and is valid only as long as that text. At the end of
// the text it is empty.
std::string_view Reader::GetString() {
    const std::string_view token = rest.substr(0, rest.find_first_of(whiteSpace));
    rest.remove_prefix(token.size());
    SkipSpace();
    return token;
}

int Reader::GetInt() {
    std::string_view token = GetString();
    const bool negative = token.starts_with('-');
    if (negative) token.remove_prefix(1);
    // Unsigned arithmetic wraps on overflow, where signed arithmetic would be undefined. "-12"
    // gathers 12 and returns -12; an empty token gives 0.
    unsigned value = 0;
    for (const char digit : token) value = value * 10 + static_cast<unsigned>(digit - '0');
    return static_cast<int>(negative ? 0 - value : value);
}

int Reader::GetCount() {
    // Entries that hold data take at least one character each, so a count above the remaining
    // length cannot be met; the cap keeps a damaged dump from causing huge loops. Negative counts
    // pass through.
    const int announced = GetInt();
    return static_cast<int>(std::min<std::ptrdiff_t>(announced, std::ssize(rest)));
}

KerningTable::KerningTable(const FontDump* file, Platform platform, Compression compression) {
    GenerateKerningFromFile(file, platform, compression);
}

void KerningTable::GenerateKerningFromFile(const FontDump* file, Platform platform, Compression compression) {
    if (!file) return Log::Warning("Error: XML file missing !");
    // Set before a step can fail, so that `KernedText` recognises even an empty table by its name
    // and does not ask for it at every layout.
    name = file->name;
    ResetVariables();
    if (compression == Compression::Super) {
        Reader reader(file->text);
        if (!MapKeys(reader, platform)) return;
        SetStoreMode();
        GenerateKerningTable(reader);
    } else {
        pugi::xml_document document;
        // A failed parse can leave a partial tree. After the reset there is no `ttFont`, and
        // `MapKeys` ends the load.
        if (!document.load_buffer(file->text.data(), file->text.size())) document.reset();
        const pugi::xml_node ttf = document.child("ttFont");
        if (!MapKeys(ttf, platform)) return;
        SetStoreMode();
        GenerateKerningTable(ttf);
    }
    Log::Message("Success: {} kerning pairs added from {}", count, name);
}

void KerningTable::ResetVariables() {
    keyMap.clear();
    codeToIdx.clear();
    kerningTable.clear();
    kerningTables.clear();
    kerningPairSet.clear();
    glyphCount = count = 0;
}

void KerningTable::SetStoreMode() {
    // 300 glyphs give 300 dense rows and no maps; 1200 give 500 dense rows and 1200 maps. In array
    // mode every index in range is below the dense limit, so the maps are not touched.
    storeMode = glyphCount <= denseGlyphs ? StoreMode::Array : StoreMode::Mixed;
    kerningTable.resize(std::min(glyphCount, denseGlyphs));
    if (storeMode == StoreMode::Mixed) kerningTables.resize(glyphCount);
}

void KerningTable::MapKey(std::uint32_t code, std::string_view glyph, int index) {
    // `emplace` does not replace: the first index entered for a name or a code stays.
    keyMap.emplace(glyph, index);
    codeToIdx.emplace(code, index);
}

int KerningTable::IndexOf(std::string_view glyph) const {
    const auto found = keyMap.find(glyph);
    return found != keyMap.end() ? found->second : unknownGlyph;
}

void KerningTable::AddKernPair(std::string_view left, std::string_view right) {
    const KerningPair pair{IndexOf(left), IndexOf(right)};
    if (pair.leftGlyph != unknownGlyph && pair.rightGlyph != unknownGlyph) AddKernPair(pair);
}

void KerningTable::AddKerningPair(int left, int right, KerningPairValue value) {
    // A zero value needs no entry, because the lookup returns zero for a missing pair anyway.
    if (value == KerningPairValue() || std::min(left, right) < 0 || std::max(left, right) >= glyphCount) return;
    if (IsKernPair({left, right})) return;
    if (std::max(left, right) < denseGlyphs) {
        // A row gets its columns with its first pair, so left glyphs without dense pairs cost only
        // an empty vector.
        kerningTable[left].resize(kerningTable.size());
        kerningTable[left][right] = value;
        ++count;
    } else if (kerningTables[left].emplace(right, value).second) {
        ++count;
    }
}

void KerningTable::AddKerningPair(std::span<const int> lefts, std::span<const int> rights, KerningPairValue value) {
    for (const int left : lefts) {
        for (const int right : rights) AddKerningPair(left, right, value);
    }
}

KerningPairValue KerningTable::GetKerningPair(char32_t leftGlyph, char32_t rightGlyph) const {
    const auto leftEntry = codeToIdx.find(leftGlyph);
    const auto rightEntry = codeToIdx.find(rightGlyph);
    if (leftEntry == codeToIdx.end() || rightEntry == codeToIdx.end()) return {};
    const int left = leftEntry->second;
    const int right = rightEntry->second;
    // If several subtables match the platform, `glyphCount` is that of the last, and an index from
    // a longer earlier one may lie beyond the tables.
    if (std::max(left, right) >= glyphCount || IsKernPair({left, right})) return {};
    if (std::max(left, right) < denseGlyphs) {
        return kerningTable[left].empty() ? KerningPairValue() : kerningTable[left][right];
    }
    const auto found = kerningTables[left].find(right);
    return found != kerningTables[left].end() ? found->second : KerningPairValue();
}

bool KerningTable::MapKeys(pugi::xml_node ttf, Platform platform) {
    const pugi::xml_node cmap = ttf.child("cmap");
    if (!cmap) {
        Log::Warning("Error: cmap table missing in XML File !");
        return false;
    }
    bool found = false;
    for (const pugi::xml_node subtable : cmap.children()) {
        if (subtable.attribute("platformID").as_int(-1) != static_cast<int>(platform)) continue;
        found = true;
        glyphCount = 0;
        for (const pugi::xml_node entry : subtable.children("map")) {
            const pugi::xml_attribute code = entry.attribute("code");
            const pugi::xml_attribute glyph = entry.attribute("name");
            if (code && glyph) {
                // The XML writes codes in hexadecimal, so "0x41" becomes 65. The compact dump has
                // them in decimal.
                MapKey(static_cast<std::uint32_t>(std::strtoul(code.value(), nullptr, 16)), glyph.value(), glyphCount);
            }
            // Counts entries without a code or name too, so an index is the entry's position in
            // its subtable.
            ++glyphCount;
        }
    }
    if (!found) Log::Warning("Key map not found !");
    return found;
}

void KerningTable::GenerateKerningTable(pugi::xml_node ttf) {
    // Missing nodes are empty in pugixml, so a font without one of these tables simply adds
    // nothing from it. The kern pairs go first because `AddKerningPair` asks `IsKernPair` about
    // each later pair.
    for (const pugi::xml_node pair : ttf.child("kern").child("kernsubtable").children("pair")) {
        AddKernPair(pair.attribute("l").value(), pair.attribute("r").value());
    }
    for (const pugi::xml_node lookup : ttf.child("GPOS").child("LookupList").children("Lookup")) {
        for (const pugi::xml_node pairPos : lookup.children("PairPos")) {
            switch (pairPos.attribute("Format").as_int()) {
                case 1: HandleFormat1(pairPos); break;
                case 2: HandleFormat2(pairPos); break;
                default: Log::Warning("Unknown kerning format !");
            }
        }
    }
}

void KerningTable::HandleFormat1(pugi::xml_node pairPos) {
    const ValueFormats formats(pairPos);
    std::vector<int> leftGlyphsList;
    for (const pugi::xml_node glyph : pairPos.child("Coverage").children()) {
        // Unknown glyphs stay in the list to hold their place: a `PairSet` with index 2 belongs to
        // the third covered glyph.
        leftGlyphsList.push_back(IndexOf(glyph.attribute("value").value()));
    }
    for (const pugi::xml_node pairSet : pairPos.children("PairSet")) {
        const int left = CoveredGlyph(leftGlyphsList, pairSet.attribute("index").as_int(-1));
        for (const pugi::xml_node record : pairSet.children("PairValueRecord")) {
            AddKerningPair(left, IndexOf(record.child("SecondGlyph").attribute("value").value()), formats.Read(record));
        }
    }
}

KerningTable::Classes KerningTable::AssignGlyphsToClass(pugi::xml_node definition,
                                                        const std::vector<int>& coverage) const {
    Classes classes{{0, coverage}};
    for (const pugi::xml_node entry : definition.children("ClassDef")) {
        const int glyph = IndexOf(entry.attribute("glyph").value());
        if (glyph == unknownGlyph) continue;
        // Class 0 starts as the whole coverage, and a listed glyph moves out of it. With A, B and
        // C covered and B in class 2, class 0 keeps A and C. Erasing first also prevents a double
        // entry for a glyph listed as class 0.
        std::erase(classes[0], glyph);
        classes[entry.attribute("class").as_int()].push_back(glyph);
    }
    return classes;
}

void KerningTable::HandleFormat2(pugi::xml_node pairPos) {
    std::vector<int> coverageList;
    for (const pugi::xml_node glyph : pairPos.child("Coverage").children("Glyph")) {
        const int index = IndexOf(glyph.attribute("value").value());
        if (index != unknownGlyph) coverageList.push_back(index);
    }
    const ValueFormats formats(pairPos);
    Classes lefts = AssignGlyphsToClass(pairPos.child("ClassDef1"), coverageList);
    Classes rights = AssignGlyphsToClass(pairPos.child("ClassDef2"), coverageList);
    for (const pugi::xml_node row : pairPos.children("Class1Record")) {
        for (const pugi::xml_node record : row.children("Class2Record")) {
            // A class without glyphs, or a missing index read as -1, yields an empty list here and
            // so adds no pairs.
            AddKerningPair(lefts[row.attribute("index").as_int(-1)], rights[record.attribute("index").as_int(-1)],
                           formats.Read(record));
        }
    }
}

bool KerningTable::MapKeys(Reader& reader, Platform platform) {
    bool found = false;
    for (int maps = reader.GetCount(); maps > 0; --maps) {
        const bool wanted = reader.GetInt() == static_cast<int>(platform);
        const int entries = std::max(reader.GetCount(), 0);
        for (int index = 0; index < entries; ++index) {
            const auto code = static_cast<std::uint32_t>(reader.GetInt());
            const std::string_view glyph = reader.GetString();
            // Maps for other platforms are read to their end as well, since the reader reaches the
            // next map only by passing every token.
            if (wanted) MapKey(code, glyph, index);
        }
        if (wanted) glyphCount = entries;
        found |= wanted;
    }
    if (!found) Log::Warning("Error: Key map not found !");
    return found;
}

void KerningTable::GenerateKerningTable(Reader& reader) {
    for (int pairs = reader.GetCount(); pairs > 0; --pairs) {
        // Read into a variable first, because the order in which arguments are evaluated is
        // unspecified and the left name must come off the text first.
        const std::string_view left = reader.GetString();
        AddKernPair(left, reader.GetString());
    }
    for (int subtables = reader.GetCount(); subtables > 0; --subtables) {
        switch (reader.GetInt()) {
            case 1: HandleFormat1(reader); break;
            case 2: HandleFormat2(reader); break;
            default: Log::Warning("Unknown kerning format !");
        }
    }
}

void KerningTable::HandleFormat1(Reader& reader) {
    std::vector<int> leftGlyphsList;
    for (int glyphs = reader.GetCount(); glyphs > 0; --glyphs) leftGlyphsList.push_back(IndexOf(reader.GetString()));
    const ValueFormats formats(reader);
    const int pairSets = reader.GetCount();
    for (int pairSet = 0; pairSet < pairSets; ++pairSet) {
        for (int records = reader.GetCount(); records > 0; --records) {
            // Taken before the call for the same reason: the name precedes its advances. The left
            // glyph follows from the position of the pair set, which carries no index of its own.
            const int right = IndexOf(reader.GetString());
            AddKerningPair(CoveredGlyph(leftGlyphsList, pairSet), right, formats.Read(reader));
        }
    }
}

KerningTable::Classes KerningTable::ReadClass(Reader& reader) const {
    Classes classes;
    const int classCount = reader.GetCount();
    for (int index = 0; index < classCount; ++index) {
        // Class 0 is spelled out here like the others, not derived from a coverage. Unknown names
        // stay in the lists until `AddKerningPair` rejects them.
        for (int glyphs = reader.GetCount(); glyphs > 0; --glyphs)
            classes[index].push_back(IndexOf(reader.GetString()));
    }
    return classes;
}

void KerningTable::HandleFormat2(Reader& reader) {
    Classes lefts = ReadClass(reader);
    Classes rights = ReadClass(reader);
    const ValueFormats formats(reader);
    const int rows = reader.GetCount();
    // Rows and columns are numbered by position, and a record's advances are read even if its
    // classes are empty, to keep the reader in step.
    for (int row = 0; row < rows; ++row) {
        const int columns = reader.GetCount();
        for (int column = 0; column < columns; ++column)
            AddKerningPair(lefts[row], rights[column], formats.Read(reader));
    }
}

const KerningTable* KerningManager::GetKerningTable(const FontDump* file, Platform platform, Compression compression) {
    if (!file) {
        Log::Warning("XML File empty !");
        return nullptr;
    }
    // The name alone is the key: the platform and compression of the first request decide the
    // table for later ones. A table that failed to load is kept too, so its dump is not parsed
    // again.
    const auto found = nameToKerningTable.find(file->name);
    return found != nameToKerningTable.end() ? &found->second : &AddKerningTable(*file, platform, compression);
}

const KerningTable& KerningManager::AddKerningTable(const FontDump& file, Platform platform, Compression compression) {
    return nameToKerningTable.try_emplace(file.name, &file, platform, compression).first->second;
}

}  // namespace vantel::kerning
