// The folder that holds a player's files. One copy of the game at a time may use it.
#pragma once

#include <string>
#include <string_view>

namespace vorandel {

class DataFolder {
public:
    // $XDG_DATA_HOME/vorandel, else ~/.local/share/vorandel. Throws std::runtime_error when there is no home.
    static std::string DefaultPath();

    // Makes the folder if need be and locks it until this object or its process ends, however that happens. Throws
    // std::runtime_error, with words for the player, when it can't be opened or another copy holds it.
    explicit DataFolder(std::string path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::string& path() const { return path_; }
    std::string PathOf(std::string_view file) const { return path_ + '/' + std::string(file); }

private:
    std::string path_;
    int descriptor_ = -1;
};

}  // namespace vorandel
