/*
 * Keeps scenes in a list, where the place found by a search serves as index, and templates in a
 * map by exact path.
 */
#include "engine/scene/catalog.h"

#include <cctype>

namespace vorandel {

void Catalog::AddScene(std::string name, Builder builder) {
    if (const int index = SceneIndex(name); index >= 0) {
        // The entry keeps its index and its first spelling: adding "menu" after "Menu" leaves
        // "Menu".
        scenes_[index].builder = std::move(builder);
    } else {
        scenes_.push_back({std::move(name), std::move(builder)});
    }
}

int Catalog::SceneIndex(std::string_view name) const {
    // Taken as unsigned, because std::tolower is undefined for negative characters other than EOF.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    const auto found = std::ranges::find_if(
        scenes_, [&](const Scene& scene) { return std::ranges::equal(scene.name, name, {}, lower, lower); });
    return found == scenes_.end() ? -1 : static_cast<int>(found - scenes_.begin());
}

const Builder* Catalog::FindTemplate(std::string_view path) const {
    const auto found = templates_.find(path);
    return found == templates_.end() ? nullptr : &found->second;
}

}  // namespace vorandel
