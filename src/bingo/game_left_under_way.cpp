/*
 * Keeps the running game as JSON in the preferences, and plays a leftover one to its end without a
 * scene. The stored text is parsed, matched to a machine by name, and handed to a driver over a
 * fresh engine and round. They work on a wallet that can change the pending win and the stored
 * record, but refuses to move coins.
 */
#include "bingo/game_left_under_way.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "bingo/outcome/data_bridge.h"
#include "bingo/rules/machines.h"
#include "bingo/rules/round_driver.h"
#include "engine/core/random.h"
#include "foundation/json_fields.h"
#include "foundation/logg.h"
#include "foundation/prefs.h"

namespace vorandel {
namespace {

constexpr char kTag[] = "GameUnderWay";

// Finishing a game only stores its pending win: its stake was taken, and its extra balls sold, by the run that died.
class FinishingWallet final : public Wallet {
public:
    int Balance() const override { return Prefs::GetCreditos(); }
    void Debit(int) override { Refuse(); }
    void Credit(int) override { Refuse(); }
    int PendingWin() const override { return Prefs::GetGanhoCache(); }
    void SetPendingWin(int amount) override { Prefs::SetGanhoCache(amount); }
    void AddJackpotShare(int) override { Refuse(); }
    void KeepUnderWay(const GameUnderWay* game) override { StoreGameUnderWay(game); }

private:
    // Throws instead of ignoring the call, so a step that would charge or credit the player again
    // can't pass unnoticed.
    [[noreturn]] static void Refuse() { throw std::logic_error("a game being finished moved coins"); }
};

}  // namespace

void StoreGameUnderWay(const GameUnderWay* game) { Prefs::SetGameUnderWay(game ? ToJson(*game) : ""); }

void SettleGameLeftUnderWay() {
    const std::string text = Prefs::GetGameUnderWay();
    if (text.empty()) return;
    // Cleared before parsing, so a record that can't be read is not met again at the next start.
    // The local text remains for the log.
    Prefs::SetGameUnderWay("");
    const std::optional<GameUnderWay> game = FromJson<GameUnderWay>(text);
    const auto rows = MachineRows();
    // A failed parse gives rows.end() too, so past the next check the game is known to hold a
    // value.
    const auto row = game ? std::ranges::find(rows, game->machine, &MachineRow::name) : rows.end();
    if (row == rows.end()) return Logg::LogWarn(kTag, fmt::format("not a game of any machine: {}", text));

    Random random(SharedRandom().Next());
    const std::unique_ptr<RaffleManager> engine = row->makeEngine({.random = random});
    FinishingWallet wallet;
    Round round(*row, *engine, wallet, random);
    round.onLetterMade = [](int next) { Prefs::SetLetra(next); };
    RoundDriver driver(round, random);
    if (!driver.Finish(*game)) return Logg::LogWarn(kTag, fmt::format("a game that doesn't hold together: {}", text));
    Logg::Log(kTag, fmt::format("{} finished a game left under way: win={}", row->name, Prefs::GetGanhoCache()));
}

}  // namespace vorandel
