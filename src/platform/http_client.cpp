/*
 * Carries web requests on one worker thread through a curl multi handle and hands the answers back
 * on the thread that polls. `Send` puts a configured transfer in `waiting_`; the worker moves it
 * to `running_`, lets curl drive it, then moves it to `ended_` with its status or error filled in.
 * `Poll` empties that last list and calls the handlers, so no handler runs on the worker. A mutex
 * guards the two lists that both threads touch. Destruction joins the worker before it frees the
 * transfers.
 */
#include "platform/http_client.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace vorandel {
namespace {

constexpr int kIdleWaitMs = 1000;
constexpr long kMaxRedirections = 5;

// Members are destroyed in reverse order, so the curl handle goes before the header list and the
// request body that it points to.
struct Transfer {
    HttpRequest request;
    HttpClient::Handler onResponse;
    std::size_t maxResponseBytes;
    HttpResponse response;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
};

// Taking fewer bytes than were offered makes curl end the transfer with an error.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* receiver) {
    auto& transfer = *static_cast<Transfer*>(receiver);
    // With the default limit of 8388608 bytes and 8380000 held, a piece of 16384 would make
    // 8396384 and is refused. A body of exactly the limit still passes.
    if (transfer.response.body.size() + count > transfer.maxResponseBytes) return 0;
    transfer.response.body.append(bytes, count);
    return count;
}

void Configure(Transfer& transfer, const HttpOptions& options) {
    CURL* easy = transfer.easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, transfer.request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, options.allowPlainHttp ? "http,https" : "https");
    // Keeps curl from using signals for its timeouts, which don't mix with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    if (!options.authoritiesFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options.authoritiesFile.c_str());

    for (const std::string& header : transfer.request.headers) {
        // A line break would start another header.
        if (header.find_first_of("\r\n") != std::string::npos) continue;
        // Appending returns the head of the list, so ownership is let go before the call and taken
        // back after it.
        transfer.headers.reset(curl_slist_append(transfer.headers.release(), header.c_str()));
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());

    if (const auto& body = transfer.request.body) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        // Curl keeps this pointer and copies nothing, so the body must stay in the transfer until
        // the end. The explicit size lets it hold zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body->c_str());
    } else {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirections);
    }
}

// An HTTP failure such as 404 is still a whole answer to curl: it gives status 404 and an empty
// `error`.
void Conclude(Transfer& transfer, CURLcode result) {
    if (result != CURLE_OK) {
        // Replaces the whole response, so a body that came in part is dropped and the status is 0.
        transfer.response = {.error = curl_easy_strerror(result)};
        return;
    }
    long status = 0;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    transfer.response.status = static_cast<int>(status);
}

}  // namespace

// A transfer is spliced from list to list, so it never moves in memory and belongs to one thread at a time.
class HttpClient::Worker {
public:
    explicit Worker(HttpOptions options) : options_(std::move(options)) {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
        if (!multi_) throw std::runtime_error("Can't start the HTTPS client");
        thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    ~Worker() {
        thread_.request_stop();
        // Ends the worker's wait at once; otherwise joining could take up to `kIdleWaitMs`.
        curl_multi_wakeup(multi_);
        thread_.join();
        // Easy handles must leave the multi handle before they are cleaned up, and both must be
        // gone before curl's global cleanup. Hence the lists are cleared here by hand.
        for (Transfer& transfer : running_) curl_multi_remove_handle(multi_, transfer.easy.get());
        waiting_.clear();
        running_.clear();
        ended_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void Add(HttpRequest request, Handler onResponse) {
        const std::lock_guard lock(mutex_);
        waiting_.push_back({std::move(request), std::move(onResponse), options_.maxResponseBytes});
        // Configured in its final place, since curl is given the transfer's address, and under the
        // lock, so that the worker can't take it half set up.
        Configure(waiting_.back(), options_);
        curl_multi_wakeup(multi_);
    }

    std::list<Transfer> TakeEnded() {
        const std::lock_guard lock(mutex_);
        // Handlers then run without the lock, so one of them may call `Send`.
        return std::exchange(ended_, {});
    }

private:
    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            StartWaiting();
            int count = 0;
            curl_multi_perform(multi_, &count);
            // Removing a handle makes its message invalid, so `End` gets the handle and the result
            // by value.
            while (const CURLMsg* done = curl_multi_info_read(multi_, &count))
                End(done->easy_handle, done->data.result);
            // Returns early on network activity or a wakeup, even one sent just before the wait
            // began.
            curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
        }
    }

    void StartWaiting() {
        const std::lock_guard lock(mutex_);
        for (Transfer& transfer : waiting_) curl_multi_add_handle(multi_, transfer.easy.get());
        running_.splice(running_.end(), waiting_);
    }

    void End(CURL* easy, CURLcode result) {
        curl_multi_remove_handle(multi_, easy);
        const auto transfer = std::ranges::find(running_, easy, [](const Transfer& each) { return each.easy.get(); });
        Conclude(*transfer, result);
        const std::lock_guard lock(mutex_);
        ended_.splice(ended_.end(), running_, transfer);
    }

    const HttpOptions options_;
    CURLM* multi_ = nullptr;
    // Touched by the worker alone until it has been joined, so it needs no lock.
    std::list<Transfer> running_;
    std::mutex mutex_;  // guards the two lists below
    std::list<Transfer> waiting_;
    std::list<Transfer> ended_;
    std::jthread thread_;
};

HttpClient::HttpClient(HttpOptions options) : worker_(std::make_unique<Worker>(std::move(options))) {}

HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, Handler onResponse) {
    worker_->Add(std::move(request), std::move(onResponse));
}

void HttpClient::Poll() {
    for (const Transfer& transfer : worker_->TakeEnded()) transfer.onResponse(transfer.response);
}

bool HasNetworkLink() {
    ifaddrs* first = nullptr;
    // Not knowing is no reason to stop the game; the requests will tell.
    if (getifaddrs(&first) != 0) return true;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, &freeifaddrs);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        if ((each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

}  // namespace vorandel
