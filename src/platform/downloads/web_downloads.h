// Real picture downloads over http(s), limited in bytes and time, fetched and decoded off the game's thread.
#pragma once

#include <chrono>
#include <deque>
#include <future>

#include "platform/downloads/picture_downloads.h"
#include "platform/http_client.h"

namespace vorandel {

class WebDownloads : public PictureDownloads {
public:
    static constexpr std::size_t kMaxBytes = 4 << 20;
    static constexpr std::chrono::seconds kTimeout{20};

    explicit WebDownloads(std::chrono::milliseconds timeout = kTimeout);

    void Fetch(const std::string& url, Handler onEnd) override;
    void Poll() override;

private:
    struct Arrival {
        std::string bytes;
        Handler onEnd;
    };

    HttpClient http_;
    // One picture is decoded at a time: the first of these, whose bytes `decoding_` has taken.
    std::deque<Arrival> arrivals_;
    std::future<std::optional<DownloadedPicture>> decoding_;
};

}  // namespace vorandel
