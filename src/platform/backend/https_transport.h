// The way to the live service.
#pragma once

#include "platform/backend/transport.h"
#include "platform/http_client.h"

namespace vorandel {

class HttpsTransport : public BackendTransport {
public:
    // Throws unless the identifier is letters and digits, since it becomes part of a host name.
    static std::string ServiceUrl(const std::string& titleId);

    explicit HttpsTransport(std::string serviceUrl, HttpOptions options = {});

    void Send(BackendRequest request, Reply reply) override;
    void Poll() override { http_.Poll(); }
    bool IsReachable() const override { return HasNetworkLink(); }

private:
    std::string serviceUrl_;
    HttpClient http_;
};

}  // namespace vorandel
