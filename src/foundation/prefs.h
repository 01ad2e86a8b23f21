// Everything the player owns and every setting, as typed accessors over the preference store. An absent value reads as
// its default, every `Add` saturates, and all that one step changes is saved together at its end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "foundation/login_mode.h"
#include "platform/date_time.h"
#include "platform/language.h"

namespace vorandel {

// Booleans are stored as 1 and 0, and only exactly 1 reads as true.
namespace BoolPrefs {

bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool value);

}  // namespace BoolPrefs

namespace Prefs {

inline constexpr int MinJackpot = 100'000;
inline constexpr int MaxJackpot = 300'000;
inline constexpr float kExperiencePerLevel = 100;
inline constexpr int kLastBonusDay = 4;
inline constexpr int kNoCustomAvatar = -1;

// Creditos: the coin balance, never below 0.
int GetCreditos();
void SetCreditos(int creditos);
void AddCreditos(int amount);
void SubtractCreditos(int amount);

// GanhoCache: the win that hasn't been paid yet, shared by every machine and the lobby.
int GetGanhoCache();
void SetGanhoCache(int ganho);

// The bingo jackpot, always from MinJackpot to MaxJackpot.
int GetJackpot();
void SetJackpot(int jackpot);
void AddJackpot(int amount);

// Acumulado: the slot's three progressive jackpots.
int GetAcumuladoMin();
void SetAcumuladoMin(int value);
void AddAcumuladoMin(int amount);
int GetAcumuladoMed();
void SetAcumuladoMed(int value);
void AddAcumuladoMed(int amount);
int GetAcumuladoMax();
void SetAcumuladoMax(int value);
void AddAcumuladoMax(int amount);

float GetExperience();
void SetExperience(float experience);
void AddExperience(float amount);
// From 1.
int GetLevel();

// The weekly ranking.
int GetScore();
void SetScore(int score);
void AddScore(int amount);
int GetRank();
void SetRank(int rank);
int GetScoreLastWeek();
void SetScoreLastWeek(int score);
int GetRankLastWeek();
void SetRankLastWeek(int rank);
int GetRankingLastVersion();
void SetRankingLastVersion(int version);

// The account.
LoginMode CurrentLoginMode();
void SetCurrentLoginMode(LoginMode mode);
// Until one is set, every read makes up another name.
std::string GetNickname();
void SetNickname(std::string nickname);
// Stores nothing.
std::string GenerateRandomNickname();
// The index of a built-in avatar; with kNoCustomAvatar the picture at the avatar address is shown.
int GetCustomAvatar();
void SetCustomAvatar(int index);
void SetRandomCustomAvatar(int avatarCount);
std::string GetAvatarUrl();
void SetAvatarUrl(std::string url);

// Settings. The language starts as the device's, the music volume (0 to 1) at a half, and the switches on.
Language GetLanguage();
void SetLanguage(Language language);
float GetVolume();
void SetVolume(float volume);
bool GetSoundOn();
void SetSoundOn(bool on);
bool GetMusicOn();
void SetMusicOn(bool on);
bool GetTurbo();
void SetTurbo(bool on);
bool GetAuto();
void SetAuto(bool on);

// Letra: the current letter of Farvelum3's letter game, 0 to 7; any other stored value reads as 0.
int GetLetra();
void SetLetra(int letra);
// A bingo game and a slot spin under way, as JSON, from the step that charges them to the step that settles them, for
// the next start to settle one that a crash cut short. Empty when there is none; setting an empty text deletes it.
std::string GetGameUnderWay();
void SetGameUnderWay(std::string json);
std::string GetSpinUnderWay();
void SetSpinUnderWay(std::string json);
// The outcome engine's record, as JSON.
std::string GetStatisticsBingoMath();
void SetStatisticsBingoMath(std::string json);

// Diaria: the date of the last daily bonus. Dia: its day, from 0 to kLastBonusDay.
std::string GetDiaria();
void SetDiaria(std::string date);
int GetDia();
void SetDia(int dia);
void AdvanceDia();
// Roleta: the daily wheel.
std::string GetRoletaLastTime();
void SetRoletaLastTime(std::string date);
DateTime GetLastTimeWatchedVideo(DateTime defaultValue);
void SetLastTimeWatchedVideo(DateTime time);

// The coins ever received from each source. Adding to the first three raises TotalChanged.
int GetTotalDiaria();
void SetTotalDiaria(int total);
void AddTotalDiaria(int amount);
int GetTotalRoleta();
void SetTotalRoleta(int total);
void AddTotalRoleta(int amount);
int GetTotalVideo();
void SetTotalVideo(int total);
void AddTotalVideo(int amount);
int GetTotalBought();
void SetTotalBought(int total);
void AddTotalBought(int amount);

// With the key, the name of the player event, the amount and the new total. The online services upload the total under
// the key and raise the event.
using TotalChangedSignal = Signal<const std::string&, const std::string&, int, int>;
TotalChangedSignal& TotalChanged();

// Dates under any key.
std::optional<DateTime> GetStringDate(std::string_view key);
void SetStringDate(std::string_view key, DateTime time);
std::string DateToString(DateTime time);

// The wipe at logout. It takes the account's keys, and leaves jackpots, the pending win, a game or a spin under way
// (which the machine settles into the pending win as it goes, a moment later), settings and totals.
void DeleteAll();

}  // namespace Prefs
}  // namespace vorandel
