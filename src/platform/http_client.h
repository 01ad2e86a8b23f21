// HTTPS requests, carried out on a worker thread with certificates verified and a time limit. Answers wait until the
// game thread collects them with `Poll`.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorandel {

struct HttpRequest {
    std::string url;
    // Each as "Name: value".
    std::vector<std::string> headers;
    // With a body the request is a POST, without one a GET. Only a GET follows redirections.
    std::optional<std::string> body;
};

struct HttpResponse {
    // 0 when no whole answer came; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;
};

struct HttpOptions {
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    std::size_t maxResponseBytes = 8 << 20;
    // Trusts the authorities in this file in place of the system's.
    std::string authoritiesFile;
    // Only for what is neither secret nor trusted, such as pictures.
    bool allowPlainHttp = false;
};

class HttpClient {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    explicit HttpClient(HttpOptions options = {});
    // Abandons what is under way; no handler runs.
    ~HttpClient();

    void Send(HttpRequest request, Handler onResponse);
    // Runs the handlers of the requests that have ended.
    void Poll();

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

// Whether any network interface other than the loopback is up.
bool HasNetworkLink();

}  // namespace vorandel
