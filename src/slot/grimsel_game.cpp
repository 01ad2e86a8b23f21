/*
 * Controls the slot: the bet, the spin, the pending win, the double offer and automatic play. A
 * press on play goes through Play, which collects a waiting win, hurries a running spin or starts
 * a new one through CheckPlay. Gera fixes a spin's symbols and hands them to the prize checker.
 * The flags jogando, jogaAuto and canDouble, together with the pending win and temBonus, decide
 * which buttons respond, so a change to one of them usually needs the matching button update.
 */
#include "slot/grimsel_game.h"

#include <fmt/core.h>

#include "bingo/shell/button_hud.h"
#include "bingo/shell/no_funds_screen.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "foundation/formatter_utils.h"
#include "foundation/localization_manager.h"
#include "foundation/logg.h"
#include "foundation/numbers.h"
#include "foundation/popups/yes_no_menu.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "lobby/current_machine.h"
#include "lobby/levels/pop_up_level_manager.h"
#include "lobby/loading/loading_panel.h"
#include "lobby/settings/config_menu.h"
#include "lobby/top_bar/top_hud.h"
#include "online/services/analytics_manager.h"
#include "online/services/coins.h"
#include "online/services/progress.h"
#include "slot/acumulado_controller.h"
#include "slot/bonus/bonus_controller.h"
#include "slot/grimsel_anim_checker.h"
#include "slot/grimsel_config.h"
#include "slot/grimsel_sounds.h"
#include "slot/line_controller.h"
#include "slot/params.h"
#include "slot/prize_checker.h"
#include "slot/rolos_controller.h"
#include "slot/slot_effects.h"
#include "slot/tabela_panel.h"

