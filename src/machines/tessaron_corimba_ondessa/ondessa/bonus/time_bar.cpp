/*
 * Turns the seconds left into the bar's length, its colour and the written number, all from one
 * clamped value.
 */
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/time_bar.h"

#include <algorithm>
#include <string>

#include "bingo/rules/ondessa_bonus_rules.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"

namespace vorandel {
namespace {

constexpr Color kCalm = Rgb(0x7ff0e0);
constexpr Color kWarning = Rgb(0xff6f61);

}  // namespace

void TimeBar::Set(int seconds) {
    seconds_ = std::max(seconds, 0);
    fill->fillAmount = static_cast<float>(seconds_) / ondessa_bonus::kSeconds;
    // Ten seconds left already count as a warning.
    fill->color = seconds_ <= kWarningSeconds ? kWarning : kCalm;
    count->text = std::to_string(seconds_);
}

}  // namespace vorandel
