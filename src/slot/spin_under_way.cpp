/*
 * Stores the spin in progress as a JSON record in the preferences, checks it on the way back, and
 * works out what it still owes. Two counters carry the progress: a win first goes to the pending
 * win (awarded) and then through its jackpot (jackpotsSettled), so awarded is equal to
 * jackpotsSettled or one ahead. SettleSpin resumes from these counters and leaves the closing to
 * EndSpin.
 */
#include "slot/spin_under_way.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "foundation/json_fields.h"
#include "foundation/logg.h"
#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "slot/jackpot_pools.h"

namespace vorandel {
namespace {

constexpr std::string_view kTag = "SpinUnderWay";

// As stored: the grid as its rows of symbol digits, "TOP/MIDDLE/BOTTOM". A member that is missing or unreadable keeps a
// value that is refused.
struct StoredSpin {
    int betPerLine = 0;
    int lines = 0;
    std::string grid;
    int awarded = -1;
    int jackpotsSettled = -1;

    void Fields(JsonFields& json) {
        json("betPerLine", betPerLine);
        json("lines", lines);
        json("grid", grid);
        json("awarded", awarded);
        json("jackpotsSettled", jackpotsSettled);
    }
};

std::optional<SpinUnderWay> Read(const std::string& text) {
    const std::optional<StoredSpin> stored = FromJson<StoredSpin>(text);
    if (!stored || stored->betPerLine < 1 || std::ranges::count(GetPredefinedLines, stored->lines) == 0) return {};
    const std::optional<SlotGrid> grid = ParseSlotGrid(stored->grid);
    if (!grid) return {};
    // A win's jackpot is settled a moment after the win itself is awarded.
    const int wins = static_cast<int>(FindLineWins(*grid, stored->lines).size());
    const int settled = stored->jackpotsSettled, awarded = stored->awarded;
    // With three wins and one settled, awarded may be 1 or 2; with three settled, it must be 3.
    // This keeps both counters within the wins and lets SettleSpin compare them for equality.
    if (settled < 0 || awarded < settled || awarded > std::min(settled + 1, wins)) return {};
    return SpinUnderWay{stored->betPerLine, stored->lines, *grid, static_cast<std::size_t>(awarded),
                        static_cast<std::size_t>(settled)};
}

}  // namespace

std::optional<SpinUnderWay> SpinUnderWay::Load() {
    const std::string text = Prefs::GetSpinUnderWay();
    if (text.empty()) return std::nullopt;
    std::optional<SpinUnderWay> spin = Read(text);
    if (!spin) {
        Logg::LogError(kTag, "refused and deleted a damaged spin under way: " + text);
        Prefs::SetSpinUnderWay({});
    }
    return spin;
}

void SpinUnderWay::Store() const {
    Prefs::SetSpinUnderWay(ToJson(StoredSpin{betPerLine, lines, SlotGridText(grid), static_cast<int>(awarded),
                                             static_cast<int>(jackpotsSettled)}));
}

void AddToPendingWin(int coins) { Prefs::SetGanhoCache(SaturatingAdd(Prefs::GetGanhoCache(), coins)); }

void SettleSpin(SpinUnderWay& spin, JackpotFeeder& feeder) {
    const std::vector<LineWin> wins = spin.Wins();
    const bool jackpotsLive = AreSlotJackpotsLive(spin.betPerLine, spin.lines);
    for (; spin.jackpotsSettled < wins.size(); ++spin.jackpotsSettled) {
        const LineWin& win = wins[spin.jackpotsSettled];
        // Equal counters mean that this win hasn't reached the pending win. With awarded at 2 and
        // jackpotsSettled at 1, win 1 is just checked for a jackpot, and win 2 goes through both
        // steps.
        if (spin.jackpotsSettled == spin.awarded) {
            AddToPendingWin(win.Coins(spin.betPerLine));
            ++spin.awarded;
        }
        if (win.pay->jackpot && jackpotsLive) SlotPools::Pay(*win.pay->jackpot);
    }
    EndSpin(spin, feeder);
}

std::optional<SlotJackpot> EndSpin(const SpinUnderWay& spin, JackpotFeeder& feeder) {
    Prefs::SetSpinUnderWay({});
    // The spin's wins must be in the pending win by now, and still be there, since the loss is the
    // whole stake less that sum: 2 on 25 lines with 30 won feeds 20, while 50 or more won feeds
    // nothing.
    const int loss = SaturatingSubtract(SaturatingMultiply(spin.betPerLine, spin.lines), Prefs::GetGanhoCache());
    if (loss <= 0) return std::nullopt;
    return SlotPools::Feed(feeder, loss);
}

void SettleSpinLeftUnderWay() {
    std::optional<SpinUnderWay> spin = SpinUnderWay::Load();
    if (!spin) return;
    Logg::LogInfo(kTag, fmt::format("settling a spin left under way: bet={} lines={} grid={} awarded={} settled={}",
                                    spin->betPerLine, spin->lines, SlotGridText(spin->grid), spin->awarded,
                                    spin->jackpotsSettled));
    // Paying a jackpot and feeding both work on the pools, so the missing ones are made first.
    SlotPools::CreateMissing();
    // The feeder's turn belongs to a visit of the slot, and a start is a new one.
    JackpotFeeder feeder;
    SettleSpin(*spin, feeder);
}

}  // namespace vorandel
