/*
 * Keeps one machine's answers in the application state beside a handle to their owner, and gives
 * out a copy only while that handle still holds.
 */
#include "lobby/current_machine.h"

#include "engine/core/services.h"

namespace vorandel {
namespace {

struct Attachment {
    Handle<Object> owner;
    CurrentMachine answers;
};

}  // namespace

void CurrentMachine::Attach(Object& owner, CurrentMachine answers) {
    AppState<Attachment>() = {owner, std::move(answers)};
}

CurrentMachine CurrentMachine::Get() {
    const Attachment& attachment = AppState<Attachment>();
    return attachment.owner ? attachment.answers : CurrentMachine{};
}

}  // namespace vorandel
