// A machine's tile in the lobby. It is locked until the player reaches its level.
#pragma once

#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace vorandel {

class GameButton final : public Component {
public:
    Sprite normalbg, hoverbg, clickedbg;
    Image* gameImageContainer = nullptr;
    Sprite GameImage;
    Button* playButton = nullptr;
    Text* playBtCaption = nullptr;
    Node* padlock = nullptr;
    Node* comingSoon = nullptr;
    Node* twinkles = nullptr;
    int PlayerLeveltoPlay = 1;
    bool GameDisponivel = true;  // the machine is on offer at all
    std::string gameScene;

    bool IsLocked() const;
    void UpdateUI();

private:
    void OnStart() override;
    void onClick();
    void OnMouseOver() { SetBackground(hoverbg); }
    void OnMouseExit() { SetBackground(normalbg); }
    void SetBackground(const Sprite& sprite);

    int testUnlock_ = 0;  // taps while locked
};

// The level at which the configuration opens a machine.
int LevelToPlay(std::string_view scene);

// The node is named after the scene.
GameButton& BuildGameButton(Node& parent, std::string_view scene, Vec2 at);

}  // namespace vorandel
