/*
 * Reads and writes the player's saved values as typed functions over one key-value store. Nothing
 * is cached here: a getter asks the store again at every call. Apart from three running totals, an
 * Add reads through its getter and writes through its setter, so their limits hold for it too.
 * Those three totals go through AddAndReport, which also tells the listeners of TotalChanged.
 */
#include "foundation/prefs.h"

#include <algorithm>

#include "engine/core/random.h"
#include "foundation/cards/json_data_bridge.h"
#include "foundation/cards/patterns.h"
#include "foundation/date_time_extensions.h"
#include "foundation/legacy/prize.h"
#include "foundation/localization_manager.h"
#include "foundation/numbers.h"
#include "platform/device.h"
#include "platform/preference_store.h"

namespace vorandel {
namespace {

// Saved games hold these keys, so their spelling stays, odd as some of it is.
constexpr std::string_view kCreditos = "creditos";
constexpr std::string_view kGanhoCache = "GanhoCache";
constexpr std::string_view kJackpot = "Jackpot";
constexpr std::string_view kAcumuladoMin = "acumualadoMin";
constexpr std::string_view kAcumuladoMed = "acumualadoMed";
constexpr std::string_view kAcumuladoMax = "acumualadoMax";
// Stored under "percent", yet it is the whole sum of experience and not a share of a level:
// GetLevel divides it.
constexpr std::string_view kExperience = "percent";
constexpr std::string_view kScore = "score";
constexpr std::string_view kRank = "rank";
constexpr std::string_view kScoreLastWeek = "scoreLastWeek";
constexpr std::string_view kRankLastWeek = "rankLastWeek";
constexpr std::string_view kRankingLastVersion = "RankingLastVersion";
constexpr std::string_view kLoginMode = "LOGIN_TYPE";
constexpr std::string_view kNickname = "nickname";
constexpr std::string_view kCustomAvatar = "customAvatar";
constexpr std::string_view kAvatarUrl = "avatarUrl";
constexpr std::string_view kLanguage = "language";
constexpr std::string_view kVolume = "musicvol";
constexpr std::string_view kSoundOn = "snd_on";
constexpr std::string_view kMusicOn = "music_on";
constexpr std::string_view kTurbo = "turbo_on";
constexpr std::string_view kAuto = "modo_auto";
constexpr std::string_view kLetra = "letra";
constexpr std::string_view kDiaria = "diaria";
constexpr std::string_view kJogoEmCurso = "JogoEmCurso";
constexpr std::string_view kGiroEmCurso = "GiroEmCurso";
constexpr std::string_view kDia = "dia";
constexpr std::string_view kRoletaLastTime = "LAST_TIME";
constexpr std::string_view kLastTimeWatchedVideo = "LastTimeWatchedVideo";
constexpr std::string_view kTotalDiaria = "TotalDiaria";
constexpr std::string_view kTotalRoleta = "TotalRoleta";
constexpr std::string_view kTotalVideo = "TotalVideo";
constexpr std::string_view kTotalBought = "TotalBought";

// The account's part of what DeleteAll removes. A key that is in none of its lists outlives it, as
// the language, the volume and the jackpot do, so a new value that belongs to the account has to
// be added here.
constexpr std::string_view kAccountKeys[] = {kLoginMode,      kAvatarUrl,  kCustomAvatar, kNickname,
                                             kRoletaLastTime, kExperience, kScore,        kRank,
                                             kCreditos,       kDia,        kDiaria};
// Only earlier versions of the game wrote these.
constexpr std::string_view kRetiredKeys[] = {"email_account", "password",   "TotalExtraSpent", "TotalApostaSpent",
                                             "TotalGanho",    "BingoCaixa", "JackpotCaixa",    "HighestPatternCount"};

constexpr float kDefaultVolume = 0.5f;
// A C string and not a string_view, because it is joined to a std::string with +. It is also a
// translation key, which GenerateRandomNickname looks up and GetNickname doesn't.
constexpr const char* kPlayer = "Jogador";
constexpr int kDefaultNicknameLimit = 999;
constexpr int kRandomNicknameLimit = 9'999'999;

// Held through AppState, so that AddAndReport emits on the same signal that TotalChanged hands to
// listeners.
struct Signals {
    Prefs::TotalChangedSignal totalChanged;
};

PreferenceStore& Store() { return Service<PreferenceStore>(); }

// The total is stored before the signal goes out, so a listener that calls the getter sees the new
// value. The reported amount is the one asked for, even if the total saturates: 2147483600 plus
// 100 is stored as 2147483647 and reported with amount 100.
void AddAndReport(std::string_view key, const std::string& eventName, int amount) {
    const int total = SaturatingAdd(Store().GetInt(key), amount);
    Store().SetInt(key, total);
    Prefs::TotalChanged().Emit(std::string(key), eventName, amount, total);
}

// An empty text removes the key instead of storing an empty value, so callers clear an entry by
// setting "".
void SetOrDelete(std::string_view key, std::string text) {
    text.empty() ? Store().DeleteKey(key) : Store().SetString(key, std::move(text));
}

}  // namespace

bool BoolPrefs::GetBool(std::string_view key, bool defaultValue) {
    // The default counts only where nothing is stored. Of the stored numbers just 1 is true, so a
    // 2 reads as false.
    return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}
void BoolPrefs::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

namespace Prefs {

// Limited here as well as in SetCreditos, so a negative number that is already in the store reads
// as 0.
int GetCreditos() { return std::max(0, Store().GetInt(kCreditos)); }
void SetCreditos(int creditos) { Store().SetInt(kCreditos, std::max(0, creditos)); }
void AddCreditos(int amount) { SetCreditos(SaturatingAdd(GetCreditos(), amount)); }
// Taking 50 from 30 gives -20, which SetCreditos turns into 0. Nothing reports the shortfall, so a
// caller that needs the full amount compares with GetCreditos first.
void SubtractCreditos(int amount) { SetCreditos(SaturatingSubtract(GetCreditos(), amount)); }

int GetGanhoCache() { return Store().GetInt(kGanhoCache); }
void SetGanhoCache(int ganho) { Store().SetInt(kGanhoCache, ganho); }

// Without a stored value the jackpot starts at MinJackpot. Clamping on reading too means that a
// value saved under other bounds is brought within the present ones.
int GetJackpot() { return std::clamp(Store().GetInt(kJackpot, MinJackpot), MinJackpot, MaxJackpot); }
void SetJackpot(int jackpot) { Store().SetInt(kJackpot, std::clamp(jackpot, MinJackpot, MaxJackpot)); }
void AddJackpot(int amount) { SetJackpot(SaturatingAdd(GetJackpot(), amount)); }

// The three acumulados have no bounds of their own: a setter stores what it gets, negative values
// included, and an Add stops only at the limits of int.
int GetAcumuladoMin() { return Store().GetInt(kAcumuladoMin); }
void SetAcumuladoMin(int value) { Store().SetInt(kAcumuladoMin, value); }
void AddAcumuladoMin(int amount) { SetAcumuladoMin(SaturatingAdd(GetAcumuladoMin(), amount)); }
int GetAcumuladoMed() { return Store().GetInt(kAcumuladoMed); }
void SetAcumuladoMed(int value) { Store().SetInt(kAcumuladoMed, value); }
void AddAcumuladoMed(int amount) { SetAcumuladoMed(SaturatingAdd(GetAcumuladoMed(), amount)); }
int GetAcumuladoMax() { return Store().GetInt(kAcumuladoMax); }
void SetAcumuladoMax(int value) { Store().SetInt(kAcumuladoMax, value); }
void AddAcumuladoMax(int amount) { SetAcumuladoMax(SaturatingAdd(GetAcumuladoMax(), amount)); }

float GetExperience() { return Store().GetFloat(kExperience); }
void SetExperience(float experience) { Store().SetFloat(kExperience, experience); }
void AddExperience(float amount) { SetExperience(GetExperience() + amount); }
// Levels count from 1: no experience gives 0 + 1, and 2.5 times kExperiencePerLevel gives 2 + 1 =
// 3. Truncate saturates a huge quotient, and the saturating add then keeps the 1 from wrapping it.
int GetLevel() { return SaturatingAdd(Truncate(GetExperience() / kExperiencePerLevel), 1); }

int GetScore() { return Store().GetInt(kScore); }
void SetScore(int score) { Store().SetInt(kScore, score); }
void AddScore(int amount) { SetScore(SaturatingAdd(GetScore(), amount)); }
int GetRank() { return Store().GetInt(kRank); }
void SetRank(int rank) { Store().SetInt(kRank, rank); }
int GetScoreLastWeek() { return Store().GetInt(kScoreLastWeek); }
void SetScoreLastWeek(int score) { Store().SetInt(kScoreLastWeek, score); }
int GetRankLastWeek() { return Store().GetInt(kRankLastWeek); }
void SetRankLastWeek(int rank) { Store().SetInt(kRankLastWeek, rank); }
int GetRankingLastVersion() { return Store().GetInt(kRankingLastVersion); }
void SetRankingLastVersion(int version) { Store().SetInt(kRankingLastVersion, version); }

LoginMode CurrentLoginMode() {
    const auto mode = static_cast<LoginMode>(Store().GetInt(kLoginMode));
    // The store can hold any number, so one outside the enum, such as 7 or -1, counts as not
    // logged in. A mode added after GameCenter would need this upper bound moved, or it would read
    // as None.
    return mode >= LoginMode::None && mode <= LoginMode::GameCenter ? mode : LoginMode::None;
}

void SetCurrentLoginMode(LoginMode mode) { Store().SetInt(kLoginMode, static_cast<int>(mode)); }

std::string GetNickname() {
    // A missing nickname, or one stored as another type, leads to the made-up name below. That
    // name isn't saved, so two calls may differ until SetNickname has run. An empty stored
    // nickname is returned as it is.
    if (const auto* stored = std::get_if<std::string>(Store().Find(kNickname))) return *stored;
    return kPlayer + std::to_string(SharedRandom().Range(1, kDefaultNicknameLimit));
}

void SetNickname(std::string nickname) { Store().SetString(kNickname, std::move(nickname)); }

// Uses the word for "player" in the language current at the call. The name is only returned; the
// caller stores it.
std::string GenerateRandomNickname() {
    return LocalizationManager::Get(kPlayer) + std::to_string(SharedRandom().Range(1, kRandomNicknameLimit));
}

int GetCustomAvatar() { return Store().GetInt(kCustomAvatar, kNoCustomAvatar); }
void SetCustomAvatar(int index) { Store().SetInt(kCustomAvatar, index); }
void SetRandomCustomAvatar(int avatarCount) { SetCustomAvatar(SharedRandom().Range(0, avatarCount)); }
std::string GetAvatarUrl() { return Store().GetString(kAvatarUrl); }
void SetAvatarUrl(std::string url) { Store().SetString(kAvatarUrl, std::move(url)); }

Language GetLanguage() {
    // A missing or unknown name falls through to the system's language, and Unknown is the last
    // resort. That choice isn't saved, so the game follows the device until SetLanguage is called.
    if (const auto stored = LanguageNamed(Store().GetString(kLanguage))) return *stored;
    return LanguageNamed(Service<Device>().SystemLanguage()).value_or(Language::Unknown);
}

// Stored as a name, which GetLanguage reads back through LanguageNamed, so the two functions have
// to agree on the spelling.
void SetLanguage(Language language) { Store().SetString(kLanguage, std::string(LanguageName(language))); }
// Kept within 0 to 1 on reading and writing: a stored 1.3 reads as 1.
float GetVolume() { return std::clamp(Store().GetFloat(kVolume, kDefaultVolume), 0.0f, 1.0f); }
void SetVolume(float volume) { Store().SetFloat(kVolume, std::clamp(volume, 0.0f, 1.0f)); }
// The four switches from here to SetAuto count as on until the player has turned them off.
bool GetSoundOn() { return BoolPrefs::GetBool(kSoundOn, true); }
void SetSoundOn(bool on) { BoolPrefs::SetBool(kSoundOn, on); }
bool GetMusicOn() { return BoolPrefs::GetBool(kMusicOn, true); }
void SetMusicOn(bool on) { BoolPrefs::SetBool(kMusicOn, on); }
bool GetTurbo() { return BoolPrefs::GetBool(kTurbo, true); }
void SetTurbo(bool on) { BoolPrefs::SetBool(kTurbo, on); }
bool GetAuto() { return BoolPrefs::GetBool(kAuto, true); }
void SetAuto(bool on) { BoolPrefs::SetBool(kAuto, on); }

// A letter that isn't one of FARVELUM's eight, from an old store or the backend, is the first.
int GetLetra() {
    const int letra = Store().GetInt(kLetra);
    return rect5x5::IsLetter(letra) ? letra : 0;
}
// Stored unchecked, because GetLetra does the check on reading.
void SetLetra(int letra) { Store().SetInt(kLetra, letra); }
std::string GetStatisticsBingoMath() { return Store().GetString(kStatisticsBingoMathKey); }
void SetStatisticsBingoMath(std::string json) { Store().SetString(kStatisticsBingoMathKey, std::move(json)); }

std::string GetGameUnderWay() { return Store().GetString(kJogoEmCurso); }
// An empty text means that no game is under way and deletes the key; SetSpinUnderWay does the same
// for a spin.
void SetGameUnderWay(std::string json) { SetOrDelete(kJogoEmCurso, std::move(json)); }
std::string GetSpinUnderWay() { return Store().GetString(kGiroEmCurso); }
void SetSpinUnderWay(std::string json) { SetOrDelete(kGiroEmCurso, std::move(json)); }

std::string GetDiaria() { return Store().GetString(kDiaria); }
void SetDiaria(std::string date) { Store().SetString(kDiaria, std::move(date)); }
int GetDia() { return Store().GetInt(kDia); }
void SetDia(int dia) { Store().SetInt(kDia, dia); }
// Stays on kLastBonusDay once there, and brings a later stored day back to it. Only this step has
// the limit: SetDia stores any number.
void AdvanceDia() { SetDia(std::min(SaturatingAdd(GetDia(), 1), kLastBonusDay)); }
std::string GetRoletaLastTime() { return Store().GetString(kRoletaLastTime); }
void SetRoletaLastTime(std::string date) { Store().SetString(kRoletaLastTime, std::move(date)); }

DateTime GetLastTimeWatchedVideo(DateTime defaultValue) {
    // The default stands in both for a missing date and for a text that can't be read as one.
    return GetStringDate(kLastTimeWatchedVideo).value_or(defaultValue);
}

void SetLastTimeWatchedVideo(DateTime time) { SetStringDate(kLastTimeWatchedVideo, time); }

int GetTotalDiaria() { return Store().GetInt(kTotalDiaria); }
void SetTotalDiaria(int total) { Store().SetInt(kTotalDiaria, total); }

void AddTotalDiaria(int amount) {
    // Adding nothing neither writes to the store nor sends an event. SetTotalDiaria sends none
    // either, so a total can be set without being reported as a gain.
    if (amount != 0) AddAndReport(kTotalDiaria, "on_change_diaria_total", amount);
}

int GetTotalRoleta() { return Store().GetInt(kTotalRoleta); }
void SetTotalRoleta(int total) { Store().SetInt(kTotalRoleta, total); }

void AddTotalRoleta(int amount) {
    if (amount != 0) AddAndReport(kTotalRoleta, "on_change_roleta_total", amount);
}

int GetTotalVideo() { return Store().GetInt(kTotalVideo); }
void SetTotalVideo(int total) { Store().SetInt(kTotalVideo, total); }
// Has no check for zero, so an amount of 0 still reaches the listeners, with the total unchanged.
void AddTotalVideo(int amount) { AddAndReport(kTotalVideo, "on_change_video_total", amount); }

int GetTotalBought() { return Store().GetInt(kTotalBought); }
void SetTotalBought(int total) { Store().SetInt(kTotalBought, total); }
// The one total that changes without an event, because it goes through its setter and not through
// AddAndReport.
void AddTotalBought(int amount) { SetTotalBought(SaturatingAdd(GetTotalBought(), amount)); }

TotalChangedSignal& TotalChanged() { return AppState<Signals>().totalChanged; }

// Gives none unless the stored text parses as a date. SetStringDate writes through ToStringParsed,
// so that format has to stay readable by ToDateTime, or saved dates are lost.
std::optional<DateTime> GetStringDate(std::string_view key) {
    return DateTimeExtensions::ToDateTime(Store().GetString(key));
}

void SetStringDate(std::string_view key, DateTime time) { Store().SetString(key, DateToString(time)); }
std::string DateToString(DateTime time) { return DateTimeExtensions::ToStringParsed(time); }

// Deletes key by key, which leaves the device's settings and the running totals in place.
// Afterwards the getters fall back to their defaults: the login mode is None, the avatar is
// kNoCustomAvatar and the nickname is a made-up one.
void DeleteAll() {
    for (const std::string_view key : kRetiredKeys) Store().DeleteKey(key);
    for (const std::string& key : PatternCountKeys()) Store().DeleteKey(key);
    for (const std::string_view key : kAccountKeys) Store().DeleteKey(key);
}

}  // namespace Prefs
}  // namespace vorandel
