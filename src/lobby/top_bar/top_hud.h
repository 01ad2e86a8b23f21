// The bar across the top of the lobby and of every machine: coins, the round's win and the level. It also counts up
// every payment.
#pragma once

#include "engine/motion/particle_system.h"
#include "engine/ui/button.h"
#include "foundation/screens/game_screen.h"
#include "lobby/top_bar/player_level.h"

namespace vorandel {

class TopHUD final : public GameScreen<TopHUD> {
public:
    static constexpr float kHeight = 72;

    Button* buyCoins = nullptr;
    Button* plusCoins = nullptr;
    Button* menu = nullptr;
    Button* config = nullptr;
    Text* txtGanho = nullptr;  // the win; machines also write words here
    Text* txtCreditos = nullptr;
    Node* coinIcon = nullptr;
    Node* xpIcon = nullptr;
    ParticleSystem* particlesCoins = nullptr;
    ParticleSystem* particlesXp = nullptr;
    PlayerLevel* playerLevel = nullptr;
    // In the lobby the game's logo takes the win's place between payments.
    Node* winPanel = nullptr;
    Node* logo = nullptr;

    bool IsPersistent() const override { return true; }
    bool IsPopUp() const override { return false; }

    void UpdateUI();
    static void SetCreditosText(int creditos);
    static void SetGanhoText(int ganho);

    // Credits the coins before it returns, and then counts them up. Clear what they come from in the same step, and no
    // crash can lose or repeat the payment.
    void PagaGanho(int ganho);
    // The same, for a routine that waits for the count.
    Routine Pagando(int ganho);
    // The count alone, for coins that the caller credits.
    Routine PagandoAnimation(int initialCoins, int ganho);
    // Until the last of the running counts has ended. They run on the bar, so they outlive whoever asked for them.
    bool isPaying() const { return runningCounts_ > 0; }

    // Call it before adding `amount` to the stored experience.
    void StartLerpXp(float amount);
    void PlayXpParticles();

    static void ExitGame();
    // Asks first.
    static void ConfirmExitGame();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnSceneUnloaded(const std::string& sceneName);
    void OnClickLobby();
    void OnClickConfig();
    void OnClickPlusCoins() { OpenShop(*plusCoins); }
    void OnClickBuyConis() { OpenShop(*buyCoins); }
    void OpenShop(Button& pressed);
    void ShowWinOrLogo();

    RoutineHandle CreditAndCount(int ganho);
    Routine Counting(int initialCoins, int ganho, Action onCounted);
    Routine LerpingXp(float amount);

    int runningCounts_ = 0;
};

void BuildTopHUD(Node& root);

}  // namespace vorandel
