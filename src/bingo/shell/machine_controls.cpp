/*
 * Keeps the current machine in the application's state, paired with a handle to the object that
 * owns it.
 */
#include "bingo/shell/machine_controls.h"

#include "engine/core/services.h"

namespace vorandel {
namespace {

struct CurrentControls {
    Handle<Object> owner;
    MachineControls* controls = nullptr;
};

}  // namespace

MachineControls* MachineControls::Current() {
    const auto& current = AppState<CurrentControls>();
    // The handle tells whether the owner still lives, so the plain pointer is never returned after
    // its end.
    return current.owner ? current.controls : nullptr;
}

void MachineControls::BecomeCurrent(Object& self) { AppState<CurrentControls>() = {self, this}; }

}  // namespace vorandel
