// The scenes and templates that can be made by name. Reached with `AppState<Catalog>()`.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace vorandel {

class Catalog {
public:
    struct Scene {
        std::string name;
        Builder builder;
    };

    // A scene's build index is its place in the order of adding. Adding a name again replaces its builder.
    void AddScene(std::string name, Builder builder);
    void AddTemplate(std::string path, Builder builder) { templates_[std::move(path)] = std::move(builder); }

    // Scene names match in any letter case. -1 when there is no such scene.
    int SceneIndex(std::string_view name) const;
    bool HasScene(std::string_view name) const { return SceneIndex(name) >= 0; }
    const Builder* FindTemplate(std::string_view path) const;

    const std::vector<Scene>& scenes() const { return scenes_; }
    const std::map<std::string, Builder, std::less<>>& templates() const { return templates_; }

private:
    std::vector<Scene> scenes_;
    std::map<std::string, Builder, std::less<>> templates_;
};

}  // namespace vorandel
