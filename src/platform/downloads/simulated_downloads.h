// Downloads for tests and the lab: the web holds only what was put in `files`, and answers at the next step.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/downloads/picture_downloads.h"

namespace vorandel {

class SimulatedDownloads : public PictureDownloads {
public:
    void Fetch(const std::string& url, Handler onEnd) override {
        requested.push_back(url);
        pending_.emplace_back(url, std::move(onEnd));
    }

    void Poll() override {
        for (const auto& [url, onEnd] : std::exchange(pending_, {})) {
            const auto file = files.find(url);
            onEnd(file != files.end() ? DownloadedPicture::From(file->second) : std::nullopt);
        }
    }

    // For when the application that asked is gone.
    void DropPending() { pending_.clear(); }

    // Bytes by address.
    std::map<std::string, std::string> files;
    std::vector<std::string> requested;

private:
    std::vector<std::pair<std::string, Handler>> pending_;
};

}  // namespace vorandel
