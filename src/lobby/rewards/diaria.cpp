#include "lobby/rewards/diaria.h"

#include "foundation/bingo_config.h"
#include "foundation/date_time_extensions.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/effects.h"
#include "foundation/localization_manager.h"
#include "foundation/logg.h"
#include "foundation/sound_manager.h"
#include "foundation/time_manager.h"
#include "lobby/top_bar/top_hud.h"
#include "online/services/analytics_manager.h"
#include "online/services/playfab_manager.h"
#include "online/services/unsent_user_data.h"

namespace vorandel {
namespace {

constexpr std::string_view kTag = "Diaria";
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.8f;
constexpr float kDueDayScale = 1.1f;
constexpr Color kDuePrizeColor = Rgb(0xffeb04);

// The stored day comes from the backend, so it may be anything.
int DueDay() { return std::clamp(Prefs::GetDia(), 0, Prefs::kLastBonusDay); }

void StampDate() { Prefs::SetDiaria(DateTimeExtensions::ToStringParsed(TimeManager::GetTime())); }
void UploadDay() { UnsentUserData::Upload("dia", std::to_string(Prefs::GetDia())); }
void UploadDate() { UnsentUserData::Upload("diaria", Prefs::GetDiaria()); }

// Dark letters on a pale leaf need no outline; bright ones on the red leaf do.
void Ink(Text& caption, Color color, bool outlined) {
    caption.SetColor(color);
    caption.style.outline = outlined ? caption.style.size / 14 : 0;
}

}  // namespace

bool Diaria::HasReward() {
    // The bonus is an account's. Another device may take the account while the lobby comes back, and a logout clears
    // the stored date, which would read as a first bonus for nobody.
    if (!PlayFabManager::IsLoggedIn()) return false;
    // Its days count on the backend's clock. On the device's, which may be days off, it could be paid early, or stamped
    // so far behind that it came due again as soon as the backend's time arrived.
    if (!TimeManager::HasBackendTime()) return false;
    if (Prefs::GetDiaria().empty()) {
        Prefs::SetDia(0);
        return true;
    }
    const auto collected = DateTimeExtensions::ToDateTime(Prefs::GetDiaria());
    if (!collected) {
        DoResetDiaria();
        return false;
    }
    // A clock that was set back pays nothing until it has caught up with the last collection.
    const TimeSpan passed = TimeManager::GetTimePassedSince(*collected);
    if (passed < TimeSpan::zero()) return false;
    const auto days = passed / std::chrono::days(1);
    // The date waits for the collection, so that a player who quits first is offered the bonus again.
    if (days > 1) Prefs::SetDia(0);
    return days > 0;
}

void Diaria::CheckDiariaDuringLogin() {
    if (HasReward()) instance().Show();
}

void Diaria::DoResetDiaria() {
    StampDate();
    Prefs::SetDia(0);
    UploadDate();
    UploadDay();
    Logg::Log(kTag, "ResetDiaria");
}

void Diaria::OnStart() {
    btCollect->onClick.Connect(this, &Diaria::OnClickCollect);
    for (Button* day : dias) day->onClick.Connect(this, &Diaria::OnClickCollect);
}

void Diaria::Show() {
    if (IsShowing()) return;
    GameScreen::Show();
    AddCollectAnimation();
    ResetUI();
    UpdateUI();
}

void Diaria::AddCollectAnimation() { kit::Pulse(btCollect->node(), kPulseScale, kPulseSeconds); }

void Diaria::ResetUI() {
    for (int day = 0; day < kDays; ++day) {
        dias[day]->interactable = false;
        txtDia[day]->text = Localized("Dia") + " " + std::to_string(day + 1);
        txtValor[day]->text = FormatterUtils::ToStringNumber(BingoConfig::Instance().DiariaPrizes[day]);
        Ink(*txtDia[day], marrom, false);
        Ink(*txtValor[day], marrom, false);
    }
}

void Diaria::UpdateUI() {
    const int due = DueDay();
    for (int day = 0; day < kDays; ++day) collectedMarks[day]->SetActive(day < due);
    dias[due]->interactable = true;
    dias[due]->node().scale = Uniform(kDueDayScale);
    spotlight->SetParent(dias[due]->node(), false);
    spotlight->SetSiblingIndex(0);
    Ink(*txtDia[due], kWhite, true);
    Ink(*txtValor[due], kDuePrizeColor, true);
}

// All in one step, so the coins and the date are saved together or not at all.
void Diaria::OnClickCollect() {
    SoundManager::PlayClick();
    const int day = DueDay();
    const int prize = BingoConfig::Instance().DiariaPrizes[day];
    Prefs::SetDia(day);
    Prefs::AdvanceDia();
    StampDate();
    UploadDay();
    UploadDate();
    TopHUD::instance().PagaGanho(prize);
    Prefs::AddTotalDiaria(prize);
    Hide();
    AnalyticsManager::Raise("on_diaria_collect", "coins", prize, "dia", day);
}

}  // namespace vorandel
