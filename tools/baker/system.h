// What the baker needs of the operating system: whole files, temporary names and other programs.
// Failures are thrown as `std::runtime_error`.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vorandel::baker {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, const std::string& bytes);

// Runs a program, without a shell, and throws with what it printed if it fails.
void RunProgram(std::vector<std::string> arguments);

// A name beside `target` that no other thread or process uses. Its file is removed unless it is committed.
class TemporaryFile {
public:
    explicit TemporaryFile(fs::path target);
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    const fs::path& Path() const { return path_; }

    // Puts the file in the target's place in one step, so that no reader sees half of it.
    void Commit() const { fs::rename(path_, target_); }

private:
    fs::path target_;
    fs::path path_;
};

}  // namespace vorandel::baker
