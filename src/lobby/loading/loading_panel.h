// The loading screen, which covers every move between the lobby and a machine.
#pragma once

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "foundation/machine_list.h"
#include "foundation/screens/game_screen.h"

namespace vorandel {

class LoadingPanel final : public GameScreen<LoadingPanel> {
public:
    static constexpr std::string_view kMenuScene = "Menu";

    Node* bar = nullptr;            // its width is the progress
    Node* barBackground = nullptr;  // its width is the whole
    Image* background = nullptr;
    Image* logo = nullptr;
    Text* percentage = nullptr;
    float deltaTime = 0.05f;
    // Of the bar, in pixels a second.
    float speed = 100;
    float speedAfterLoaded = 400;

    bool IsPersistent() const override { return true; }

    // Ignored while another load is running. Without a picture the last one stays.
    void LoadScene(std::string gameScene, Sprite gameBackground, bool interstitial = false);
    void LoadMenu();

    static bool IsMenuScene() { return World::Current().ActiveSceneIndex() == 0; }
    static bool IsGameScene(std::string_view sceneName) { return vorandel::IsGameScene(sceneName); }
    static bool IsCurrentSceneGame() { return IsGameScene(World::Current().ActiveSceneName()); }

private:
    Routine LoadingScene(std::string newScene, Sprite gameBackground, bool interstitial);
    Routine LoadingAnimation();
    void SetLoadingBar(float size);
    void HoldForSession();

    RoutineHandle loading_;
    std::shared_ptr<SceneOperation> asyncOperation_;
    bool holdsForSession_ = false;
};

void BuildLoadingPanel(Node& root);

}  // namespace vorandel
