// The Linux desktop that the game really runs on.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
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
    std::optional<int> OpenUrl(const std::string& url) override;
    std::optional<bool> WasOpened(int link) override;
    // Collects the openers that have ended, so that none is left a zombie. The desktop calls it every frame.
    void Reap();

private:
    struct Opener {
        int link;
        pid_t process;
    };

    InstallSecret identifier_;
    std::vector<Opener> openers_;
    // What the openers that have ended told, until it is asked for.
    std::map<int, bool> outcomes_;
    int lastLink_ = 0;
};

}  // namespace vorandel
