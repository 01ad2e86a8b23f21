// A fresh folder that is removed, with all it holds, when this object goes. For tests and the lab.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace vorandel {

class TempFolder {
public:
    TempFolder() {
        if (!mkdtemp(path_.data())) throw std::runtime_error("can't make " + path_);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }
    std::string PathOf(const std::string& file) const { return path_ + '/' + file; }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "vorandel-XXXXXX";
};

}  // namespace vorandel
