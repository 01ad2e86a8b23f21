/*
 * Keeps one parsed copy of the bingo record in memory and turns it back into text on Save, which
 * may also send that text to PlayFab. The jackpot, the letter and the letter balance bypass that
 * copy: each call goes straight to the preferences, so a new letter balance needs no Save.
 */
#include "bingo/outcome/data_bridge.h"

#include "bingo/outcome/raffle_manager.h"
#include "foundation/logg.h"
#include "foundation/prefs_cache.h"
#include "online/services/playfab_prefs.h"
#include "platform/preference_store.h"

namespace vorandel {
namespace {

constexpr char kUploadStamp[] = "StatisticsBingoMathLastTime";
constexpr int kUploadMinutes = 30;
constexpr char PF_TOTAL_SPENT[] = "FarvelumTotalSpent";
constexpr char PF_TOTAL_GAINED[] = "FarvelumTotalGained";

}  // namespace

JsonDataBridge& PrefsDataBridge::Record() {
    // Parsed once and then kept, so a later change to the stored text goes unseen here and the
    // next Save overwrites it.
    if (!record_) record_ = JsonDataBridge::Parse(Prefs::GetStatisticsBingoMath());
    return *record_;
}

void PrefsDataBridge::Save() {
    Prefs::SetStatisticsBingoMath(Record().ToText());
    // Comes after the write, because the upload reads the text back from Prefs and would otherwise
    // send the previous record.
    CheckToUpload();
}

int PrefsDataBridge::GetJackpot() const { return Prefs::GetJackpot(); }

int PrefsDataBridge::GetLetra() const { return Prefs::GetLetra(); }

LetterBalance PrefsDataBridge::GetLetterBalance() const {
    PreferenceStore& store = Service<PreferenceStore>();
    return {.totalSpent = store.GetInt(PF_TOTAL_SPENT, 0), .totalGained = store.GetInt(PF_TOTAL_GAINED, 0)};
}

void PrefsDataBridge::SetLetterBalance(LetterBalance balance) {
    PreferenceStore& store = Service<PreferenceStore>();
    store.SetInt(PF_TOTAL_SPENT, balance.totalSpent);
    store.SetInt(PF_TOTAL_GAINED, balance.totalGained);
}

void PrefsDataBridge::CheckToUpload() {
    if (!PrefsCache::CheckExpireAndReset(kUploadStamp, kUploadMinutes)) return;
    Logg::Log(RaffleManager::Tag, "CheckToUpload expired cached StatisticsBingoMath -> uploading to playfab",
              LogLevel::Info);
    PlayFabPrefs::UploadPrefs(kStatisticsBingoMathKey, Prefs::GetStatisticsBingoMath());
}

}  // namespace vorandel
