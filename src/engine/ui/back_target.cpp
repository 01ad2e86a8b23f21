/*
 * Turns a back signal into a button's click, testing interactability at each press, not when
 * connecting.
 */
#include "engine/ui/back_target.h"

#include "engine/ui/button.h"

namespace vorandel {

void PressOnBack(Button& button) {
    button.node().GetOrAdd<BackTarget>().onBack.Connect(button, [&button] {
        if (button.IsInteractable()) button.onClick.Emit();
    });
}

}  // namespace vorandel
