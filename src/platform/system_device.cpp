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

bool SystemDevice::OpenUrl(const std::string& url) {
    if (!IsOpenableLink(url)) return false;
    std::erase_if(openers_, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    // No shell is involved, so the link stays one argument whatever it holds.
    std::string program = "xdg-open";
    std::string link = url;
    const std::array<char*, 3> arguments = {program.data(), link.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
    openers_.push_back(opener);
    return true;
}

}  // namespace vorandel
