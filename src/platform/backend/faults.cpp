/*
 * Stands between the game and another transport and passes requests on, unless it is offline or a
 * fault strikes them. Send picks at most one fault per request and turns it into actions on a
 * schedule kept by device uptime. Poll runs those that are due, so delays and made-up failures
 * only happen while it is being called.
 */
#include "platform/backend/faults.h"

namespace vorandel {

BackendFaults::BackendFaults(std::unique_ptr<BackendTransport> transport, const Device& device)
    : transport_(std::move(transport)), device_(device) {}

void BackendFaults::Clear() {
    faults_.clear();
    offline_ = false;
}

void BackendFaults::Send(BackendRequest request, Reply reply) {
    using enum BackendErrorCode;
    // Comes before TakeFault, so requests made offline don't use up a fault's count.
    if (offline_) return FailAfter({}, std::move(reply), ConnectionError, "No connection");
    if (tamper) {
        // The function is copied into the reply, so changing `tamper` later doesn't affect
        // requests already sent.
        reply = [tamper = tamper, call = request.call, reply](const std::string& text) { reply(tamper(call, text)); };
    }

    const std::optional<Fault> fault = TakeFault(request.call);
    if (!fault) return transport_->Send(std::move(request), std::move(reply));

    const TimeSpan delay = FromSeconds(fault->seconds);
    switch (fault->kind) {
        case FaultKind::Fail: return FailAfter({}, std::move(reply), ServiceUnavailable, "The service is unavailable");
        case FaultKind::Delay: return After(delay, [this, request, reply] { transport_->Send(request, reply); });
        case FaultKind::SlowAnswer:
            return transport_->Send(std::move(request), [this, delay, reply](const std::string& envelope) {
                After(delay, [reply, envelope] { reply(envelope); });
            });
        // The request still reaches the service, but its answer is dropped; falling through then
        // reports the timeout.
        case FaultKind::LostAnswer: transport_->Send(std::move(request), [](const std::string&) {}); [[fallthrough]];
        case FaultKind::Silence: return FailAfter(kTimeout, std::move(reply), ConnectionError, "Timeout was reached");
    }
}

void BackendFaults::Poll() {
    // Due actions are moved out before any runs, because an action may send again and add to the
    // schedule. What it adds waits for a later Poll.
    std::vector<std::function<void()>> due;
    while (!scheduled_.empty() && scheduled_.begin()->first <= device_.Uptime()) {
        due.push_back(std::move(scheduled_.extract(scheduled_.begin()).mapped()));
    }
    transport_->Poll();
    for (const auto& action : due) action();
}

std::optional<Fault> BackendFaults::TakeFault(const std::string& call) {
    std::erase_if(faults_, [](const Fault& fault) { return fault.times == 0; });
    // Searches from the newest. A count of 2 strikes two requests, reaches 0 and is erased at the
    // next call; a negative count never runs down.
    for (auto fault = faults_.rbegin(); fault != faults_.rend(); ++fault) {
        if (fault->call != call && fault->call != Fault::kEveryCall) continue;
        if (fault->times > 0) --fault->times;
        return *fault;
    }
    return std::nullopt;
}

void BackendFaults::After(TimeSpan delay, std::function<void()> action) {
    scheduled_.emplace(device_.Uptime() + delay, std::move(action));
}

void BackendFaults::FailAfter(TimeSpan delay, Reply reply, BackendErrorCode code, const std::string& message) {
    After(delay, [reply = std::move(reply), envelope = ErrorEnvelope(code, message)] { reply(envelope); });
}

}  // namespace vorandel
