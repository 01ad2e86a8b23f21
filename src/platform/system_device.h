// The Linux desktop that the game really runs on.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/device.h"
#include "platform/install_secret.h"

namespace vorandel {

class SystemDevice : public Device {
public:
    static constexpr std::string_view kIdentifierFileName = "device-id";

    // The identifier is 128 random bits, made at the first launch and kept in that file, which only its user can read.
    // Throws std::runtime_error when the file exists and can't be read: a new identifier would be a new guest.
    explicit SystemDevice(std::string identifierPath);

    DateTime UtcNow() const override;
    TimeSpan Uptime() const override;
    std::string SystemLanguage() const override;
    std::string UniqueIdentifier() const override;
    // The identifier may have been handed out while the disk refused it, and a guest asks for it only at login, so the
    // desktop tries again. False while it still can't be saved.
    bool KeepIdentifier() const { return identifier_.Save(); }
    bool OpenUrl(const std::string& url) override;

private:
    InstallSecret identifier_;
    std::vector<pid_t> openers_;
};

}  // namespace vorandel
