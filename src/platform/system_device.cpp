#include "platform/system_device.h"

#include <fcntl.h>
#include <sodium.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "engine/core/assets.h"
#include "platform/language.h"
#include "platform/links.h"

namespace vorandel {
namespace {

constexpr std::size_t kIdentifierBytes = 16;

std::string NewIdentifier() {
    if (sodium_init() < 0) throw std::runtime_error("the system gives no random numbers");
    std::array<unsigned char, kIdentifierBytes> bits{};
    randombytes_buf(bits.data(), bits.size());
    std::array<char, 2 * kIdentifierBytes + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), bits.data(), bits.size());
}

// The file appears whole or not at all.
bool WritePrivateFile(const std::string& path, const std::string& content) {
    std::string draft = path + ".XXXXXX";
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0) return false;
    const bool written = write(file, content.data(), content.size()) == std::ssize(content) && fsync(file) == 0;
    close(file);
    if (written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

}  // namespace

SystemDevice::SystemDevice(std::string identifierPath) : identifierPath_(std::move(identifierPath)) {
    const auto stored = ReadFile(identifierPath_);
    if (!stored && access(identifierPath_.c_str(), F_OK) == 0) {
        throw std::runtime_error("can't read " + identifierPath_);
    }
    if (stored) identifier_ = stored->substr(0, stored->find_first_of("\r\n"));
    identifierSaved_ = !identifier_.empty();
    if (!identifierSaved_) identifier_ = NewIdentifier();
}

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

std::string SystemDevice::UniqueIdentifier() const {
    // Saved when first used, and at every later use for as long as the disk refuses.
    if (!identifierSaved_) identifierSaved_ = WritePrivateFile(identifierPath_, identifier_ + '\n');
    return identifier_;
}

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
