// The lobby's screen: the carousel of machines over a counter with the player, the gifts and the ranking.
#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/screens/game_screen.h"
#include "lobby/menu/game_button.h"
#include "lobby/rewards/timer_presente.h"

namespace vorandel {

class MainMenu final : public GameScreen<MainMenu> {
public:
    AudioSource* bgm = nullptr;
    Button* ranking = nullptr;
    Button* avatar = nullptr;
    Image* picture = nullptr;
    Text* nickname = nullptr;
    Button* guestButton = nullptr;
    TimerPresente* timerPresente = nullptr;
    std::vector<GameButton*> gameButtons;

    bool IsPopUp() const override { return false; }

    // Brings the whole lobby up to date when the player arrives: this screen, its music, the wheel's countdown,
    // the tiles and the top bar.
    void Refresh();
    void UpdateUI();
    void UpdatePlayerUI();
    void UpdateNicknameUI();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnClickRanking();
    void OnClickAvatar();
    void OnClickGuest();
};

void BuildMainMenu(Node& root);
// The scene that the game starts in.
void BuildMenuScene(Node& scene);

}  // namespace vorandel
