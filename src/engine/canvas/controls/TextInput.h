#pragma once

#include <string>

#include "engine/canvas/controls/Control.h"
#include "engine/system/RawInput.h"

namespace engine {

class Text;

/// One line of text that the player types. It takes the keyboard at a press, and gives it up at Enter, at Escape and at
/// a press anywhere else.
class TextInput : public Control {
public:
    std::string GetText() const;
    void SetText(std::string_view text);
    /// In characters; 0 for none.
    void SetCharacterLimit(int limit) { characterLimit = limit; }
    int CharacterLimit() const { return characterLimit; }
    /// In characters, not bytes.
    int CharacterCount() const { return static_cast<int>(characters.size()); }

    bool IsFocused() const { return focused; }
    void Focus();

    void OnPointerDown(const PointerEvent& event) override;

    /// Asked about each character, with the place where it would go; one that it refuses is dropped.
    bool (*acceptsCharacter)(char32_t character, size_t position) = nullptr;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Press(Key key);
    void Insert(std::string_view text);
    void Blur();
    void Show();

    Ref<Text> textComponent;
    /// Active while the text is empty.
    Ref<SceneObject> placeholder;
    /// A child of the text's object.
    Ref<SceneObject> caret;
    int characterLimit = 0;
    bool integerOnly = false;

    std::u32string characters;
    size_t caretIndex = 0;
    double caretMovedAt = 0;
    uint64_t focusFrame = 0;
    bool focused = false;

    VANTEL_FIELDS(TextInput, Control, textComponent, placeholder, caret, characterLimit, integerOnly);
};

}  // namespace engine
