// The controller of the Grimsel slot machine. It owns the bet, borrows the machines' button bar, charges and starts
// each spin, collects the pending win, offers the double-or-nothing ("dobra") and plays automatically on request.
#pragma once

#include <optional>
#include <string_view>

#include "slot/game_slot.h"
#include "slot/rules/generator_new3.h"

namespace vorandel {

class AcumuladoController;
class BonusController;
class GrimselAnimChecker;
class Image;
class LineController;
class PrizeChecker;
class RolosController;
class SlotEffects;
class Text;

class GrimselGame final : public GameSlot {
public:
    static constexpr std::string_view Tag = "GrimselGame";

    // Null outside the slot's scene.
    static GrimselGame* Game();
    static bool IsGrimsel() { return Game() != nullptr; }

    Text* automaticoText = nullptr;    // the status line
    Text* batBetApostaText = nullptr;  // the bet per line
    Text* pagoText = nullptr;          // the last payment
    LineController* lineController = nullptr;
    BonusController* bonusController = nullptr;
    AcumuladoController* acumuladoController = nullptr;
    GrimselAnimChecker* grimselAnimChecker = nullptr;
    PrizeChecker* prizeChecker = nullptr;
    RolosController* rolosController = nullptr;
    SlotEffects* effects = nullptr;
    PerSlotCell<Image*> slots{};

    int apostaBet = 1;  // per line
    int lineBet = 1;
    // What the last spin was charged for, and so what it and its bonus games pay by.
    int chargedBet = 1;
    int chargedLines = 1;

    bool jogaAuto = false;
    bool jogando = false;  // from the charge to the end of the evaluation
    bool canDouble = false;
    bool skip = false;              // the player has asked for a sudden stop
    bool scheduledPayment = false;  // play collects the pending win instead of spinning

    Image& GetSlot(int row, int reel) const { return *slots[reel][row]; }

    // Collects, spins, stops the reels or hurries the wins along, whichever the moment calls for.
    void Play();
    // Draws the outcome of the spin that has just been charged.
    void Gera();
    void AddNextLine(int amount);
    void StopAuto() { SetAuto(false); }

    void UpdateUI();
    // Takes a key of the texts, or nothing to clear the line.
    void SetStatus(std::string_view key);
    void ActivateButtons(bool on);
    // Gives the betting controls back unless a spin, a bonus game or a pending win still holds them.
    void ReleaseControlsIfSettled();
    // Makes the offer only when there is a win to double and no bonus game is due.
    void ativaDobra();
    void desativaDobra();

    void OnClickMenu() override;
    void OnClickBuy() override;
    void OnClickSetting() override;
    void OnFinishPaying(int amount) override;

    // For tests and the lab: the next spin ends on these symbols.
    void ForceNextSpin(const SlotGrid& grid) { forcedSpin_ = grid; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void BindButtonBar();
    void InitSlot();

    void OnClickPlay();
    void OnClickAuto();
    void OnClickMax();
    void OnClickPlus();
    void OnClickMinus();
    void OnClickLine();

    int TotalBet() const;
    bool MayChangeBet() const;
    void CheckPlay();
    bool AffordSpin();
    void IncreaseExperience();
    void Collect();

    void SetAuto(bool on);
    Routine PlayingAuto();
    Routine autoStart();

    GeneratorNew3 generator_;
    std::optional<SlotGrid> forcedSpin_;
    int lineCurrentIndex_ = 0;
    std::string status_;
    RoutineHandle autoPlay_;
};

// The scene "Grimsel".
void BuildGrimselScene(Node& root);

}  // namespace vorandel
