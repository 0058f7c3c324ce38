/*
 * Turns a name into a fuzz target that feeds one input to one of the program's readers: frames,
 * handshakes, content, patches, texts or font dumps. Attempt makes the refusals a reader may give
 * into an empty result, while Require throws when a promise about an accepted input is broken.
 * Exceptions that Attempt does not expect, and those of Require, leave Run. Apart from the
 * messages target, which has its own maker, the targets are plain functions wrapped in
 * StatelessTarget.
 */
#include "fuzz/FuzzTarget.h"

#include <cmath>
#include <map>

#include "core/Vantel.h"
#include "core/content/ContentModel.h"
#include "core/content/json/Json.h"
#include "core/content/json/JsonPatch.h"
#include "engine/base/Format.h"
#include "engine/text/TextLayout.h"
#include "fuzz/MessagesTarget.h"
#include "messages/MessageCodeMap.h"
#include "net/transport/FrameCodec.h"
#include "net/transport/Handshake.h"
#include "server/transport/HttpHead.h"
#include "ui/kerning/KerningTable.h"

namespace vantel::fuzz {
namespace {

void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
}

/// What the reader gives; nothing if it refuses the input in the way that its callers expect.
template <class Refusal = std::exception>
auto Attempt(const auto& read) -> std::optional<decltype(read())> {
    // Only Refusal is caught. ReadFrames narrows it to ProtocolError, so a std::out_of_range from
    // Decode, say, would pass through, whereas the default takes any standard exception as a
    // refusal.
    try {
        return read();
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

void ReadFrames(std::string_view stream) {
    for (size_t read = 0;; stream.remove_prefix(read)) {
        // Decode itself gives an optional, so value_or folds the two layers into one: a refusal
        // and an empty result both end the loop.
        const auto frame =
            Attempt<ProtocolError>([&] { return FrameCodec::Decode(stream, read); }).value_or(std::nullopt);
        if (!frame) return;
        Require(FrameCodec::Encode(*frame) == stream.substr(0, read), "a frame is written as it was read");
        const auto message =
            Attempt<std::runtime_error>([&] { return MessageCodeMap::Decode(frame->code, frame->payload); });
        if (message) LogText(**message);
    }
}

/// The bytes as the client reads a response, and as the server reads requests.
void ReadHandshake(std::string_view bytes) {
    using handshake::Outcome;
    Require(Outcome::Classify(bytes).session.find('\n') == std::string::npos,
            "a session id cannot add a line to the next request");

    std::string received(bytes);
    // Runs until no further head is given, so several requests in one input are read; it relies on
    // Take removing what it has read from `received`.
    while (const auto head = Attempt([&] { return server::HttpHead::Take(received); }).value_or(std::nullopt)) {
        Require(head->Path().size() + head->Parameter("lang").size() <= head->target.size(),
                "both are parts of the target");
    }
}

void ReadContent(std::string_view json) {
    Attempt([&] { return ContentModel::Parse(json); });
}

/// The first line is the document, and the rest the patch.
void ApplyPatch(std::string_view input) {
    // Without a newline find() gives npos, which min turns into the size, so the patch is empty.
    // With one, the newline itself stays at the front of the patch.
    const size_t lineEnd = std::min(input.find('\n'), input.size());
    const auto patched = Attempt([&] { return JsonPatch::Patch(input.substr(0, lineEnd), input.substr(lineEnd)); });
    if (patched) Require(Json::accept(*patched), "a patched document is JSON");
}

/// The road of a downloaded text: its placeholders are filled, its tags read, and it is laid out.
void ShowText(std::string_view format) {
    // A refused format is shown as it came, so the layout is tried on it all the same.
    const std::string text =
        Attempt<FormatError>([&] {
            return Format(format, 1234567, -0.256f, 1e300, "<b>name", std::numeric_limits<int64_t>::min(), NAN);
        }).value_or(std::string(format));

    const ShapedText shaped(RichText::Parse(text, 32), Font::Named("regular"));
    for (const TextBox& box :
         {TextBox(), TextBox{.size = {200, 90}, .alignment{0.5f}, .minFontSize = 12, .ellipsis = true},
          TextBox{.size = {1, 1}, .wrap = false, .ellipsis = true}}) {
        const TextLayout layout = shaped.Arrange(box);
        for (const PlacedGlyph& glyph : layout.glyphs) {
            // One test covers three values, since an infinity or NaN among them cannot add up to a
            // finite sum.
            Require(std::isfinite(glyph.pen.x + glyph.pen.y + glyph.size), "a glyph has a place and a size");
            Require(glyph.line < std::ssize(layout.lines) && glyph.style < std::ssize(shaped.Source().styles),
                    "a glyph has a line and a style");
        }
    }
}

void ReadFontDump(std::string_view text) {
    using namespace kerning;
    const FontDump dump{"dump", std::string(text)};
    for (const Compression form : {Compression::Regular, Compression::Super}) {
        const KerningTable table(&dump, kerning::Platform::Windows, form);
        // The literal's closing zero is part of the range, so each side runs over five characters
        // and each table is asked for 25 pairs.
        for (const char32_t left : U"AVTo") {
            for (const char32_t right : U"AVTo") table.GetKerningPair(left, right);
        }
    }
}

/// A target that keeps nothing from one input to the next.
class StatelessTarget : public FuzzTarget {
public:
    using Function = void (*)(std::string_view);

    explicit StatelessTarget(Function function) : read(function) {}
    void Run(std::string_view input) override { read(input); }

private:
    Function read;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeTarget(std::string_view name) {
    if (name == "messages") return MakeMessagesTarget();
    const std::map<std::string_view, StatelessTarget::Function> readers{
        {"frames", ReadFrames}, {"handshake", ReadHandshake}, {"content", ReadContent},
        {"patch", ApplyPatch},  {"text", ShowText},           {"fonts", ReadFontDump}};
    // An unknown name makes at() throw std::out_of_range.
    return std::make_unique<StatelessTarget>(readers.at(name));
}

}  // namespace vantel::fuzz
