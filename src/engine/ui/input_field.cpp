/*
 * Edits a text at its end, from the keys and typed characters that Input holds for the current
 * step. OnUpdate builds the new text, SetText limits, shows and reports it, and EndEdit gives up
 * the focus. ShowCaret draws the caret, or the selection, from the state these leave behind. The
 * label must be set before OnCreate, which hangs the caret below it.
 */
#include "engine/ui/input_field.h"

#include "engine/core/utf8.h"
#include "engine/draw/image.h"
#include "engine/ui/input.h"

namespace vorandel {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 2;
constexpr float kSelectionAlpha = 0.3f;

}  // namespace

void InputField::OnCreate() {
    caret_ = &label->node().AddChild("caret");
    caret_->Add<Image>(Sprite::Solid());
    ShowCaret();
}

void InputField::SetText(std::string_view text) {
    // The limit counts code points, not bytes, so the cut can't split a character.
    const std::string limited = EncodeUtf8(DecodeUtf8(text).substr(0, characterLimit));
    if (limited == text_) return;
    label->text = text_ = limited;
    if (placeholder) placeholder->SetActive(text_.empty());
    onValueChanged.Emit(text_);
}

void InputField::Focus() {
    // A second Focus during an edit drops the selection, so typing then appends instead of
    // replacing.
    selected_ = !focused_ && !text_.empty();
    focused_ = true;
}

void InputField::OnUpdate() {
    if (!focused_) return;
    const bool erases = Input::KeyDown("backspace");
    if (erases || !Input::Typed().empty()) {
        // With "abc" selected, typing "x" gives "x"; unselected, backspace followed by "x" gives
        // "abx".
        std::u32string kept = std::exchange(selected_, false) ? U"" : DecodeUtf8(text_);
        if (erases && !kept.empty()) kept.pop_back();
        SetText(EncodeUtf8(kept) + Input::Typed());
    }
    const bool pressedElsewhere = Input::PointerDown() && Input::NodeAt(Input::PointerPosition()) != &node();
    if (Input::KeyDown("return") || pressedElsewhere || !IsInteractable()) EndEdit();
    ShowCaret();
    // Asked again because an onEndEdit handler, which has run by now, may have disabled the field.
    if (Input::KeyDown("return") && IsInteractable()) onSubmit.Emit();
}

void InputField::OnDisable() {
    Control::OnDisable();
    // Ends the edit without emitting onEndEdit.
    focused_ = false;
    ShowCaret();
}

void InputField::EndEdit() {
    focused_ = false;
    onEndEdit.Emit(text_);
}

void InputField::ShowCaret() {
    Image& mark = *caret_->Get<Image>();
    // A caret shows during the first half of each second of real time; a selection doesn't blink.
    mark.SetEnabled(focused_ && (selected_ || std::fmod(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds / 2));
    if (!mark.enabled()) return;
    const Rect ink = label->Bounds();
    mark.color = label->style.color.WithAlpha(selected_ ? kSelectionAlpha : 1);
    // Before an empty text, so that it doesn't cross the placeholder's first letter.
    const float x = text_.empty() ? ink.min.x - kCaretWidth : ink.max.x + kCaretWidth;
    caret_->position = selected_ ? ink.Centre() : Vec2{x, ink.Centre().y};
    // Over a text 100 wide the selection is 104 wide; the plain caret is 2.
    caret_->size = {(selected_ ? ink.Size().x + kCaretWidth : 0) + kCaretWidth, label->style.size * 1.1f};
}

}  // namespace vorandel
