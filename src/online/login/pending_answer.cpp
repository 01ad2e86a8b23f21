/*
 * Settles an answer through its receivers, or by a time limit that a routine checks once a frame.
 */
#include "online/login/pending_answer.h"

#include "engine/scene/time.h"

namespace vorandel {

void PendingAnswer::Receiver::operator()(const std::string& text) const {
    if (!answer || answer->IsSettled()) return;
    answer->succeeded_ = succeeds;
    answer->text_ = text;
}

Routine PendingAnswer::Waiting(float timeout, const char* timeoutText) {
    const double start = Time::Now();
    while (!IsSettled() && (timeout == kNoTimeout || Time::Now() - start <= timeout)) co_await NextFrame();
    // Changes nothing if an answer came first, since a receiver ignores a settled one.
    OnFailure()(timeoutText);
}

}  // namespace vorandel