namespace vorandel {
namespace {

constexpr double kPauseAfterEachWin = 0.5;
constexpr float kPauseAfterMaxBet = 0.25f;
constexpr double kAutoPlayPeriod = 2;
constexpr double kAutoPlayWaitWhenBusy = 2.5;
constexpr int kLineChoiceCount = static_cast<int>(GetPredefinedLines.size());

bool IsLeaving() { return LoadingPanel::IsOpen(); }

}  // namespace

// Null both when no slot exists and when the existing one is of another class, so callers must
// check.
GrimselGame* GrimselGame::Game() { return dynamic_cast<GrimselGame*>(Existing()); }

void GrimselGame::OnEnable() {
    Params::Get() = {};
    CurrentMachine::Attach(*this, {.showHelp = TabelaPanel::LoadAndShow,
                                   .onFinishPaying = [this](int amount) { OnFinishPaying(amount); }});
    LocalizationManager::instance().onUpdateLocalizedTexts.Connect(*this, [this] {
        // status_ keeps the key and not the translated text, which lets the message be translated
        // again here.
        SetStatus(status_);
        UpdateUI();
    });
}

void GrimselGame::OnStart() {
    GameSlot::OnStart();
    BindButtonBar();
    InitSlot();
}

void GrimselGame::OnUpdate() {
    if (IsLeaving()) {
        // A spin that has been paid for is settled while the loading screen fades in, and the lobby pays its win.
        prizeChecker->time = 0;
        rolosController->EvaluateAtOnce();
    } else if (Input::KeyDown(kBackKey) && !YesNoMenu::IsOpen()) {
        TopHUD::ConfirmExitGame();
    }
}

void GrimselGame::BindButtonBar() {
    ButtonHUD& bar = ButtonHUD::instance();
    const std::pair<Button*, void (GrimselGame::*)()> handlers[] = {
        {bar.btJoga, &GrimselGame::OnClickPlay},         {bar.btAuto, &GrimselGame::OnClickAuto},
        {bar.btApostaMax, &GrimselGame::OnClickMax},     {bar.btApostaPlus, &GrimselGame::OnClickPlus},
        {bar.btApostaMinus, &GrimselGame::OnClickMinus}, {bar.btLines, &GrimselGame::OnClickLine},
    };
    for (const auto& [button, handler] : handlers) {
        // Earlier handlers are dropped first, so one click doesn't also run what was connected
        // before.
        button->onClick.DisconnectAll();
        button->onClick.Connect(*this, [] { SoundManager::PlayClick(); });
        button->onClick.Connect(this, handler);
    }
}

void GrimselGame::InitSlot() {
    acumuladoController->Init();
    rolosController->Init();
    lineController->HideAll();
    generator_.Init(SharedRandom().Fork());
    for (int reel = 0; reel < kReels; ++reel) {
        std::array<SlotSymbol, kReelRows> symbols{};
        // Decoration for the first view: these symbols aren't passed to the prize checker, so they
        // can't win.
        for (SlotSymbol& symbol : symbols) symbol = static_cast<SlotSymbol>(SharedRandom().Range(0, kSlotSymbols));
        grimselAnimChecker->SetSlot(reel, symbols);
    }
    // A win left unpaid elsewhere is collected by the first press, before an evaluation could overwrite it.
    prizeChecker->SetPremio();
    SetStatus("PRESSIONE JOGA");
    UpdateUI();
    ConfigMenu::UpdateSettings();
    GrimselSounds::PlayMusic();
}

// The display

void GrimselGame::UpdateUI() {
    ButtonHUD& bar = ButtonHUD::instance();
    batBetApostaText->text = FormatterUtils::ToStringNumber(apostaBet);
    bar.txtAposta->text = FormatterUtils::ToStringNumber(TotalBet());
    if (canDouble) {
        bar.textLines->text = Localized("Dobra");
    } else {
        ButtonHUD::SetTextLines(lineBet);
    }
    effects->SetJackpotsLive(AreSlotJackpotsLive(apostaBet, lineBet));
    TopHUD::instance().UpdateUI();
}

void GrimselGame::SetStatus(std::string_view key) {
    // The key may be a view of status_ itself, as in the language handler, so a new string is
    // built before the old one is replaced.
    status_ = std::string(key);
    automaticoText->text = status_.empty() ? std::string() : Localized(status_);
}

void GrimselGame::ActivateButtons(bool on) {
    if (on) SetStatus("PRESSIONE JOGA");
    ButtonHUD& bar = ButtonHUD::instance();
    for (Button* button :
         {TopHUD::instance().menu, bar.btApostaMax, bar.btLines, bar.btApostaPlus, bar.btApostaMinus}) {
        button->interactable = on;
    }
    // Automatic play can be switched off during a spin.
    if (on || !jogaAuto) bar.btAuto->interactable = on;
}

void GrimselGame::ReleaseControlsIfSettled() {
    // Does nothing while a spin, a bonus or an unpaid win remains; the controls then stay as they
    // are.
    if (jogando || bonusController->temBonus || prizeChecker->premio() > 0) return;
    // This order matters: desativaDobra blanks the status, and ActivateButtons then writes the
    // prompt to play.
    desativaDobra();
    ActivateButtons(true);
}

// The bet

int GrimselGame::TotalBet() const { return SaturatingMultiply(apostaBet, lineBet); }

bool GrimselGame::MayChangeBet() const { return !jogaAuto && Params::ReelsInFront() && !jogando && !canDouble; }

void GrimselGame::OnClickPlus() {
    if (!MayChangeBet()) return;
    // A bet already at or above the level's cap stays as it is.
    if (apostaBet < GrimselConfig::Instance().GetCurrentMaxBidPerLevel()) ++apostaBet;
    GrimselSounds::PlayLine();
    UpdateUI();
}

void GrimselGame::OnClickMinus() {
    if (!MayChangeBet()) return;
    apostaBet = std::max(apostaBet - 1, 1);
    GrimselSounds::PlayLine();
    UpdateUI();
}

void GrimselGame::OnClickMax() {
    if (!MayChangeBet()) return;
    apostaBet = GrimselConfig::Instance().GetCurrentMaxBidPerLevel();
    lineController->SetLines(kLineChoiceCount - 1);
    UpdateUI();
    AnalyticsManager::Raise("click_max");
    // The new bet shows briefly before the spin. The delayed call goes through the whole of Play
    // again, so a win or a spin that has come up meanwhile is handled there.
    Invoke("Play", kPauseAfterMaxBet, [this] { Play(); });
}

void GrimselGame::OnClickLine() {
    if (Params::ReelsInFront()) AddNextLine(1);
    UpdateUI();
}

void GrimselGame::AddNextLine(int amount) {
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again. With five choices, stepping back from 0 gives -1, then 4.
    lineCurrentIndex_ = ((lineCurrentIndex_ + amount) % kLineChoiceCount + kLineChoiceCount) % kLineChoiceCount;
    lineController->SetLines(lineCurrentIndex_);
}

// The spin

void GrimselGame::OnClickPlay() {
    if (!jogaAuto && Params::ReelsInFront()) Play();
}

void GrimselGame::Play() {
    lineController->CleanLines();
    // A waiting win takes the press: it is collected and no spin starts until a later call. During
    // a bonus the win is left alone and the press does nothing more.
    if (scheduledPayment && !jogando && prizeChecker->premio() > 0) {
        if (!bonusController->temBonus) Collect();
        return;
    }
    const bool rolling = rolosController->IsRolling();
    // Once the reels have stopped, a press removes the pause between wins. While they still roll,
    // a manual press keeps that pause and just stops the reels below.
    if (!rolling || jogaAuto) prizeChecker->time = 0;
    if (!jogando) {
        if (!bonusController->temBonus) CheckPlay();
    } else if (rolling) {
        skip = true;
        rolosController->StopRolosSudden();
    }
}

void GrimselGame::CheckPlay() {
    // A spin that the maximum bet has put off doesn't begin once the player is on the way out.
    if (IsLeaving()) return;
    // May lower the bet during automatic play, so the charge below has to be computed after this
    // call.
    if (!AffordSpin()) {
        StopAuto();
        SetStatus("MOEDAS INSUFICIENTES");
        GrimselSounds::PlayError();
        NoFundsScreen::instance().ShowNoFunds();
        return;
    }
    if (!jogaAuto) {
        SetStatus("BOA SORTE");
        // Play has just set the pause to 0; a manual spin gets it back, while automatic play runs
        // without it.
        prizeChecker->time = kPauseAfterEachWin;
    }
    // Records what this spin was played for; the strawberry game computes its prizes from
    // chargedBet.
    chargedBet = apostaBet;
    chargedLines = lineBet;
    Coins::Debit(TotalBet());
    TopHUD::instance().UpdateUI();

    jogando = true;
    skip = false;
    ActivateButtons(false);
    // The last win's lights and throbbing must go before the reels move, since they belong to the
    // old symbols.
    grimselAnimChecker->RemoveAnimSlot();
    rolosController->AnimaRolos();
    rolosController->PrepareStop();
}

// Automatic play steps the bet down to what the balance allows, the bet per line first and then the lines.
bool GrimselGame::AffordSpin() {
    const int balance = Prefs::GetCreditos();
    if (balance >= TotalBet()) return true;
    // A manual spin is never made cheaper on its own; it is refused. An empty balance is refused
    // in both modes.
    if (!jogaAuto || balance <= 0) return false;
    // With a balance of 130 and 20 lines, the bet per line becomes 6 and the total 120. With a
    // balance of 13 the division gives 0, which is raised to 1, and the total of 20 then makes the
    // loop reduce the lines.
    apostaBet = std::max(balance / lineBet, 1);
    while (balance < TotalBet()) AddNextLine(-1);
    UpdateUI();
    return true;
}

void GrimselGame::Gera() {
    generator_.Generate(Prefs::GetCreditos());
    IncreaseExperience();
    // A forced result replaces the generated one for a single spin, because the exchange empties
    // forcedSpin_. The generator has run by then in either case.
    prizeChecker->slotTileValues = std::exchange(forcedSpin_, std::nullopt).value_or(generator_.slotVal);
    // The pictures come from the values stored for evaluation, so what is shown and what is paid
    // can't differ.
    for (int reel = 0; reel < kReels; ++reel) grimselAnimChecker->SetSlot(reel, prizeChecker->slotTileValues[reel]);
    prizeChecker->BeginSpin();
}

void GrimselGame::IncreaseExperience() {
    const GrimselConfig& config = GrimselConfig::Instance();
    // Read before any experience is added: it divides the experience of this spin and later shows
    // whether a level was gained. With the default factors, a total bet of 100 at level 2 earns 5
    // / 2 = 2.5.
    const int levelBefore = Prefs::GetLevel();
    const int score = config.ScoreForSpin(TotalBet());
    const float experience = config.ExperienceForSpin(TotalBet(), levelBefore);

    TopHUD::instance().StartLerpXp(experience);
    Progress::AddScore(score);
    Progress::AddExperience(experience);
    Logg::LogInfo(Tag, fmt::format("IncreaseExperience experienceAmount={} scoreAmount={}", experience, score));

    const int level = Prefs::GetLevel();
    if (level <= levelBefore) return;
    // The pop-up reports the level reached, as it does for the bingo machines.
    AnalyticsManager::Raise("level_up", "level", level);
    TopHUD::instance().UpdateUI();
    // Ends automatic play, so that its loop doesn't start further spins behind the pop-up.
    StopAuto();
    PopUpLevelManager::StartShowLevelUp();
}

// The pending win

void GrimselGame::Collect() {
    // Copied first, because the stored win is set to 0 before the top bar starts paying. A second
    // press during the count then finds nothing to collect.
    const int win = prizeChecker->premio();
    desativaDobra();
    prizeChecker->StorePremio(0);
    TopHUD::instance().PagaGanho(win);
}

void GrimselGame::OnFinishPaying(int amount) {
    pagoText->text = FormatterUtils::ToStringNumber(amount);
    prizeChecker->SetPremio();
    // A new spin or a bonus may have begun while the payment was counted; the controls then belong
    // to it and stay untouched.
    if (jogando || bonusController->temBonus) return;
    desativaDobra();
    ActivateButtons(true);
}

void GrimselGame::ativaDobra() {
    // Called for each winning line shown, so it must bear repetition. Automatic play gets no
    // offer, since canDouble would also block the button that switches it off.
    if (jogaAuto || bonusController->temBonus || prizeChecker->premio() <= 0) return;
    canDouble = true;
    // The spin disabled this button along with the others; it alone is enabled again, now labelled
    // for the double.
    ButtonHUD::instance().btLines->interactable = true;
    ButtonHUD::instance().textLines->text = Localized("Dobra");
    SetStatus("DOBRAR OU JOGAR");
}

void GrimselGame::desativaDobra() {
    canDouble = false;
    ButtonHUD::SetTextLines(lineBet);
    // Callers that want a message afterwards must set it after this call.
    SetStatus({});
}

// Automatic play

void GrimselGame::OnClickAuto() {
    AnalyticsManager::Raise("click_auto");
    if (!Params::ReelsInFront() || canDouble) return;
    // Stops the earlier routine even if it is still waiting, so switching off and on quickly can't
    // leave two loops pressing play.
    autoPlay_.Stop();
    SetAuto(!jogaAuto);
    if (jogaAuto) {
        autoPlay_ = StartRoutine(PlayingAuto());
    } else {
        SetStatus({});
        // Disabled until the current spin, bonus or win is settled. If nothing is pending, the
        // next call enables it again at once.
        ButtonHUD::instance().btAuto->interactable = false;
        ReleaseControlsIfSettled();
    }
}

void GrimselGame::SetAuto(bool on) {
    jogaAuto = on;
    ButtonHUD::SetAutoGraphics(on);
}

Routine GrimselGame::PlayingAuto() {
    // Gives a running spin or payment time to end, because the loop in autoStart quits at its
    // first check if a spin is still under way.
    if (jogando || TopHUD::instance().isPaying()) co_await Seconds(kAutoPlayWaitWhenBusy);
    co_await autoStart();
}

Routine GrimselGame::autoStart() {
    // The conditions are read again after each wait, so switching off or leaving takes effect
    // before the next press. Ending the loop doesn't clear jogaAuto.
    while (jogaAuto && !jogando && !IsLeaving()) {
        Play();
        co_await Seconds(kAutoPlayPeriod);
    }
}

// The top bar's buttons, for a scene that binds them

void GrimselGame::OnClickMenu() { lineController->HideAll(); }

void GrimselGame::OnClickBuy() { lineController->HideAll(); }

void GrimselGame::OnClickSetting() { lineController->HideAll(); }

}  // namespace vorandel
