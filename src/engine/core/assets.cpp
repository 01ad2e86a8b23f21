/*
 * Finds the asset folder, loads the manifest into lookup tables once, at construction, and reads
 * files below that folder on request. `ReadText` and the manifest both go through `ReadFile`, so
 * its size limit covers them.
 */
#include "engine/core/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace vorandel {

namespace fs = std::filesystem;

// Reads in chunks instead of asking for the size, which a device doesn't tell. A file of 70000
// bytes arrives as 65536 and then 4464, and the short read ends the loop.
std::optional<std::string> ReadFile(const std::string& path, std::size_t limit) {
    constexpr std::size_t kChunkBytes = 1 << 16;
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // On Linux a directory can be opened as a stream, so it is ruled out separately.
    if (!file || fs::is_directory(path, error)) return std::nullopt;
    std::string content;
    while (file) {
        const std::size_t held = content.size();
        content.resize(held + kChunkBytes);
        file.read(content.data() + held, kChunkBytes);
        content.resize(held + static_cast<std::size_t>(file.gcount()));
        if (content.size() > limit) {
            throw std::runtime_error(path + " is larger than " + std::to_string(limit) + " bytes");
        }
    }
    // Reaching the end sets only the eof and fail bits; the bad bit means that reading itself
    // broke off.
    if (file.bad()) return std::nullopt;
    return content;
}

namespace {

constexpr std::string_view kManifest = "manifest.json";

// Relative to the program, so that a copy of the game works wherever it was installed.
std::string DefaultFolder() {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path built = program / "assets";
    const fs::path installed = (program / VORANDEL_INSTALLED_ASSETS).lexically_normal();
    std::error_code error;
    // The build folder comes first, so a fresh build uses its own assets even if the game is
    // installed. With the error code, a folder that doesn't exist is passed over without an
    // exception.
    for (const fs::path& folder : {built, installed}) {
        if (fs::is_regular_file(folder / kManifest, error)) return folder;
    }
    throw std::runtime_error("the game's assets are neither in " + installed.string() + " nor in " + built.string());
}

}  // namespace

Assets::Assets() : Assets(DefaultFolder()) {}

Assets::Assets(std::string folder) : folder_(std::move(folder)) {
    const auto text = ReadText(kManifest);
    // Without a manifest both tables stay empty. One that is malformed, or lacks "pictures" or
    // "clips", throws.
    if (!text) return;
    const auto manifest = nlohmann::json::parse(*text);
    for (const auto& [name, entry] : manifest.at("pictures").items()) {
        // In the order left, top, right, bottom; no border when absent.
        const auto slice = entry.value("slice", std::array<float, 4>{});
        pictures_[name] = {.width = entry.at("width"),
                           .height = entry.at("height"),
                           .slice = {slice[0], slice[1], slice[2], slice[3]},
                           .hasHalf = entry.value("half", false)};
    }
    for (const auto& [name, seconds] : manifest.at("clips").items()) clips_[name] = seconds;
}

std::string Assets::PathOf(std::string_view file) const { return folder_ + '/' + std::string(file); }

std::optional<std::string> Assets::ReadText(std::string_view file) const { return ReadFile(PathOf(file)); }

std::vector<std::string> Assets::List(std::string_view folder) const {
    std::vector<std::string> files;
    std::error_code error;
    // A folder that can't be opened gives an empty list.
    for (const auto& entry : fs::directory_iterator(PathOf(folder), error)) {
        if (entry.is_regular_file()) files.push_back(fs::path(folder) / entry.path().filename());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace vorandel
