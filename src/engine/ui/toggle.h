// A control that is on or off; a click flips it.
#pragma once

#include "engine/ui/control.h"

namespace vorandel {

class Toggle final : public Control {
public:
    Signal<bool> onValueChanged;

    // Each, where given, is active only in its state.
    Node* onGraphic = nullptr;
    Node* offGraphic = nullptr;

    bool isOn() const { return isOn_; }

    // Reports a change, whoever made it.
    void SetIsOn(bool on) {
        if (on == isOn_) return;
        SetIsOnWithoutNotify(on);
        onValueChanged.Emit(on);
    }

    void SetIsOnWithoutNotify(bool on) {
        isOn_ = on;
        if (onGraphic) onGraphic->SetActive(on);
        if (offGraphic) offGraphic->SetActive(!on);
    }

private:
    void OnCreate() override { SetIsOnWithoutNotify(isOn_); }
    void OnActivate() override { SetIsOn(!isOn_); }

    bool isOn_ = false;
};

}  // namespace vorandel
