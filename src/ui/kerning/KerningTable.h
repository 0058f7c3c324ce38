#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Fields.h"

namespace pugi {
class xml_node;
}

namespace vantel::kerning {

/// The platform id of a font's character map.
enum class Platform { Unicode = 0, Macintosh = 1, Windows = 3, Custom = 4 };
VANTEL_ENUM(Platform, Unicode, Macintosh, Windows, Custom);

/// The form of a dump: None and Regular are XML, Super is a stream of tokens.
enum class Compression { None, Regular, Super };
VANTEL_ENUM(Compression, None, Regular, Super);

enum class StoreMode { Array, Mixed };

/// Two glyphs, by their places in the character map.
struct KerningPair {
    int leftGlyph = 0;
    int rightGlyph = 0;

    bool operator==(const KerningPair&) const = default;
    struct Hash {
        std::size_t operator()(const KerningPair& pair) const {
            return 31 * static_cast<std::size_t>(pair.leftGlyph) + static_cast<std::size_t>(pair.rightGlyph) + 961;
        }
    };
};

/// How far a pair moves its second glyph, and what follows it. The stored values are font units.
struct KerningPairValue {
    static constexpr float scale = 0.064f;

    float XAdvance1() const { return scale * static_cast<float>(xAdvance1); }
    float XAdvance2() const { return scale * static_cast<float>(xAdvance2); }
    void SetXAdvance1(float fontUnits) { xAdvance1 = static_cast<int>(fontUnits); }
    void SetXAdvance2(float fontUnits) { xAdvance2 = static_cast<int>(fontUnits); }
    bool operator==(const KerningPairValue&) const = default;

    int xAdvance1 = 0;
    int xAdvance2 = 0;
};

/// The dump of a font's tables.
struct FontDump {
    /// assets/fonts/<name>.xml or .txt
    static std::shared_ptr<FontDump> LoadAsset(const std::string& name);

    std::string name;
    std::string text;
};

/// A cursor over tokens that white space separates. Past the end it gives 0 and "".
class Reader {
public:
    explicit Reader(std::string_view text);

    int GetInt();
    std::string_view GetString();
    /// A number of things to come, cut down to what the rest of the stream can hold.
    int GetCount();

private:
    void SkipSpace();

    std::string_view rest;
};

/// The pair kerning of one font. A dump that cannot be read leaves it empty.
class KerningTable {
public:
    KerningTable(const FontDump* file, Platform platform, Compression compression);

    void GenerateKerningFromFile(const FontDump* file, Platform platform, Compression compression);
    void ResetKerning() { ResetVariables(); }

    /// The arguments are character codes.
    KerningPairValue GetKerningPair(char32_t leftGlyph, char32_t rightGlyph) const;

    void AddKerningPair(int left, int right, KerningPairValue value);
    void AddKerningPair(std::span<const int> lefts, std::span<const int> rights, KerningPairValue value);
    /// Marks a pair of the font's legacy table; such pairs are never applied.
    void AddKernPair(KerningPair pair) { kerningPairSet.insert(pair); }
    bool IsKernPair(KerningPair pair) const { return kerningPairSet.contains(pair); }

    const std::string& Name() const { return name; }
    int Count() const { return count; }
    StoreMode Mode() const { return storeMode; }

private:
    using Classes = std::map<int, std::vector<int>>;

    void ResetVariables();
    void SetStoreMode();
    void MapKey(std::uint32_t code, std::string_view glyph, int index);
    int IndexOf(std::string_view glyph) const;
    void AddKernPair(std::string_view left, std::string_view right);

    bool MapKeys(pugi::xml_node ttf, Platform platform);
    void GenerateKerningTable(pugi::xml_node ttf);
    void HandleFormat1(pugi::xml_node pairPos);
    void HandleFormat2(pugi::xml_node pairPos);
    Classes AssignGlyphsToClass(pugi::xml_node definition, const std::vector<int>& coverage) const;

    bool MapKeys(Reader& reader, Platform platform);
    void GenerateKerningTable(Reader& reader);
    void HandleFormat1(Reader& reader);
    void HandleFormat2(Reader& reader);
    Classes ReadClass(Reader& reader) const;

    std::string name;
    std::map<std::string, int, std::less<>> keyMap;
    std::unordered_map<std::uint32_t, int> codeToIdx;
    std::vector<std::vector<KerningPairValue>> kerningTable;  ///< The dense block; rows are made on demand.
    std::vector<std::unordered_map<int, KerningPairValue>> kerningTables;
    std::unordered_set<KerningPair, KerningPair::Hash> kerningPairSet;
    int glyphCount = 0;
    int count = 0;
    StoreMode storeMode = StoreMode::Array;
};

/// Reads each dump once, and shares its table.
class KerningManager {
public:
    /// None without a file. A table that was read before is given as it is, whatever is asked for now.
    const KerningTable* GetKerningTable(const FontDump* file, Platform platform, Compression compression);

private:
    const KerningTable& AddKerningTable(const FontDump& file, Platform platform, Compression compression);

    std::map<std::string, KerningTable> nameToKerningTable;
};

}  // namespace vantel::kerning
