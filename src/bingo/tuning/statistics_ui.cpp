/*
 * Shows the running engine's figures on a panel and opens the tuning editor, either by a button or
 * by a long press. Each update rewrites the texts while the panel is shown and counts how long the
 * pointer has been held. One flag, showedRaffleSettings_, keeps a second editor from being loaded;
 * the editor clears it through OnRaffleSettingsClosed when it is destroyed.
 */
#include "bingo/tuning/statistics_ui.h"

#include <fmt/format.h>

#include <cmath>

#include "bingo/outcome/raffle_manager.h"
#include "bingo/tuning/raffle_settings.h"
#include "engine/core/build_info.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "foundation/formatter_utils.h"
#include "foundation/numbers.h"

namespace vorandel {
namespace {

using FormatterUtils::ToStringNumber;

// As they read while no engine runs.
struct Figures {
    std::string gain = "?", spent = "?", rate = "?", mode = "?";
    // These stay blank instead of "?" when there is nothing to show.
    std::string globalBalance, balance, level, gamesLeft;
};

// The mode isn't set at first, so it keeps its "?" when the engine has no luck mode. The rate is
// cut to whole percents: 0.957 reads 95.
Figures FiguresOf(RaffleManager& engine) {
    Figures figures = {.gain = ToStringNumber(engine.InstantTotalGain()),
                       .spent = ToStringNumber(engine.TotalSpent()),
                       .rate = ToStringNumber(Truncate(std::floor(engine.InstantGainRate() * 100))),
                       .globalBalance = ToStringNumber(engine.GlobalBalance()),
                       .balance = ToStringNumber(engine.StatisticsGroupBalance()),
                       .level = ToStringNumber(engine.StatisticsGroup().level)};
    if (const auto& luck = engine.ActualLuckMode()) {
        figures.mode = luck->mode.Name;
        // With a last game of 20 and a game count of 15 this shows 4. The sum is done in 64 bits.
        figures.gamesLeft = ToStringNumber(std::int64_t{luck->LastGame} - engine.GameCount() - 1);
    }
    return figures;
}

}  // namespace

void StatisticsUI::OnCreate() {
    SingletonPersistance::OnCreate();
    // Returning here also leaves the buttons unconnected.
    if (!IsDevelopmentBuild()) return node().Destroy();
    debugButton->onClick.Connect(*this, [this] { OnClickDebug(); });
    raffleSettingsButton->onClick.Connect(*this, [this] { ShowRaffleSettings(); });
}

void StatisticsUI::OnUpdate() {
    if (statisticsUI->activeSelf()) UpdateTexts();
    CheckClickRaffleSettings();
}

void StatisticsUI::OnClickDebug() { statisticsUI->SetActive(!statisticsUI->activeSelf()); }

void StatisticsUI::UpdateTexts() {
    RaffleManager* engine = RaffleManager::Instance();
    const Figures now = engine ? FiguresOf(*engine) : Figures{};
    gainText->text = fmt::format("Ganho: {} / Gasto: {} GlobalBalance: {}", now.gain, now.spent, now.globalBalance);
    spentText->text = fmt::format("Balance: {} Level: {}", now.balance, now.level);
    rateText->text = fmt::format("Taxa: {}%", now.rate);
    luckModeText->text = fmt::format("Modo: {}  Jogos: {}", now.mode, now.gamesLeft);
}

void StatisticsUI::CheckClickRaffleSettings() {
    // The step in which the press begins counts as zero, and letting go starts over. At 60 steps a
    // second the count must pass 180.
    pressedSteps_ = Input::PointerHeld() && !Input::PointerDown() ? pressedSteps_ + 1 : 0;
    if (pressedSteps_ <= testSeconds * kStepsPerSecond) return;
    // Without this, a pointer still held would ask for the editor again at every step.
    pressedSteps_ = 0;
    ShowRaffleSettings();
}

void StatisticsUI::ShowRaffleSettings() {
    if (std::exchange(showedRaffleSettings_, true)) return;
    statisticsUI->SetActive(false);
    debugButton->node().SetActive(false);
    // Additive, so the scene that is running stays loaded beneath the editor.
    World::Current().LoadScene(RaffleSettings::kScene, LoadMode::Additive);
}

void StatisticsUI::OnRaffleSettingsClosed() {
    showedRaffleSettings_ = false;
    // The panel itself stays hidden until the button is pressed.
    debugButton->node().SetActive(true);
}

}  // namespace vorandel
