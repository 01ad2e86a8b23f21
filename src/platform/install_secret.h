// 128 random bits that belong to one install of the game, kept in a file that only its user can read.
#pragma once

#include <string>

namespace vorandel {

// 128 unguessable bits in hexadecimal.
std::string RandomSecret();

class InstallSecret {
public:
    // Throws std::runtime_error when the file exists and can't be read, rather than replace the secret. Without a path
    // the secret lasts as long as this object.
    explicit InstallSecret(std::string path);

    // Saved when first used, and at every later use for as long as the disk refuses.
    const std::string& Value() const;
    // Tries again to save a secret that was used and couldn't be saved then. False while the disk still refuses.
    bool Save() const;

private:
    std::string path_;
    std::string value_;
    mutable bool used_ = false;
    mutable bool saved_ = false;
};

}  // namespace vorandel
