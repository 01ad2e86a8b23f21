/*
 * Turns whole files into strings and back, runs helper programs and hands out temporary names.
 * Failures surface as exceptions, except while a temporary name is cleaned up. A `TemporaryFile`
 * only picks a name: its user writes to that path, then commits it before the object dies.
 */
#include "baker/system.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sodium.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace vorandel::baker {

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    // Flushing here turns a full disk into an exception; the stream's destructor would swallow the
    // error.
    if (!(file << bytes).flush()) throw std::runtime_error("cannot write " + path.string());
}

void RunProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "cannot open a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, or the read loop below would never reach the end of
    // the output.
    close(ends[1]);

    std::string printed;
    char buffer[4096];
    // Emptying the pipe before `waitpid` keeps a child that prints a lot from blocking on a full
    // pipe.
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, buffer + count);
    close(ends[0]);

    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + arguments[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", arguments[0], printed));
    }
}

TemporaryFile::TemporaryFile(fs::path target) : target_(std::move(target)), path_(target_) {
    path_ += fmt::format(".{:08x}{:08x}.tmp", randombytes_random(), randombytes_random());
    fs::create_directories(path_.parent_path());
}

TemporaryFile::~TemporaryFile() {
    // After a commit the name is gone and nothing is removed. The error code keeps the destructor
    // from throwing.
    std::error_code ignored;
    fs::remove(path_, ignored);
}

}  // namespace vorandel::baker
