// How a request reaches the backend and its answer comes back.
#pragma once

#include <functional>
#include <string>

#include "platform/backend/protocol.h"

namespace vorandel {

class BackendTransport {
public:
    // Receives the answer in its envelope. A request that gets no answer ends with a `ConnectionError` envelope.
    using Reply = std::function<void(const std::string& envelope)>;

    virtual ~BackendTransport() = default;

    // Never replies before it returns.
    virtual void Send(BackendRequest request, Reply reply) = 0;
    // Hands over the answers that have come. What is sent meanwhile waits for the next call.
    virtual void Poll() = 0;
    virtual bool IsReachable() const = 0;
};

}  // namespace vorandel
