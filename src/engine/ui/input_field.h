// One line of text that the player types. A click gives it the keyboard, with its text selected so that typing
// replaces it; return, or a press elsewhere, ends the edit.
#pragma once

#include <string>

#include "engine/draw/text.h"
#include "engine/ui/control.h"

namespace vorandel {

class InputField final : public Control {
public:
    InputField() { pressedScale = hoverScale = 1; }

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;
    Signal<> onSubmit;  // the edit was ended by the return key

    Text* label = nullptr;        // shows the text
    Node* placeholder = nullptr;  // where given, active while the text is empty
    int characterLimit = 64;

    const std::string& text() const { return text_; }
    // Reports a change, whoever made it.
    void SetText(std::string_view text);

    bool IsFocused() const { return focused_; }
    void Focus();

private:
    void OnCreate() override;
    void OnActivate() override { Focus(); }
    void OnUpdate() override;
    void OnDisable() override;
    void EndEdit();
    void ShowCaret();

    std::string text_;
    Node* caret_ = nullptr;
    bool focused_ = false;
    bool selected_ = false;
};

}  // namespace vorandel
