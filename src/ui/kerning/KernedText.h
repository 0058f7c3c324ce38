#pragma once

#include <memory>

#include "core/Vantel.h"
#include "engine/canvas/Text.h"
#include "ui/kerning/KerningTable.h"

namespace vantel {

/// A settings asset that names a font and the dump of its tables.
struct PairAsset {
    std::string fontFile;
    std::shared_ptr<kerning::FontDump> XMLFile;
    kerning::Platform platform = kerning::Platform::Windows;
    kerning::Compression compression = kerning::Compression::None;

    VANTEL_RECORD(PairAsset, fontFile, XMLFile, platform, compression);
};

/// A text that is kerned by a font's dump, in place of the font's own kerning.
class KernedText : public Text {
public:
    static constexpr std::wstring_view supportedTagRegexPatterns =
        L"<b>|</b>|<i>|</i>|<size=.*?>|</size>|<color=.*?>|</color>|<material=.*?>|</material>";

    const std::shared_ptr<PairAsset>& GetPairAsset() const { return pairAsset; }
    /// The text takes the asset's font too.
    void SetPairAsset(std::shared_ptr<PairAsset> value) { Change(pairAsset, std::move(value)); }
    bool UseKerning() const { return useKerning; }
    void SetUseKerning(bool value) { Change(useKerning, value); }
    bool UsingRichText() const { return usingRichText; }
    void SetUsingRichText(bool value) { Change(usingRichText, value); }
    float KerningScaleFactor() const { return kerningScaleFactor; }
    void SetKerningScaleFactor(float value) { Change(kerningScaleFactor, value); }

    void OnFieldsChanged() override;

private:
    bool UsesFontKerning() const override { return false; }
    void AdjustGlyphs(TextLayout& glyphs) override;
    /// How far to move each character of the text as it is written, tags included.
    std::vector<float> Kern(float baseSize) const;

    const kerning::KerningTable* kerningTable = nullptr;
    std::shared_ptr<PairAsset> pairAsset;
    bool useKerning = true;
    bool usingRichText = true;
    float kerningScaleFactor = 1.6f;

    VANTEL_FIELDS(KernedText, Text, pairAsset, useKerning, usingRichText, kerningScaleFactor);
};

}  // namespace vantel
