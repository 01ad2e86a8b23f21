// Fetches pictures from the web. Reached with `Service<PictureDownloads>()`.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/downloads/untrusted_picture.h"

namespace vorandel {

struct DownloadedPicture {
    // None when the bytes aren't a picture within the limits.
    static std::optional<DownloadedPicture> From(std::string_view bytes);

    Bitmap bitmap;
    // The same picture, ready for the cache.
    std::string jpeg;
};

class PictureDownloads {
public:
    // Gets none on any failure.
    using Handler = std::function<void(std::optional<DownloadedPicture>)>;

    virtual ~PictureDownloads() = default;

    virtual void Fetch(const std::string& url, Handler onEnd) = 0;
    // Runs the handlers of the downloads that have ended. The application calls it each step.
    virtual void Poll() = 0;
};

}  // namespace vorandel
