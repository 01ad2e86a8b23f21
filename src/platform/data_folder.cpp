#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace vorandel {

namespace fs = std::filesystem;

std::string DataFolder::DefaultPath() {
    // The XDG rules say to ignore a relative path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "vorandel";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/vorandel";
    throw std::runtime_error("there is no home folder to save the game in; name one with --data-dir");
}

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
    std::error_code error;
    if (fs::create_directories(path_, error)) fs::permissions(path_, fs::perms::owner_all, error);

    // The lock is on the folder itself, so it also works where nothing can be written.
    descriptor_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        throw std::system_error(error ? error : std::error_code(errno, std::generic_category()),
                                "can't use the data folder " + path_);
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error("Vorandel is already running with the data folder " + path_);
    }
}

DataFolder::~DataFolder() { close(descriptor_); }

}  // namespace vorandel
