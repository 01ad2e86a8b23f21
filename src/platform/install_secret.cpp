#include "platform/install_secret.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/core/assets.h"

namespace vorandel {
namespace {

constexpr std::size_t kSecretBytes = 16;
// A secret and its line's end, with room to spare.
constexpr std::size_t kLongestFile = 4096;

bool IsSecret(std::string_view text) {
    return text.size() == 2 * kSecretBytes && std::ranges::all_of(text, [](char c) { return std::isxdigit(c) != 0; });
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

std::string RandomSecret() {
    if (sodium_init() < 0) throw std::runtime_error("the system gives no random numbers");
    std::array<unsigned char, kSecretBytes> bits{};
    randombytes_buf(bits.data(), bits.size());
    std::array<char, 2 * kSecretBytes + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), bits.data(), bits.size());
}

InstallSecret::InstallSecret(std::string path) : path_(std::move(path)) {
    const std::string unreadable = "can't read " + path_;
    std::optional<std::string> stored;
    try {
        stored = ReadFile(path_, kLongestFile);
    } catch (const std::runtime_error&) {
        throw std::runtime_error(unreadable);
    }
    if (!stored && access(path_.c_str(), F_OK) == 0) throw std::runtime_error(unreadable);
    if (stored) {
        // Nothing that the game writes is empty or another text, so such a file has been damaged; a new secret would
        // silently stand for a new guest.
        value_ = stored->substr(0, stored->find_first_of("\r\n"));
        if (!IsSecret(value_)) throw std::runtime_error(unreadable);
    }
    saved_ = stored.has_value();
    if (!saved_) value_ = RandomSecret();
}

const std::string& InstallSecret::Value() const {
    used_ = true;
    Save();
    return value_;
}

bool InstallSecret::Save() const {
    if (used_ && !saved_ && !path_.empty()) saved_ = WritePrivateFile(path_, value_ + '\n');
    return saved_ || !used_ || path_.empty();
}

}  // namespace vorandel
