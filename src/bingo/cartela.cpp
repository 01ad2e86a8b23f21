/*
 * Keeps what a card shows in step with the rules bound to it, and spaces out its celebrations.
 * Pauses stand in one queue, where a single timer runs for the front entry and its end starts the
 * next. Big prizes stand in a second queue, polled by a repeating check that hands one over when
 * no pause is left. Reset empties both queues and cancels their timers.
 */
#include "bingo/cartela.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "bingo/rules/round_rules.h"
#include "engine/core/debug_log.h"
#include "engine/scene/node.h"

namespace vorandel {
namespace {

constexpr char kEndOfPause[] = "removePausa";
constexpr char kQueueCheck[] = "verificaLista";

}  // namespace

Cartela::Cartela(CartelaType type) : numeros(CellCount(type)), ValorMelado(CellCount(type)) {}

CardRules& Cartela::Rules() const {
    if (!rules_) throw std::logic_error("a card plays only once its machine has given it rules");
    return *rules_;
}

void Cartela::CopyFromRules() {
    const std::span<const int> values = Rules().NearMissValues();
    // Copies no more than the shorter list holds, so if the rules give fewer values, the remaining
    // cells stay as they were.
    std::copy_n(values.begin(), std::min(values.size(), ValorMelado.size()), ValorMelado.begin());
    temExtra = Rules().WantsExtra();
    melada = Rules().IsFilar();
}

void Cartela::Reset() {
    if (Premio) Premio->Destroy();
    StopAllRoutines();
    CancelInvoke(kQueueCheck);
    filaPremios_.clear();
    UnPause();
    temExtra = melada = false;
    std::ranges::fill(ValorMelado, 0);
}

std::vector<int> Cartela::GetPatternNumbers(CellSet pattern) const {
    std::vector<int> numbers;
    for (const int cell : pattern) numbers.push_back(numeros.at(cell));
    return numbers;
}

int Cartela::GetAllMelado() const { return std::accumulate(ValorMelado.begin(), ValorMelado.end(), 0); }

int Cartela::extraPrice(int extrasDrawn) const { return CardExtraPrice(Rules().NearMissSum(), extrasDrawn); }

void Cartela::AddPause(float seconds) {
    // Tested before the push, because a queue that isn't empty already has a timer running.
    // AddPause(2) followed at once by AddPause(3) holds the card for 5 seconds.
    if (!inPause()) Invoke(kEndOfPause, seconds, [this] { removePausa(); });
    pausas_.push_back(seconds);
    DebugPrint(fmt::format("AddPause={} count={}", seconds, pausas_.size()));
}

void Cartela::removePausa() {
    DebugPrint(fmt::format("removePausa value={}", pausas_.front()));
    // The front is the pause that has just run out. UnPause cancels the timer along with the
    // queue, so there is one to remove.
    pausas_.pop_front();
    if (pausas_.empty()) return;
    DebugPrint(fmt::format("removePausa prepare={}", pausas_.front()));
    Invoke(kEndOfPause, pausas_.front(), [this] { removePausa(); });
}

void Cartela::UnPause() {
    CancelInvoke(kEndOfPause);
    pausas_.clear();
}

bool Cartela::IsPlayingPremioAnimation() const { return Premio && !Premio->IsBeingDestroyed(); }

void Cartela::ShowBanner(Node& banner) {
    if (Premio && Premio.get() != &banner) Premio->Destroy();
    Premio = banner;
}

void Cartela::StopPremioAnimation() {
    if (Premio) Premio->Destroy();
    UnPause();
}

void Cartela::QueuePremio(int prize, float period) {
    filaPremios_.push_back(prize);
    InvokeRepeating(kQueueCheck, period, period, [this] { verificaLista(); });
}

void Cartela::verificaLista() {
    DebugPrint(
        fmt::format("verificaLista filaPremios count={} values={}", filaPremios_.size(), fmt::join(filaPremios_, " ")));
    if (filaPremios_.empty() || inPause()) return;
    const int prize = filaPremios_.front();
    DebugPrint(fmt::format("verificaLista remove premio={}", prize));
    filaPremios_.pop_front();
    // Cancelled before ShowPremio, which may queue the prize again and so start a new check that a
    // later cancel would end.
    if (filaPremios_.empty()) CancelInvoke(kQueueCheck);
    ShowPremio(prize);
}

}  // namespace vorandel
