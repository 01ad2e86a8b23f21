/*
 * Fills the tuning form from the record and the balance, and writes it back on request. TextOf and
 * Parse are the two directions for one field, and both choose by the kind of value the field
 * holds. Save works on a copy, so the live record changes only after the whole copy has passed
 * validation. Load refreshes the form when the editor opens and after the edits are dropped.
 */
#include "bingo/tuning/raffle_settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "bingo/outcome/stats_parameters.h"
#include "bingo/tuning/statistics_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "foundation/kit/style.h"
#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "foundation/strings.h"
#include "lobby/top_bar/top_hud.h"
#include "online/services/coins.h"

namespace vorandel {
namespace {

// Fifteen digits leave out the noise of the multiplication.
std::string NormalizedToPercent(double fraction) { return fmt::format("{:.15g}", fraction * 100); }

// With a decimal point or a decimal comma.
std::optional<double> PercentToNormalized(std::string text) {
    std::ranges::replace(text, ',', '.');
    // "2,5" and "2.5" both become 0.025.
    const auto percent = ParseDouble(text);
    return percent ? std::optional(*percent / 100) : std::nullopt;
}

// The record can't be const here, because the fields' accessors return writable references; this
// function just reads through them.
std::string TextOf(const RaffleSettings::Value& value, StatsParameters& record) {
    if (const auto* fraction = std::get_if<RaffleSettings::Fraction>(&value)) {
        return NormalizedToPercent((*fraction)(record));
    }
    const auto* count = std::get_if<RaffleSettings::Count>(&value);
    // A value that is neither a fraction nor a count is the balance, which lives in the
    // preferences and not in the record.
    return ToInvariant(count ? (*count)(record) : Prefs::GetCreditos());
}

// False when the text isn't a number of the field's kind.
bool Parse(const RaffleSettings::Field& field, StatsParameters& record, int& coins) {
    // Text that doesn't parse leaves the old value in place and gives false.
    const auto keep = [](auto parsed, auto& place) {
        place = parsed.value_or(place);
        return parsed.has_value();
    };
    const std::string& text = field.input->text();
    if (const auto* fraction = std::get_if<RaffleSettings::Fraction>(&field.value)) {
        return keep(PercentToNormalized(text), (*fraction)(record));
    }
    const auto* count = std::get_if<RaffleSettings::Count>(&field.value);
    return keep(ParseInt(text), count ? (*count)(record) : coins);
}

}  // namespace

// The buttons, texts and fields must be set before this runs, since Load writes into them straight
// away.
void RaffleSettings::OnCreate() {
    saveButton->onClick.Connect(*this, [this] { Save(); });
    clearDataButton->onClick.Connect(*this, [this] { ClearData(); });
    exitButton->onClick.Connect(*this, [] { World::Current().UnloadScene(kScene); });
    Load();
}

// Not in the exit button's handler, because a change of scene closes the editor too.
void RaffleSettings::OnDestroy() {
    // This lets the overlay open the editor again. The overlay may already be gone, so it is
    // looked up and not assumed.
    if (StatisticsUI* overlay = StatisticsUI::Existing()) overlay->OnRaffleSettingsClosed();
}

void RaffleSettings::Load() {
    for (const Field& field : fields) field.input->SetText(TextOf(field.value, StatsParameters::Instance()));
    ShowJson();
}

void RaffleSettings::Save() {
    StatsParameters edited = StatsParameters::Instance();
    int coins = Prefs::GetCreditos();
    // The search does the parsing as it goes and stops at the first failure. If the fourth field
    // holds "abc", the first three are in the copy, and the fourth and all later ones keep their
    // old values.
    const auto faulty =
        std::ranges::find_if_not(fields, [&](const Field& field) { return Parse(field, edited, coins); });
    // Range comes before the complaint about a missing number: a bad value among the fields
    // already read means that nothing is saved. The balance needs its own test because it isn't
    // part of the record.
    if (coins < 0 || !edited.Validate()) return Report("Nothing was saved: a value is out of range.", false);

    StatsParameters::Instance() = std::move(edited);
    Coins::Set(coins);
    if (TopHUD::HasInstance()) TopHUD::SetCreditosText(coins);
    if (faulty != fields.end()) {
        return Report(fmt::format("Saved up to {}, which needs a number.", faulty->input->node().name), false);
    }
    ShowJson();
    Report("Saved until you quit. Limits and modes wait for the next machine.", true);
}

void RaffleSettings::ClearData() {
    // Where the backend has no record, the edits went into the built-in one.
    StatsParameters::DefaultInstance() = StatsParameters::Parse(StatsParameters::GetResourcesJson()).value();
    // The built-in record is restored before this call, and the form is read afterwards, so it
    // shows the outcome of both. A balance that was saved stays, as it isn't in the record.
    StatsParameters::LoadCloud();
    Load();
    Report("The edits of the record were dropped.", true);
}

void RaffleSettings::ShowJson() {
    // Line breaks escaped inside the JSON's strings become real ones, for reading; the result is
    // no longer meant to be parsed.
    inputFieldJson->text = ReplaceAll(ToJson(StatsParameters::Instance(), JsonStyle::Indented), "\\n", "\n");
    // It is the content of a scroll view.
    const auto lines = static_cast<float>(std::ranges::count(inputFieldJson->text, '\n') + 2);
    // The count is one more than the number of lines, which leaves a spare line at the end: 39
    // breaks give the height of 41 lines.
    inputFieldJson->node().size.y = lines * inputFieldJson->style.size * inputFieldJson->style.lineSpacing;
}

void RaffleSettings::Report(std::string message, bool good) {
    status->text = std::move(message);
    status->SetColor(good ? kit::kGreen : kit::kRed);
}

}  // namespace vorandel
