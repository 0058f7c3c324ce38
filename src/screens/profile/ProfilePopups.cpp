/*
 * Runs two pop-ups: one sends a new name to the player manager, the other links the Facebook
 * account and reports back to its opener. Both dismiss themselves when done.
 */
#include "screens/profile/ProfilePopups.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/TextInput.h"
#include "engine/text/Characters.h"
#include "meta/Popups.h"
#include "meta/player/PlayerManager.h"
#include "platform/social/FacebookManager.h"
#include "ui/texts/Localizer.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

// A space is refused only at the start of a name. The listed symbols are ones Unicode does not
// class as punctuation, so they need naming here. As "<" is among them, names go through
// LiteralName before they are shown.
bool FitsInName(char32_t character, size_t position) {
    constexpr std::u32string_view allowedSymbols = U"$+<=>^|~";
    if (character == U' ') return position > 0;
    return IsLetterOrDigit(character) || IsPunctuation(character) ||
           allowedSymbols.find(character) != std::u32string_view::npos;
}

}  // namespace

void ChangeNameWindow::Open() {
    Manager::m.windowManager->Push<ChangeNameWindow>();
}

void ChangeNameWindow::OnCreate() {
    sendButton->SetOnClick(this, &ChangeNameWindow::Send);
    input->acceptsCharacter = &FitsInName;
    input->Focus();
}

void ChangeNameWindow::OnFrame() {
    // Checked on every frame, so the button follows the text as it is typed and an empty name
    // cannot be sent.
    sendButton->SetInteractable(!input->GetText().empty());
    lengthLabel->SetText(input->CharacterCount() < input->CharacterLimit() ? "change_name_length" : "change_name_full",
                         input->CharacterCount(), input->CharacterLimit());
}

void ChangeNameWindow::Send() {
    Manager::m.playerManager->ChangeName(input->GetText());
    meta::Dismiss(this);
}

void DownloadAvatarWindow::Setup(Callback<> onDownload) {
    okButton->SetOnClick(this, [this, onDownload] {
        // Stops a second click from starting another connection while the first is under way.
        okButton->SetInteractable(false);
        Manager::m.facebookManager->ConnectWithFacebook({this, [this, onDownload] {
                                                             onDownload();
                                                             meta::Dismiss(this);
                                                         }});
    });
}

}  // namespace vantel
