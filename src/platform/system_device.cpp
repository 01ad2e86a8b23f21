#include "platform/system_device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <ctime>

#include "platform/language.h"
#include "platform/links.h"

namespace vorandel {

SystemDevice::SystemDevice(std::string identifierPath) : identifier_(std::move(identifierPath)) {}

DateTime SystemDevice::UtcNow() const { return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now()); }

TimeSpan SystemDevice::Uptime() const {
    // Unlike std::chrono::steady_clock, this one counts through a suspension.
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::floor<TimeSpan>(std::chrono::nanoseconds(time.tv_nsec));
}

std::string SystemDevice::SystemLanguage() const {
    std::string_view locale;
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && locale.empty()) locale = value;
    }
    return std::string(LanguageName(LanguageOfLocale(locale)));
}

std::string SystemDevice::UniqueIdentifier() const { return identifier_.Value(); }

std::optional<int> SystemDevice::OpenUrl(const std::string& url) {
    if (!IsOpenableLink(url)) return std::nullopt;
    Reap();

    // No shell is involved, so the link stays one argument whatever it holds.
    std::string program = "xdg-open";
    std::string link = url;
    const std::array<char*, 3> arguments = {program.data(), link.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return std::nullopt;
    openers_.push_back({++lastLink_, opener});
    return lastLink_;
}

std::optional<bool> SystemDevice::WasOpened(int link) {
    Reap();
    const auto outcome = outcomes_.find(link);
    if (outcome == outcomes_.end()) return std::nullopt;
    return outcomes_.extract(outcome).mapped();
}

// The opener ends with 0 once a program has the link, and with another status when it found none or that one failed.
void SystemDevice::Reap() {
    std::erase_if(openers_, [this](const Opener& opener) {
        int status = 0;
        const pid_t ended = waitpid(opener.process, &status, WNOHANG);
        if (ended == 0) return false;
        outcomes_[opener.link] = ended == opener.process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return true;
    });
}

}  // namespace vorandel
