/*
 * Posts each call as JSON to the service and hands the reply either the body of the response or an
 * error envelope. The kind of call decides both the path and the header that carries the
 * credential.
 */
#include "platform/backend/https_transport.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace vorandel {

std::string HttpsTransport::ServiceUrl(const std::string& titleId) {
    // Takes an unsigned char because std::isalnum is undefined for negative values.
    if (titleId.empty() || !std::ranges::all_of(titleId, [](unsigned char each) { return std::isalnum(each); })) {
        throw std::invalid_argument("the title identifier must be letters and digits only: " + titleId);
    }
    return "https://" + titleId + ".playfabapi.com";
}

HttpsTransport::HttpsTransport(std::string serviceUrl, HttpOptions options)
    : serviceUrl_(std::move(serviceUrl)), http_(std::move(options)) {}

void HttpsTransport::Send(BackendRequest request, Reply reply) {
    const bool entity = IsEntityCall(request.call);
    HttpRequest post{.url = serviceUrl_ + (entity ? "/Profile/" : "/Client/") + request.call,
                     .headers = {"Content-Type: application/json"},
                     .body = std::move(request.body)};
    if (!request.credential.empty()) {
        post.headers.push_back((entity ? "X-EntityToken: " : "X-Authorization: ") + request.credential);
    }
    http_.Send(std::move(post), [reply = std::move(reply)](const HttpResponse& response) {
        // Status 0 is treated as no response, and its error text is wrapped in an envelope. Any
        // other status passes the body on unchanged, error statuses included.
        reply(response.status != 0 ? response.body : ErrorEnvelope(BackendErrorCode::ConnectionError, response.error));
    });
}

}  // namespace vorandel
