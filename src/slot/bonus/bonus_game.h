// What the five bonus games share: they cover the slot while they last, add to its pending win, and hand it back once.
// Without a running slot a game plays on its own and leaves the pending win alone.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/draw/text.h"
#include "engine/motion/particle_system.h"
#include "engine/ui/button.h"
#include "slot/bonus/bonus_controller.h"

namespace vorandel {

class BonusGame : public Component {
public:
    // Over the top bar, whose counters the games replace with their own, and under every pop-up.
    static constexpr int kCanvasOrder = 15;

    Text* txtPremio = nullptr;
    Text* txtCredito = nullptr;  // not in every game
    Text* txtHint = nullptr;
    AudioSource* music = nullptr;
    ParticleSystem* sparks = nullptr;
    ParticleSystem* coins = nullptr;
    ParticleSystem* confetti = nullptr;

protected:
    static constexpr double kRestBeforeLeaving = 2.5;
    // A touch on a cauldron or on a double's strawberry takes this long to count.
    static constexpr double kPickDelay = 0.1;

    struct Identity {
        const char* scene;
        void (BonusController::*exit)();
        bool opensSlotWhenAlone;  // otherwise it only unloads itself
    };

    struct CountingPace {
        int largestStep = 500;
        double secondsEach = 0.05;
        bool chimes = true;  // after each step's pause
    };

    virtual Identity identity() const = 0;

    void OnCreate() override;
    void OnDestroy() override;

    // None without a running slot.
    static std::optional<int> PendingWin();
    static void AddToPendingWin(int amount);
    // A prize on show that a count is to move into the pending win, and a part of it that the count has moved. What is
    // left when the game goes first, as the lost connection's reload of the lobby takes it, is added at once.
    void Owe(int amount);
    void PayOwed(int amount);

    // The keys Y, J, H, M and N stand for the five things to pick from.
    static std::optional<int> PickedByKey();
    void OnTouch(const std::vector<Button*>& buttons, std::function<void(int index)> handler);

    static void ShowAmount(Text& label, int amount);
    // The pending win and the balance.
    void drawTexts();
    void SetHint(std::string key);
    // Sparks there; a celebration adds coins and confetti.
    void Cheer(const Node& at);
    void Celebrate(const Node& at);
    static void Jolt(Node& node);
    // Puts all the others in the shade.
    static void Spotlight(const std::vector<Button*>& buttons, const Node& chosen);

    // Calls `take(step, rest)` for ever smaller steps of the amount, the first at once, while coins fly from `source`
    // to the win's counter.
    Routine CountOut(int amount, CountingPace pace, Node* source, std::function<void(int, int)> take);

    // Unloads the scene and calls the dispatcher's exit. Only the first call counts.
    void HandBack();
    // Hands back after a rest in which to take the result in.
    Routine Sai();
    // Loads the scene anew, for a further stage.
    void Reload();

private:
    void FlyCoin(Vec2 from, int number);

    bool left_ = false;
    int owed_ = 0;
};

}  // namespace vorandel
