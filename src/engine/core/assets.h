// The baked assets: their files, and the sizes and lengths that the game knows without opening any of them.
// Reached with `AppState<Assets>()`.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorandel {

// Margins in picture pixels.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct PictureInfo {
    float width = 0, height = 0;
    Insets slice;          // the border that doesn't stretch
    bool hasHalf = false;  // a copy at the picture's own size is baked beside the doubled one
};

class Assets {
public:
    // The folder "assets" beside the running program in a build folder; where the game is installed, the folder that
    // VORANDEL_INSTALLED_ASSETS names from the program's own ("../share/vorandel"). Throws when neither holds them.
    Assets();
    explicit Assets(std::string folder);

    std::string PathOf(std::string_view file) const;
    std::optional<std::string> ReadText(std::string_view file) const;
    // The files of one folder, sorted, as `ReadText` takes them: "text/lobby.csv".
    std::vector<std::string> List(std::string_view folder) const;

    const std::map<std::string, PictureInfo, std::less<>>& pictures() const { return pictures_; }
    // Lengths in seconds.
    const std::map<std::string, float, std::less<>>& clips() const { return clips_; }

private:
    std::string folder_;
    std::map<std::string, PictureInfo, std::less<>> pictures_;
    std::map<std::string, float, std::less<>> clips_;
};

// What the game reads whole is small: a picture, a record, a secret. More is a mistake, such as a device for a file.
inline constexpr std::size_t kLargestFileBytes = std::size_t{64} << 20;

// The whole content of a file; none when it can't be read. Throws std::runtime_error, naming the file, when it holds
// more than `limit` bytes, and stops reading there.
std::optional<std::string> ReadFile(const std::string& path, std::size_t limit = kLargestFileBytes);

}  // namespace vorandel
