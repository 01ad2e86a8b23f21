/*
 * Passes each fetched body through a queue to a background decoder. `Poll` drives it all and runs
 * the handlers on its caller's thread.
 */
#include "platform/downloads/web_downloads.h"

namespace vorandel {
namespace {

constexpr int kHttpOk = 200;

}  // namespace

WebDownloads::WebDownloads(std::chrono::milliseconds timeout)
    : http_({.timeout = timeout, .maxResponseBytes = kMaxBytes, .allowPlainHttp = true}) {}

void WebDownloads::Fetch(const std::string& url, Handler onEnd) {
    http_.Send({.url = url}, [this, onEnd = std::move(onEnd)](const HttpResponse& response) {
        if (response.status == kHttpOk) {
            arrivals_.push_back({response.body, onEnd});
        } else {
            onEnd(std::nullopt);
        }
    });
}

void WebDownloads::Poll() {
    http_.Poll();
    // A wait of zero only asks, so a slow picture never holds up the caller.
    if (decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        const Handler onEnd = std::move(arrivals_.front().onEnd);
        arrivals_.pop_front();
        onEnd(decoding_.get());
    }
    if (!decoding_.valid() && !arrivals_.empty()) {
        // The entry stays in front without its bytes, keeping the handler until the result is in.
        decoding_ = std::async(std::launch::async, DownloadedPicture::From, std::move(arrivals_.front().bytes));
    }
}

}  // namespace vorandel
