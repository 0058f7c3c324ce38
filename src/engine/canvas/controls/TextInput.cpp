/*
 * Keeps the text as whole code points with a caret index between them, and writes it to the text
 * component through Show. While focused, OnFrame applies the frame's typed keys and strings in
 * order, reports a change once at most, and then checks whether the focus ends. SetText and typing
 * share Insert, so both pass the same limit and filters.
 */
#include "engine/canvas/controls/TextInput.h"

#include <algorithm>

#include "engine/canvas/Canvases.h"
#include "engine/canvas/Text.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr double blinkSeconds = 1;

}  // namespace

std::string TextInput::GetText() const {
    return EncodeUtf8(characters);
}

void TextInput::SetText(std::string_view text) {
    const std::u32string before = std::exchange(characters, {});
    caretIndex = 0;
    Insert(text);
    Show();
    if (characters != before) onValueChanged(GetText());
}

void TextInput::Focus() {
    focused = true;
    // Remembered because the press that focuses is still among this frame's touches, and OnFrame
    // would otherwise take it for a press elsewhere.
    focusFrame = Time::Frame();
    caretIndex = characters.size();
    Show();
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!CanBeUsed()) return;
    Focus();
    const auto point = Canvases::ScreenToLocal(textComponent->Host(), event.position);
    if (!point) return;
    // Focus has put the caret at the end; from there it walks left while the place before is no
    // farther. With places at 0, 10 and 20, a press at 12 goes from 20 to 10 and stops.
    const auto distance = [&](size_t index) {
        return std::abs(textComponent->CaretRect(static_cast<int>(index)).min.x - point->x);
    };
    while (caretIndex > 0 && distance(caretIndex - 1) <= distance(caretIndex)) --caretIndex;
    Show();
}

void TextInput::OnEnable() {
    Control::OnEnable();
    Show();
}

void TextInput::OnDisable() {
    Control::OnDisable();
    focused = false;
}

void TextInput::OnFrame() {
    if (!focused) return;
    const std::u32string before = characters;
    for (const auto& typed : Input::Typed()) {
        if (const Key* key = std::get_if<Key>(&typed)) {
            Press(*key);
        } else {
            Insert(std::get<std::string>(typed));
        }
        Show();
    }
    if (characters != before) onValueChanged(GetText());
    // Show restarts the blink, so the caret stays lit for half a second after each key.
    if (caret) caret->SetActive(std::fmod(Time::Unscaled() - caretMovedAt, blinkSeconds) < blinkSeconds / 2);

    const bool pressedElsewhere =
        focusFrame != Time::Frame() && std::ranges::count(Input::Touches(), Touch::Phase::Began, &Touch::phase) > 0;
    if (pressedElsewhere || Input::WasPressed(Key::Enter) || Input::WasPressed(Key::Escape) || !CanBeUsed()) Blur();
}

void TextInput::Press(Key key) {
    if (key == Key::Backspace && caretIndex > 0) characters.erase(--caretIndex, 1);
    // At the end of the text the index equals the size, where erase removes nothing.
    if (key == Key::Delete) characters.erase(caretIndex, 1);
    if (key == Key::Left && caretIndex > 0) --caretIndex;
    if (key == Key::Right && caretIndex < characters.size()) ++caretIndex;
    if (key == Key::Home) caretIndex = 0;
    if (key == Key::End) caretIndex = characters.size();
}

void TextInput::Insert(std::string_view text) {
    for (const char32_t character : DecodeUtf8(text)) {
        if (characterLimit > 0 && std::ssize(characters) >= characterLimit) break;
        const bool isDigit = character >= U'0' && character <= U'9';
        const bool isSign = character == U'-' && caretIndex == 0;
        if (character < U' ' || (integerOnly && !isDigit && !isSign)) continue;
        if (acceptsCharacter != nullptr && !acceptsCharacter(character, caretIndex)) continue;
        characters.insert(caretIndex++, 1, character);
    }
}

void TextInput::Blur() {
    // Cleared before Show, which hides the caret by it, and before onEndEdit, so that a listener
    // may focus again.
    focused = false;
    Show();
    onEndEdit(GetText());
}

void TextInput::Show() {
    textComponent->SetRichText(false);
    textComponent->SetText(GetText());
    if (placeholder) placeholder->SetActive(characters.empty());
    if (!caret) return;
    caret->SetActive(focused);
    caretMovedAt = Time::Unscaled();
    if (focused) caret->SetLocalPosition({textComponent->CaretRect(static_cast<int>(caretIndex)).Center(), 0});
}

}  // namespace engine
