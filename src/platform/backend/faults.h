// Trouble on demand between the game and its backend, for tests and the lab. Reached with `Service<BackendFaults>()`.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/transport.h"
#include "platform/device.h"

namespace vorandel {

enum class FaultKind {
    Fail,        // refused by the service
    Silence,     // never arrives, and times out
    Delay,       // arrives late
    SlowAnswer,  // carried out at once, answered late
    LostAnswer,  // carried out, but times out all the same
};

struct Fault {
    static constexpr const char* kEveryCall = "*";
    static constexpr int kUntilCleared = -1;

    FaultKind kind;
    std::string call = kEveryCall;
    // How late, for the two kinds that are.
    double seconds = 0;
    // How many requests it strikes.
    int times = kUntilCleared;
};

class BackendFaults : public BackendTransport {
public:
    static constexpr std::chrono::seconds kTimeout{30};

    BackendFaults(std::unique_ptr<BackendTransport> transport, const Device& device);

    // A request is struck by the newest fault that names its call.
    void Add(Fault fault) { faults_.push_back(std::move(fault)); }
    // While offline, the network is unreachable and every request fails at once.
    void SetOffline(bool offline) { offline_ = offline; }
    // Requests already struck stay so.
    void Clear();

    void Send(BackendRequest request, Reply reply) override;
    void Poll() override;
    bool IsReachable() const override { return !offline_ && transport_->IsReachable(); }

    // While set, what the service answers to a call reaches the game as this rewrites it.
    std::function<std::string(const std::string& call, std::string envelope)> tamper;

private:
    std::optional<Fault> TakeFault(const std::string& call);
    void After(TimeSpan delay, std::function<void()> action);
    void FailAfter(TimeSpan delay, Reply reply, BackendErrorCode code, const std::string& message);

    std::unique_ptr<BackendTransport> transport_;
    const Device& device_;
    std::vector<Fault> faults_;
    bool offline_ = false;
    // By the uptime at which each is due.
    std::multimap<TimeSpan, std::function<void()>> scheduled_;
};

}  // namespace vorandel
