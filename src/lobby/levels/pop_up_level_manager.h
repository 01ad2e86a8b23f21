// Celebrates a new level and pays its reward, doubled for a video. What else the level brings follows when it closes.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "foundation/screens/game_screen.h"

namespace vorandel {

class PopUpLevelManager final : public GameScreen<PopUpLevelManager> {
public:
    Button* buttonVideoAd = nullptr;
    AudioSource* levelUpSound = nullptr;
    AudioSource* bigWinSound = nullptr;
    Text* txtCoins = nullptr;
    Text* txtLvl = nullptr;
    Image* youWin = nullptr;
    std::vector<Sprite> animationYouWin;
    float animationYouWinDeltaTime = 0.05f;
    Node* levelUpTitle = nullptr;
    Button* collectLevelUp = nullptr;
    Node* figures = nullptr;  // holds the level, the reward and both buttons, which come after the title

    bool DestroyOnClose() const override { return true; }
    void Hide() override;

    static int RewardLevelUp();
    static void StartShowLevelUp();
    void ShowLevelUp();
    // Only the first call pays.
    void DoCollect(int ganho);
    void RemoveOddFrames();

    // A newly opened machine, a higher bet and the review prompt, each after the one before has closed.
    static Routine ProcessingAfterLevelUp();

private:
    void OnStart() override;
    void ClickCollectLevelUp();
    void OnClickDouble();
    void OnVideoAdCompleted();
    Routine Animating();
    Routine Collecting(int ganho);

    bool collected_ = false;
};

void BuildPopUpLevelManager(Node& root);

}  // namespace vorandel
